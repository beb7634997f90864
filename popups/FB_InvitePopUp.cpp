/*
 * Lets the player tick friends, sends them an invite and grants hints for the invites that went
 * out. Ticked friends live in two parallel lists, ids and picture addresses, which must keep the
 * same length and order. A send moves both into the sent lists, and a non-empty m_sentIds marks a
 * send under way. The answer empties them again: delayedFuncCall counts the invites and pays,
 * onFalseFromInvite puts the friends back into the selection. The limit comes from the invite
 * window in `social`, not from this popup.
 */
#include "popups/FB_InvitePopUp.h"

#include <algorithm>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "platform/FacebookCustomInterface.h"
#include "platform/InterfaceManager.h"
#include "popups/social/FriendRow.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
FacebookCustomInterface* facade() { return FacebookCustomInterface::getInstance(); }

const FriendPickerPopUp::Look kLook{"FB_InvitePopUp", "Invitefriends", -370.f, 150.f, 12, "invitable", false};

struct CaptionPlace {
    const char* language;
    float remainingX, remainingSize, invitedX, invitedSize;
};
// Caption places and font sizes by language. A language without a row keeps what the constructor
// set.
const CaptionPlace kCaptions[] = {
    {"BANGLA", 190.f, 30.f, 478.f, 27.f},    {"ENGLISH", 190.f, 30.f, 523.f, 30.f},
    {"GUJARATI", 190.f, 30.f, 523.f, 30.f},  {"TAMIL", 190.f, 30.f, 523.f, 30.f},
    {"HINDI", 190.f, 30.f, 483.f, 28.f},     {"KANNADA", 200.f, 27.f, 493.f, 27.f},
    {"MALAYALAM", 210.f, 30.f, 518.f, 30.f}, {"MARATHI", 180.f, 30.f, 478.f, 27.f},
    {"ODIA", 190.f, 25.f, 473.f, 25.f},      {"TELUGU", 200.f, 30.f, 483.f, 30.f},
};

}  // namespace

FB_InvitePopUp::FB_InvitePopUp(const std::function<void()>& closeCallback)
    : FriendPickerPopUp(closeCallback, kLook) {
    m_pClearAllButton = makeLabelledButton("Clear_Button.png", tr("ClearAll"), 27.f, 230.f, 58.f, Vec2(0.f, -8.f),
                                           [this]() { SelectAllButtonpressed(); });
    m_pClearAllButton->setName("ClearAllButton");
    m_pInviteButton = makeLabelledButton("Ask_Hint.png", tr("InviteFrnds") + "(0)", 28.f, 543.f, 58.f,
                                         Vec2(0.f, -8.f), [this]() { InviteButtonPressed(); }, &m_pInviteLabel);
    m_pInviteButton->setName("InviteButton");
    m_pMenu->addChild(m_pInviteButton);
    m_pMenu->addChild(m_pClearAllButton);

    auto caption = [this](const std::string& text, float x, const char* name) {
        Label* label = systemLabel(text, 30.f, Size(0.f, 150.f));
        label->setName(name);
        label->enableBold();
        label->setPosition(at(x, 832.f));
        addChild(label, 2);
        return label;
    };
    m_pRemainingCaption = caption(tr("Remaining"), 190.f, "RemainingCaption");
    m_pRemainingCount = caption("", 320.f, "RemainingCount");
    m_pInvitedCaption = caption(tr("Invited"), 523.f, "InvitedCaption");
    m_pInvitedCount = caption("", 620.f, "InvitedCount");
    // Both count labels must exist by now, as showCounts uses them without a null check.
    showCounts();
    getRemInvitePosition();

    // Asked last, so that the labels and buttons are there when the friends arrive.
    askForFriends();
}

void FB_InvitePopUp::requestFriends() {
    facade()->getInvitableFriends(guarded([this]() { createAvatars(); }), 50, 50);
}

FB_InvitePopUp::~FB_InvitePopUp() = default;

std::string FB_InvitePopUp::listText() const { return facade()->m_strInvitableFriends; }

// The row is autoreleased: the caller has to add or retain it, or it goes away with the pool.
FriendRow* FB_InvitePopUp::makeRow(int count, int firstIndex, int rowNumber, bool rebuild) {
    auto* row = rebuild ? new InvitePopUpObject(Vec2(50.f, 820.f), count, firstIndex, rowNumber, this, true)
                        : new InvitePopUpObject(Vec2(50.f, 820.f), count, firstIndex, rowNumber, this);
    row->autorelease();
    return row;
}

void FB_InvitePopUp::showCounts() {
    // The window is read as it stands now: one that ran out counts afresh.
    const social::InviteWindow w = social::currentInviteWindow();
    const int cap = social::inviteCap();
    // Cutting the count at the cap keeps the remaining number from going below 0. With a cap of 50
    // and 12 counted, the labels read "38 / 50" and "12 / 50"; with 53 counted, "0 / 50" and "50 /
    // 50".
    const int count = std::min(w.count, cap);
    m_pRemainingCount->setString(std::to_string(cap - count) + " / " + std::to_string(cap));
    m_pInvitedCount->setString(std::to_string(count) + " / " + std::to_string(cap));
}

// Moves the two captions only; the count labels stay where the constructor put them.
void FB_InvitePopUp::getRemInvitePosition() {
    for (const CaptionPlace& c : kCaptions) {
        if (me_Language != c.language) continue;
        m_pRemainingCaption->setPosition(at(c.remainingX, 772.f));
        m_pRemainingCaption->setSystemFontSize(c.remainingSize);
        m_pInvitedCaption->setPosition(at(c.invitedX, 772.f));
        m_pInvitedCaption->setSystemFontSize(c.invitedSize);
        return;
    }
}

void FB_InvitePopUp::SetCountForInviteLabel(int n) {
    if (m_pInviteLabel != nullptr) m_pInviteLabel->setString(tr("InviteFrnds") + " (" + std::to_string(n) + ")");
}

// Asked before a friend is added, hence the strict comparison: with 3 invites left the third pick
// passes (2 < 3) and the fourth gets the toast.
bool FB_InvitePopUp::maySelectAnother() {
    if (static_cast<int>(m_selectedIds.size()) < social::invitesLeft()) return true;
    bridge()->ShowToastMessage(tr("ReachedMaxLimit"));
    return false;
}

void FB_InvitePopUp::friendSelected(int index) {
    const social::Friend* f = friendAt(index);
    if (f == nullptr) return;
    m_selectedIds.push_back(f->id);
    m_selectedUrls.push_back(f->pictureUrl);
    SetCountForInviteLabel(static_cast<int>(m_selectedIds.size()));
}

void FB_InvitePopUp::friendDeselected(int index) {
    const social::Friend* f = friendAt(index);
    if (f == nullptr) return;
    auto it = std::find(m_selectedIds.begin(), m_selectedIds.end(), f->id);
    if (it == m_selectedIds.end()) return;
    // The address goes first, because its index is worked out from `it`, and erasing the id makes
    // that iterator invalid. For the second of three ids the offset is 1, so the second address
    // goes with it.
    m_selectedUrls.erase(m_selectedUrls.begin() + (it - m_selectedIds.begin()));
    m_selectedIds.erase(it);
    SetCountForInviteLabel(static_cast<int>(m_selectedIds.size()));
}

// "Null" is a literal text here, given for a closed popup or an index without a friend, so callers
// cannot test for an empty string.
std::string FB_InvitePopUp::getURLStr(int index) const {
    if (m_bClosed) return "Null";
    const social::Friend* f = friendAt(index);
    return f != nullptr ? f->pictureUrl : std::string("Null");
}

std::string FB_InvitePopUp::getstringforProfile(int index) const {
    const social::Friend* f = friendAt(index);
    return f != nullptr ? f->pictureUrl : std::string("Null");
}

std::string FB_InvitePopUp::getnamestringforProfile(int index) const {
    const social::Friend* f = friendAt(index);
    return f != nullptr ? f->name : std::string("Null");
}

// Despite its name this clears the selection; it is the handler of the "ClearAll" button.
void FB_InvitePopUp::SelectAllButtonpressed() {
    m_selectedIds.clear();
    m_selectedUrls.clear();
    SetCountForInviteLabel(0);
    for (Sprite* tile : tiles()) FriendRow::untick(tile);
}

void FB_InvitePopUp::InviteButtonPressed() {
    if (m_selectedIds.empty()) {
        bridge()->ShowToastMessage("Select Friends");
        return;
    }
    // A send under way: its answer comes first.
    if (!m_sentIds.empty()) return;
    // The limit is checked again at sending, since the invites left may have changed after the
    // friends were ticked.
    const int n = static_cast<int>(m_selectedIds.size());
    if (n > social::invitesLeft()) {
        bridge()->ShowToastMessage(tr("ReachedMaxLimit"));
        return;
    }
    // The hints this send could earn, for the analytics only; nothing is granted until the answer.
    // Four friends at 5 hints each report 20, or 40 with m_bshowNRIPopUp.
    const int hints = n * me_iNumberofHints * (m_bshowNRIPopUp ? 2 : 1);
    bridge()->PostFirBaseAnalyticsEvents(m_bshowNRIPopUp ? "FbNRIInviteSent" : "FbInviteSent", "", "", "", "", "", "",
                                         "Users", n, "Hints", hints, "", 0, "", 0, "", 0, n, true);
    // The sent lists are filled before inviteFriend is called, because both answers read them.
    // From here until an answer, further presses of the button do nothing.
    m_sentIds.swap(m_selectedIds);
    m_sentUrls.swap(m_selectedUrls);
    m_selectedIds.clear();
    m_selectedUrls.clear();
    // Rows take no touches while the send is under way, so the selection stays empty until the
    // answer.
    setRowsTouch(false);
    for (Sprite* tile : tiles()) FriendRow::untick(tile);
    SetCountForInviteLabel(0);
    facade()->inviteFriend(guarded([this]() { delayedFuncCall(); }), guarded([this]() { onFalseFromInvite(); }), m_sentIds,
                           "Invite friends", "Play Zandri with me!", m_sentUrls);
}

void FB_InvitePopUp::delayedFuncCall() {
    SetCountForInviteLabel(static_cast<int>(m_selectedIds.size()));
    // Never more friends than the invite went to.
    const int sent = static_cast<int>(m_sentIds.size());
    // With 5 sent, a reported 7 counts as 5 and a negative number as 0.
    const int k = std::max(0, std::min(facade()->m_iLastInviteCount, sent));
    // Emptying the sent list is what allows the next send, so it happens even when k is 0.
    m_sentIds.clear();
    m_sentUrls.clear();
    int hints = k * me_iNumberofHints;
    // The doubling is used up by the first answer: me_bFromNriPopUp is cleared here, even if no
    // invite went out. With k = 3 and 5 hints each, 15 becomes 30.
    if (m_bshowNRIPopUp && me_bFromNriPopUp) {
        me_bFromNriPopUp = false;
        hints *= 2;
    }
    {
        // The invites counted against the window and their hints: one
        // commit, so a kill never pays invites the window has not counted.
        PlayerController::OneCommit commit;
        social::addInvited(k);
        if (hints > 0) PlayerController::sharedController()->addHints(hints, HINT_REWARD_UNKNOWN, "");
    }
    // Read after the commit block, so that the labels include the invites just counted.
    showCounts();
    scheduleOnce([this](float) { ReCreateProfileImages(0.f); }, 2.f, "RebuildAfterInvite");
    // The hints granted, as granted.
    const int reported = hints;
    bridge()->PostFirBaseAnalyticsEvents(m_bshowNRIPopUp ? "FbNRIInviteConversion" : "FbInviteConversion", "", "",
                                         "", "", "", "", "", 0, "", 0, "", 0, "", 0, "", 0, reported, true);
    // Sent after the hints are added, so that listeners find the new total.
    dispatch("UpdateHints");
}

void FB_InvitePopUp::onFalseFromInvite() {
    setRowsTouch(true);
    // The friends it was sent to are ticked again, so the player can retry.
    std::vector<std::string> ids;
    std::vector<std::string> urls;
    // Swapping into locals empties the sent lists, which ends the send and lets the player press
    // Invite again.
    ids.swap(m_sentIds);
    urls.swap(m_sentUrls);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A friend already in the selection is skipped, so no id is listed twice.
        if (std::find(m_selectedIds.begin(), m_selectedIds.end(), ids[i]) != m_selectedIds.end()) continue;
        m_selectedIds.push_back(ids[i]);
        // A missing address becomes an empty string, which keeps both lists equally long for
        // friendDeselected.
        m_selectedUrls.push_back(i < urls.size() ? urls[i] : std::string());
    }
    // Comes after the lists are restored, so the ticks can follow the selection.
    reselect({});
    SetCountForInviteLabel(static_cast<int>(m_selectedIds.size()));
}
