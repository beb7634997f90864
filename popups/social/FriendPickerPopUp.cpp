/*
 * Runs the popup in which a player picks friends, leaving the request, the list text and the kind
 * of row to subclasses. The answer to requestFriends arrives at createAvatars, which sends the
 * loading label off, fills the list through buildList and adds the search box. Typing asks the
 * facade for a narrower list, and ReCreateProfileImages then fills again. Rows look friends up by
 * index in m_friends, which each fill replaces, while the selection is kept as ids and so outlives
 * a fill.
 */
#include "popups/social/FriendPickerPopUp.h"

#include <algorithm>
#include <cstdint>

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/DrawNode.h"
#include "platform/FacebookCustomInterface.h"
#include "popups/social/FriendRow.h"
#include "popups/social/SignInOffer.h"

using namespace engine;

namespace {
FacebookCustomInterface* facade() { return FacebookCustomInterface::getInstance(); }
}  // namespace

FriendPickerPopUp::FriendPickerPopUp(const std::function<void()>& closeCallback, const Look& look)
    : EconomyPopUp(closeCallback, look.className), m_look(look) {
    setName(look.className);
    me_bIsPopUpCanRemove = true;
    m_bClosed = false;

    if (Sprite* body = addSprite("Popupbg.png", 384.f, 512.f)) {
        body->setColor(me_colorPopup);
        body->setScale(1.181f, 1.391f);
        // Read after the scaling, since the bounding box includes the scale: the content rectangle
        // is the body as drawn.
        m_PopUpContentRect = body->getBoundingBox();
    }
    if (Sprite* header = addSprite("PopupbgTop.png", 384.f, 1016.f)) {
        header->setColor(me_colorPopupTop);
        header->setScaleX(1.181f);
    }
    Label* title = systemLabel(tr(look.titleTag), 30.f, Size(0.f, 350.f));
    title->setName("Title");
    title->setPosition(at(384.f, 1016.f));
    addChild(title, 1);
    if (Sprite* bar = addSprite("Search_Bar.png", 384.f, 902.f, 2)) {
        bar->setName("SearchBar");
        bar->setScaleX(0.857f);
        const Size s = bar->getContentSize();
        DrawNode* line = DrawNode::create();
        line->drawSegment(Vec2(-24.f, s.height / 2.f), Vec2(s.width + 24.f, s.height / 2.f), 3.f,
                          Color4F(1.f, 1.f, 1.f, 1.f));
        bar->addChild(line, -1);
    }
    m_pCloseButton = makeCloseButton(623.f, 1016.f, [this](Ref* s) { OnButtonPressed(s); });
    m_pMenu = Menu::create(m_pCloseButton);
    m_pMenu->setName("PickerMenu");
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 3);

    m_pLoadingLabel = systemLabel("LOADING...", 30.f);
    m_pLoadingLabel->setName("LoadingLabel");
    m_pLoadingLabel->enableBold();
    m_pLoadingLabel->setPosition(at(384.f, 612.f));
    addChild(m_pLoadingLabel, 2);
}

FriendPickerPopUp::~FriendPickerPopUp() {
    *m_alive = false;
    removeAllChildrenWithCleanup(true);
}

// The callback holds a weak pointer, so it does not prolong the flag's life: lock fails once the
// popup's members are destroyed, and the flag's value covers the time the destructor is still
// running.
std::function<void()> FriendPickerPopUp::guarded(const std::function<void()>& call) const {
    std::weak_ptr<bool> alive = m_alive;
    return [alive, call]() {
        auto a = alive.lock();
        if (a && *a) call();
    };
}

void FriendPickerPopUp::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    if (node != nullptr && node->getTag() == 1) {
        closePicker();
        return;
    }
    m_ResultName = "None";
    if (m_CloseCallback) m_CloseCallback();
}

bool FriendPickerPopUp::closePicker() {
    if (m_bIsButtonPressed) return false;
    // The callbacks go and m_bClosed is set before closeWithResult, so code run by the close
    // already finds the picker closed.
    facade()->setCallBackToNull();
    m_bClosed = true;
    return closeWithResult("Close");
}

void FriendPickerPopUp::askForFriends() {
    requestFriends();
    if (!facade()->_customisLoggedin()) showSignInOffer();
}

void FriendPickerPopUp::showSignInOffer() {
    if (m_pSignInButton != nullptr) return;
    if (m_pLoadingLabel != nullptr) m_pLoadingLabel->setVisible(false);
    m_pSignInMessage = systemLabel(tr("SignInToSeeFriends"), 35.f, Size(560.f, 200.f));
    m_pSignInMessage->setName("SignInMessage");
    m_pSignInMessage->setOverflow(Label::Overflow::SHRINK);
    m_pSignInMessage->setPosition(at(384.f, 650.f));
    addChild(m_pSignInMessage, 2);
    // Two routes lead to signedIn: this callback and the watch below. Whichever comes first
    // removes the offer, and the other then finds no button and returns, so the list is asked for
    // once.
    CMenuItemImage* button = social::makeSignInButton([this]() { social::askToSignIn([this]() { signedIn(); }); });
    button->setPosition(at(384.f, 480.f));
    m_pMenu->addChild(button);
    m_pSignInButton = button;
    // The platform's login dialog answers through the facade's flag.
    schedule(
        [this](float) {
            FacebookCustomInterface* f = facade();
            if (!f->m_bLoginCompleted) return;
            // Cleared before acting on it, so one login is answered once and not again on the next
            // tick.
            f->m_bLoginCompleted = false;
            signedIn();
        },
        "SignInWatch");
}

void FriendPickerPopUp::dropSignInOffer() {
    if (m_pSignInButton == nullptr) return;
    unschedule("SignInWatch");
    m_pSignInButton->removeFromParentAndCleanup(true);
    m_pSignInButton = nullptr;
    m_pSignInMessage->removeFromParentAndCleanup(true);
    m_pSignInMessage = nullptr;
    if (m_pLoadingLabel != nullptr) m_pLoadingLabel->setVisible(true);
}

void FriendPickerPopUp::signedIn() {
    if (m_bClosed || m_pSignInButton == nullptr) return;
    dropSignInOffer();
    requestFriends();
}

void FriendPickerPopUp::createAvatars() {
    // Comes first because it shows the loading label again, which would otherwise play its exit
    // hidden when the list arrives during the offer.
    dropSignInOffer();
    if (m_pLoadingLabel != nullptr) {
        m_pLoadingLabel->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(0.f, m_look.loadingRise)),
                                                    DelayTime::create(1.f), FadeOut::create(0.25f),
                                                    RemoveSelf::create(true), nullptr));
        // The action removes the label after 0.5 + 1 + 0.25 = 1.75 seconds; forgetting the pointer
        // now keeps later code from touching a destroyed label.
        m_pLoadingLabel = nullptr;
    }
    buildList(false);
    if (m_bClosed) return;
    CreateEditbox();
}

void FriendPickerPopUp::ReCreateProfileImages(float) { buildList(true); }

void FriendPickerPopUp::buildList(bool rebuild) {
    // A new list replaces the old one with the rows it still had to build.
    m_rowsToBuild.clear();
    unschedule("BuildRows");
    if (m_pListView != nullptr) {
        m_pListView->removeAllChildrenWithCleanup(true);
        m_pListView->removeFromParentAndCleanup(true);
        m_pListView = nullptr;
    }
    // Replacing the vector invalidates the pointers friendAt gave out, and an index may now mean
    // another friend; the old rows, which ask by index, have left the list by this point.
    m_friends = social::parseFriends(facade()->shrinkList(listText()));
    m_pListView = ui::ListView::create();
    m_pListView->setName("FriendList");
    m_pListView->setDirection(ui::ScrollView::Direction::VERTICAL);
    // Its top stays under the counters' captions.
    m_pListView->setContentSize(Size(768.f, 600.f));
    m_pListView->setTouchEnabled(true);
    m_pListView->setBounceEnabled(true);
    m_pListView->setClippingEnabled(true);
    m_pListView->setSwallowTouches(false);
    m_pListView->setItemsMargin(15.f);
    m_pListView->setGravity(ui::ListView::Gravity::LEFT);
    m_pListView->setAnchorPoint(Vec2::ZERO);
    m_pListView->setPosition(Vec2(-330.f, m_look.listY));
    addChild(m_pListView, 0);
    m_iRunningIndex = 0;
    m_iRowCounter = 0;
    if (m_bClosed && !rebuild) return;

    const int n = friendCount();
    std::vector<int> counts;
    // Ten friends give rows of 4, 4 and 2; eight give 4 and 4, plus an empty row with
    // lastRowAlways; three give a single row of 3, and none a single row of 0.
    if (n >= 4) {
        counts.assign(n / 4, 4);
        if (n % 4 != 0 || m_look.lastRowAlways) counts.push_back(n % 4);
    } else {
        counts.push_back(n);
    }
    m_rowsToBuild.assign(counts.begin(), counts.end());
    // A screenful now, the rest over the next frames: five hundred friends
    // never build their rows in one frame. A row built later gives its
    // selected friends their tick (the whole list may be selected by then)
    // and takes the rows' touch switch as it is.
    m_bRowsRebuild = rebuild;
    m_bRowsTouchOn = true;
    buildRows(kRowsAtOnce);
    m_bRowsRebuild = true;
    // With 500 friends there are 125 rows: six now, then 20 further batches, the last of 5.
    if (!m_rowsToBuild.empty()) {
        // Not again in the frame that built the first screenful.
        const std::uint64_t firstFrame = Director::getInstance()->getTotalFrames();
        schedule(
            [this, firstFrame](float) {
                if (Director::getInstance()->getTotalFrames() != firstFrame) buildRows(kRowsAtOnce);
            },
            "BuildRows");
    }
    // Runs after the first screenful, when later rows may still be waiting, so an override sees at
    // most six rows here; a switch it sets through setRowsTouch reaches the others as they are
    // built.
    afterRows();
}

// Takes tile counts off the front of the queue until `count` rows are built or the queue is empty.
// The running index carries on across calls: for 10 friends the rows start at 0, 4 and 8 and are
// numbered 1, 2 and 3.
void FriendPickerPopUp::buildRows(std::size_t count) {
    for (std::size_t built = 0; built < count && !m_rowsToBuild.empty() && m_pListView != nullptr; ++built) {
        const int tiles = m_rowsToBuild.front();
        m_rowsToBuild.pop_front();
        ++m_iRowCounter;
        FriendRow* row = makeRow(tiles, m_iRunningIndex, m_iRowCounter, m_bRowsRebuild);
        if (!m_bRowsTouchOn) row->setTouchEnabled(false);
        m_pListView->pushBackCustomItem(row);
        m_iRunningIndex += tiles;
    }
    if (m_rowsToBuild.empty()) unschedule("BuildRows");
}

void FriendPickerPopUp::CreateEditbox() {
    // Made once and kept across fills, so a search that rebuilds the list does not take the box
    // away while the player is typing.
    if (m_pSearchBox != nullptr) return;
    m_pSearchHolder = Node::create();
    m_pSearchHolder->setName("SearchHolder");
    addChild(m_pSearchHolder, 2);
    m_pSearchBox = ui::EditBox::create(Size(600.f, 64.f), ui::Scale9Sprite::create("Search_Bar.png"));
    m_pSearchBox->setName("SearchBox");
    m_pSearchBox->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pSearchBox->setPosition(at(384.f, 902.f));
    m_pSearchBox->setFont("Oswald", 30);
    m_pSearchBox->setFontColor(Color3B::WHITE);
    m_pSearchBox->setPlaceHolder("Search Friends");
    m_pSearchBox->setPlaceholderFontColor(Color3B::WHITE);
    m_pSearchBox->setInputFlag(ui::EditBox::InputFlag::INITIAL_CAPS_WORD);
    m_pSearchBox->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
    m_pSearchBox->setMaxLength(m_look.searchLength);
    m_pSearchBox->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    m_pSearchBox->setDelegate(this);
    m_pSearchHolder->addChild(m_pSearchBox, 2);
}

// The pointer leads into m_friends and holds until the next buildList, so use it at once and do
// not store it.
const social::Friend* FriendPickerPopUp::friendAt(int index) const {
    if (index < 0 || index >= friendCount()) return nullptr;
    return &m_friends[static_cast<std::size_t>(index)];
}

std::string FriendPickerPopUp::getNameOfTheProfile(int index) const {
    if (m_bClosed) return "Null";
    const social::Friend* f = friendAt(index);
    return f != nullptr ? f->name : std::string("Null");
}

// Matches by id, since a search can put another friend at the same index. It changes the look
// alone and leaves m_selectedIds as it is.
void FriendPickerPopUp::setObjectTicked(Sprite* tile, int index) {
    const social::Friend* f = friendAt(index);
    if (f == nullptr) return;
    if (std::find(m_selectedIds.begin(), m_selectedIds.end(), f->id) != m_selectedIds.end()) FriendRow::tick(tile);
}

// Appends without looking for a duplicate: FriendRow calls it just after ticking a tile that was
// not ticked, and friendDeselected erases one entry.
void FriendPickerPopUp::friendSelected(int index) {
    if (const social::Friend* f = friendAt(index)) m_selectedIds.push_back(f->id);
}

void FriendPickerPopUp::friendDeselected(int index) {
    const social::Friend* f = friendAt(index);
    if (f == nullptr) return;
    auto it = std::find(m_selectedIds.begin(), m_selectedIds.end(), f->id);
    if (it != m_selectedIds.end()) m_selectedIds.erase(it);
}

void FriendPickerPopUp::editBoxEditingDidBegin(ui::EditBox*) { m_bEditing = true; }
void FriendPickerPopUp::editBoxEditingDidEnd(ui::EditBox*) { m_bEditing = false; }
void FriendPickerPopUp::editBoxReturn(ui::EditBox*) { m_bEditing = false; }

void FriendPickerPopUp::editBoxTextChanged(ui::EditBox*, const std::string& text) {
    if (!m_bEditing) return;
    facade()->searchList(guarded([this]() { ReCreateProfileImages(1.f); }), text, m_look.listName);
}

// The outer sprite is transparent but keeps the picture's size; with cascading off, its child
// stays visible. Only that child moves by `drop`, so the outer bounds stay put. A file that cannot
// be loaded yields an empty sprite, not null.
Sprite* FriendPickerPopUp::face(const char* file, float drop) {
    Sprite* frame = Sprite::create(file);
    if (frame == nullptr) return Sprite::create();
    frame->setOpacity(0);
    frame->setCascadeOpacityEnabled(false);
    if (Sprite* shown = Sprite::create(file)) {
        const Size s = frame->getContentSize();
        shown->setPosition(Vec2(s.width / 2.f, s.height / 2.f - drop));
        frame->addChild(shown);
    }
    return frame;
}

CMenuItemImage* FriendPickerPopUp::makeLabelledButton(const char* file, const std::string& text, float size, float x,
                                                      float y, const Vec2& pressOffset,
                                                      const std::function<void()>& action, Label** labelOut) {
    CMenuItemImage* button = CMenuItemImage::create(face(file, 0.f), face(file, 5.f),
                                                    [action](Ref*) { action(); }, pressOffset);
    button->setPosition(at(x, y));
    const Size s = button->getContentSize();
    Label* label = systemLabel(text, size, Size(220.f, 0.f));
    label->enableBold();
    label->setPosition(Vec2(s.width / 2.f, s.height / 2.f));
    button->addCustomChild(label, 1);
    fitLabelToParent(label, 6.f, true);
    if (labelOut != nullptr) *labelOut = label;
    return button;
}

// Covers the rows built so far; those still queued in m_rowsToBuild are missing. The pointers go
// stale with the next buildList.
std::vector<FriendRow*> FriendPickerPopUp::rows() const {
    std::vector<FriendRow*> out;
    if (m_pListView == nullptr) return out;
    for (ui::Widget* item : m_pListView->getItems()) {
        if (auto* row = dynamic_cast<FriendRow*>(item)) out.push_back(row);
    }
    return out;
}

std::vector<Sprite*> FriendPickerPopUp::tiles() const {
    std::vector<Sprite*> out;
    for (FriendRow* row : rows()) {
        if (row->getAvatarStrip() == nullptr) continue;
        for (Node* child : row->getAvatarStrip()->getChildren()) {
            if (auto* tile = dynamic_cast<Sprite*>(child)) out.push_back(tile);
        }
    }
    return out;
}

void FriendPickerPopUp::setRowsTouch(bool on) {
    // Remembered for the rows buildRows has yet to make, which the loop below cannot reach.
    m_bRowsTouchOn = on;
    for (FriendRow* row : rows()) row->setTouchEnabled(on);
}

// Adds the ids straight to m_selectedIds, past maySelectAnother and friendSelected. An id whose
// friend is not in the present list stays selected without a tile to show it, and rows still
// queued get their ticks when they are built.
void FriendPickerPopUp::reselect(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (std::find(m_selectedIds.begin(), m_selectedIds.end(), id) == m_selectedIds.end()) {
            m_selectedIds.push_back(id);
        }
    }
    for (FriendRow* row : rows()) {
        if (row->getAvatarStrip() == nullptr) continue;
        for (Node* child : row->getAvatarStrip()->getChildren()) {
            auto* tile = dynamic_cast<Sprite*>(child);
            if (tile != nullptr) setObjectTicked(tile, row->indexOfTile(tile));
        }
    }
}
