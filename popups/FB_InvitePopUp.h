#pragma once
// The invite-friends picker (type 55): the player ticks friends the social
// service reports as invitable and invites them, within the daily cap and
// its two counters; an accepted invite grants hints per friend reached.

#include <string>
#include <vector>

#include "popups/social/FriendPickerPopUp.h"

class FB_InvitePopUp : public FriendPickerPopUp {
public:
    explicit FB_InvitePopUp(const std::function<void()>& closeCallback);
    ~FB_InvitePopUp() override;

    void getRemInvitePosition();
    void SetCountForInviteLabel(int n);
    void SelectAllButtonpressed();
    void InviteButtonPressed();
    // The facade's answers to an invite.
    void delayedFuncCall();
    void onFalseFromInvite();

    // What the rows ask.
    void onButtonPresseElseCond(int index) { friendSelected(index); }
    void onButtonPresse(int index) { friendDeselected(index); }
    std::vector<std::string> getRequestToId() const { return m_selectedIds; }
    std::string getURLStr(int index) const;
    std::string getstringforProfile(int index) const;
    std::string getnamestringforProfile(int index) const;

    bool maySelectAnother() override;
    void friendSelected(int index) override;
    void friendDeselected(int index) override;

private:
    void requestFriends() override;
    std::string listText() const override;
    FriendRow* makeRow(int count, int firstIndex, int rowNumber, bool rebuild) override;
    void showCounts();

    std::vector<std::string> m_selectedUrls;
    // What the invite under way was sent to, given back if it fails.
    std::vector<std::string> m_sentIds;
    std::vector<std::string> m_sentUrls;
    engine::Label* m_pInviteLabel = nullptr;
    engine::Label* m_pRemainingCaption = nullptr;
    engine::Label* m_pRemainingCount = nullptr;
    engine::Label* m_pInvitedCaption = nullptr;
    engine::Label* m_pInvitedCount = nullptr;
    CMenuItemImage* m_pInviteButton = nullptr;
    CMenuItemImage* m_pClearAllButton = nullptr;
};
