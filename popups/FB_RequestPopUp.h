#pragma once
// The ask-friends picker (type 54): the player ticks some or all of the
// friends the social service reports as requestable and asks them for a
// hint. It has no cap and grants nothing; it closes itself when the device
// goes offline, and its close button shows after a second.

#include <string>
#include <vector>

#include "popups/social/FriendPickerPopUp.h"

namespace engine {
class MenuItemSprite;
}

class FB_RequestPopUp : public FriendPickerPopUp {
public:
    explicit FB_RequestPopUp(const std::function<void()>& closeCallback);
    ~FB_RequestPopUp() override;

    void SelectAllButtonpressed();
    void AskIntButtonPressed();
    // The facade's answers to the request.
    void delayedFuncCall();
    void onFalseFromAsk();
    void OnUpdatFrame(float dt);
    void SetVisibleCloseButton(float dt);
    void avatarAction(engine::Ref*) {}

    // What the rows ask.
    void OnButtonPressedElseCond(int index) { friendSelected(index); }
    void OnButtonPress(int index) { friendDeselected(index); }
    std::string getIDStr(int index) const;
    std::string getStartProfileUrl(int index) const;
    std::string getURLStr(int index) const;

    void friendDeselected(int index) override;
    bool isAllSelected() const { return m_bSelectAll; }

private:
    void requestFriends() override;
    std::string listText() const override;
    FriendRow* makeRow(int count, int firstIndex, int rowNumber, bool rebuild) override;
    void afterRows() override;
    void showSelectAll(bool on);

    engine::MenuItemSprite* m_pSelectAllItem = nullptr;
    CMenuItemImage* m_pAskButton = nullptr;
    std::vector<std::string> m_sentIds;
    bool m_bSelectAll = false;
    bool m_bOnlineWatch = true;
};
