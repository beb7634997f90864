/*
 * Runs one ask at a time over the ticked friends. The constructor adds the two buttons to the
 * inherited picker and starts the fetch, and the overrides supply the list text and the rows.
 * Ticks gather in m_selectedIds; asking moves them to m_sentIds, which stays filled while the
 * request is under way and is emptied by delayedFuncCall or onFalseFromAsk. Meanwhile a scheduled
 * check closes the popup once when the network goes away.
 */
#include "popups/FB_RequestPopUp.h"

#include <algorithm>

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/storage/UserDefault.h"
#include "platform/FacebookCustomInterface.h"
#include "platform/InterfaceManager.h"
#include "popups/social/FriendRow.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
FacebookCustomInterface* facade() { return FacebookCustomInterface::getInstance(); }

const FriendPickerPopUp::Look kLook{"FB_RequestPopUp", "AskForHints", -300.f, 200.f, 17, "requestable", true};

Sprite* plain(const char* file) {
    Sprite* s = Sprite::create(file);
    return s != nullptr ? s : Sprite::create();
}

}  // namespace

FB_RequestPopUp::FB_RequestPopUp(const std::function<void()>& closeCallback)
    : FriendPickerPopUp(closeCallback, kLook) {
    // The popup takes the touches that reach it, so nothing under it reacts.
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // A touch is swallowed only if onTouchBegan claims it, so both the flag and this true are
    // needed.
    touches->onTouchBegan = [](Touch*, Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    // Zero stands until afterRows stores the real number of friends.
    UserDefault::getInstance()->setIntegerForKey("NUMBER_OF_PICS", 0);
    m_pCloseButton->setVisible(false);

    m_pAskButton = makeLabelledButton("Ask_Hint.png", tr("AskHints"), 30.f, 543.f, 58.f, Vec2(0.f, -5.f),
                                      [this]() { AskIntButtonPressed(); });
    m_pAskButton->setName("AskButton");
    m_pSelectAllItem = MenuItemSprite::create(face("UnSelected.png", 0.f), face("UnSelected.png", 5.f),
                                              [this](Ref*) { SelectAllButtonpressed(); });
    m_pSelectAllItem->setName("SelectAllButton");
    m_pSelectAllItem->setPosition(at(230.f, 58.f));
    const Size s = m_pSelectAllItem->getContentSize();
    // Beside the box, clear of the ask button: one line that shrinks for the
    // longer scripts.
    Label* label = systemLabel(tr("SelectAll"), 25.f, Size(150.f, 44.f));
    label->setName("SelectAllLabel");
    label->enableBold();
    label->setOverflow(Label::Overflow::SHRINK);
    // The label hangs on the item, so this is measured from the box: its width, a gap of 8, then
    // 75, half of the label's 150, because a label is placed by its centre.
    label->setPosition(Vec2(s.width + 8.f + 75.f, s.height / 2.f));
    m_pSelectAllItem->addChild(label, 1);
    m_pMenu->addChild(m_pAskButton);
    m_pMenu->addChild(m_pSelectAllItem);

    askForFriends();
    scheduleOnce([this](float dt) { SetVisibleCloseButton(dt); }, 1.f, "ShowClose");
    schedule([this](float dt) { OnUpdatFrame(dt); }, "OnUpdatFrame");
}

FB_RequestPopUp::~FB_RequestPopUp() = default;

void FB_RequestPopUp::requestFriends() {
    facade()->getRequestableFriends(guarded([this]() { createAvatars(); }), 50, 50);
}

std::string FB_RequestPopUp::listText() const { return facade()->m_strRequestableFriends; }

FriendRow* FB_RequestPopUp::makeRow(int count, int firstIndex, int rowNumber, bool rebuild) {
    auto* row = rebuild ? new RequestPopUpObject(Vec2(50.f, 820.f), count, firstIndex, rowNumber, this, true)
                        : new RequestPopUpObject(Vec2(50.f, 820.f), count, firstIndex, rowNumber, this);
    // The row belongs to the autorelease pool from here, so the caller must add or retain it
    // before the pool drains.
    row->autorelease();
    return row;
}

// An ask disables the select-all item and delayedFuncCall leaves it so; it comes back here, once
// rows stand again.
void FB_RequestPopUp::afterRows() {
    UserDefault::getInstance()->setIntegerForKey("NUMBER_OF_PICS", friendCount());
    if (m_pSelectAllItem != nullptr) m_pSelectAllItem->setEnabled(true);
}

// Changes the flag and the pictures together but neither the tiles nor m_selectedIds, which the
// callers handle. Each face gets its own sprite because a node can have just one parent.
void FB_RequestPopUp::showSelectAll(bool on) {
    m_bSelectAll = on;
    const char* file = on ? "Selected.png" : "UnSelected.png";
    m_pSelectAllItem->setNormalImage(plain(file));
    m_pSelectAllItem->setSelectedImage(plain(file));
}

// One friend unticked means that not all are chosen. The reverse is not tracked: ticking the last
// friend by hand leaves the box off.
void FB_RequestPopUp::friendDeselected(int index) {
    FriendPickerPopUp::friendDeselected(index);
    showSelectAll(false);
}

void FB_RequestPopUp::SelectAllButtonpressed() {
    // Emptied in both directions, so that selecting all adds no id twice: with one of three
    // friends already ticked, the list ends with three ids, not four.
    m_selectedIds.clear();
    if (m_bSelectAll) {
        showSelectAll(false);
        for (Sprite* tile : tiles()) FriendRow::untick(tile);
        return;
    }
    for (Sprite* tile : tiles()) FriendRow::tick(tile);
    for (int i = 0; i < friendCount(); ++i) m_selectedIds.push_back(friendAt(i)->id);
    // With no friends the box stays off.
    if (friendCount() > 0) showSelectAll(true);
}

void FB_RequestPopUp::AskIntButtonPressed() {
    if (m_selectedIds.empty()) {
        bridge()->ShowToastMessage("Select Friends");
        return;
    }
    // Ids still held here mean an earlier ask has not been answered, so a second press does
    // nothing.
    if (!m_sentIds.empty()) return;
    m_sentIds = m_selectedIds;
    m_pSelectAllItem->setEnabled(false);
    showSelectAll(false);
    setRowsTouch(false);
    for (Sprite* tile : tiles()) FriendRow::untick(tile);
    m_selectedIds.clear();
    facade()->askForHint(guarded([this]() { delayedFuncCall(); }), guarded([this]() { onFalseFromAsk(); }), m_sentIds,
                         "ASK HINTS", "Could you please send me a hint!");
}

void FB_RequestPopUp::delayedFuncCall() {
    // Lets a new ask through; the rows are rebuilt two seconds later.
    m_sentIds.clear();
    scheduleOnce([this](float) { ReCreateProfileImages(0.f); }, 2.f, "RebuildAfterAsk");
    const int k = std::max(0, facade()->m_iLastAskCount);
    bridge()->PostFirBaseAnalyticsEvents("FbAskAFriendSent", "", "", "", "", "", "", "Users", k, "", 0, "", 0, "", 0,
                                         "", 0, k, true);
}

void FB_RequestPopUp::onFalseFromAsk() {
    setRowsTouch(true);
    m_pSelectAllItem->setEnabled(true);
    // The friends it was sent to are ticked again, so the player can retry.
    std::vector<std::string> ids;
    // The swap empties m_sentIds, which ends the ask, and keeps the ids for reselect.
    ids.swap(m_sentIds);
    reselect(ids);
}

void FB_RequestPopUp::OnUpdatFrame(float) {
    if (!m_bOnlineWatch || bridge()->isNetworkAvailable()) return;
    // Cleared before the next test, so a popup already closing does not come back to this check.
    m_bOnlineWatch = false;
    // Once only, as any other close.
    if (m_bIsButtonPressed) return;
    // The facade lets go of its callbacks before the popup closes. The close callback comes last,
    // and nothing after it touches the popup.
    facade()->setCallBackToNull();
    m_bClosed = true;
    m_bIsButtonPressed = true;
    m_ResultName = "Close";
    bridge()->ShowToastMessage(tr("NoInternet"));
    if (m_CloseCallback) m_CloseCallback();
}

void FB_RequestPopUp::SetVisibleCloseButton(float) { m_pCloseButton->setVisible(true); }

std::string FB_RequestPopUp::getIDStr(int index) const {
    const social::Friend* f = friendAt(index);
    return f != nullptr ? f->id : std::string("Null");
}

std::string FB_RequestPopUp::getStartProfileUrl(int index) const {
    const social::Friend* f = friendAt(index);
    return f != nullptr ? f->pictureUrl : std::string("Null");
}

// Gives the friend's tag despite the name; the picture's address comes from getStartProfileUrl. A
// missing friend gives the text "Null", not an empty string.
std::string FB_RequestPopUp::getURLStr(int index) const {
    const social::Friend* f = friendAt(index);
    return f != nullptr ? f->tag : std::string("Null");
}
