/*
 * Turns the service's pending-requests text into rows the player can accept, and pays for an
 * accepted request in redeem. A fetch runs as a chain: getPendingRequests, then
 * getRequestableFriends, then ShowNames, which parses the text, passes over ids already redeemed
 * and queues the others for buildRows. A tap on a row goes through onButtonPressed to the facade,
 * whose answers come back through guarded because they may arrive after the row is gone. The
 * stored id list links rows and screen: redeem writes it, and ShowNames reads it to hide paid
 * requests.
 */
#include "popups/social/InboxScene.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "engine/json/Json.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ListView.h"
#include "platform/FacebookCustomInterface.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/social/FriendData.h"
#include "popups/social/FriendPickerPopUp.h"
#include "popups/social/FriendPictures.h"
#include "popups/social/SignInOffer.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
FacebookCustomInterface* facade() { return FacebookCustomInterface::getInstance(); }
std::string tr(const std::string& tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }

// One string holds the whole list, ids joined by commas. An id with a comma in it would come back
// as two.
constexpr const char* kRedeemedKey = "INBOX_REDEEMED_REQUESTS";

// A type's row in the table serves both ways: name to type while parsing, type to message when a
// request needs a fallback text.
struct TypeInfo {
    social::RequestType type;
    const char* name;     // as the service reports it
    const char* message;  // shown when the request carries no text
};
// A new RequestType needs an entry here, or its requests are skipped as unknown, and also a case
// in both onButtonPressed and redeem.
const TypeInfo kTypes[] = {
    {social::RequestType::AskForHint, "ask_for_hint", "Could you please send me a hint!"},
    {social::RequestType::Invite, "invite", "Play Zandri with me!"},
    {social::RequestType::HintSent, "hint", "Here is the hint you asked for!"},
    {social::RequestType::InviteAccepted, "invite_accepted", "Your friend has accepted your Invite!"},
};

// Reads the list afresh from the store, oldest id first. Refused ids are left out of the result,
// so the next markRedeemed, which writes back what this returns, drops them from the store too.
std::vector<std::string> redeemedIds() {
    std::vector<std::string> ids;
    std::stringstream in(UserDefault::getInstance()->getStringForKey(kRedeemedKey, ""));
    std::string id;
    int refused = 0;
    while (std::getline(in, id, ',')) {
        if (social::isPlainId(id)) {
            ids.push_back(id);
        } else {
            ++refused;
        }
    }
    // An id passed over may be paid again: the log says so.
    if (refused > 0) std::fprintf(stderr, "InboxScene: %d stored redeemed ids refused (not plain ids)\n", refused);
    return ids;
}

// An absent field, a field that is not a string and a parent that is not an object all give an
// empty string, so callers can chain lookups without checking shapes themselves.
std::string textOf(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return std::string();
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString()) return std::string();
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

// A missing image gives an empty sprite instead of null, so the row's constructor can size and
// place it without a check.
Sprite* spriteOr(const char* file) {
    Sprite* s = Sprite::create(file);
    return s != nullptr ? s : Sprite::create();
}

}  // namespace

namespace social {

// The match is exact, case included. On false, `out` keeps its old value and must not be read.
bool requestTypeFromName(const std::string& name, RequestType& out) {
    for (const TypeInfo& t : kTypes) {
        if (name == t.name) {
            out = t.type;
            return true;
        }
    }
    return false;
}

bool isRedeemed(const std::string& requestId) {
    const std::vector<std::string> ids = redeemedIds();
    return std::find(ids.begin(), ids.end(), requestId) != ids.end();
}

// An id already listed keeps its place and nothing is written.
void markRedeemed(const std::string& requestId) {
    std::vector<std::string> ids = redeemedIds();
    if (std::find(ids.begin(), ids.end(), requestId) != ids.end()) return;
    ids.push_back(requestId);
    // The newest ids sit at the end, so trimming takes from the front: with 201 ids, end - 200 is
    // the second one and just the oldest goes.
    if (ids.size() > kKeptRedeemedIds) ids.erase(ids.begin(), ids.end() - kKeptRedeemedIds);
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    UserDefault::getInstance()->setStringForKey(kRedeemedKey, text);
}

std::vector<PendingRequest> parsePendingRequests(const std::string& text, bool& parsed) {
    std::vector<PendingRequest> out;
    rapidjson::Document doc;
    // `parsed` separates a text that could not be read from a valid empty array; both return no
    // requests, but ShowNames leaves the screen as it was for the first and shows the empty
    // message for the second.
    parsed = engine::json::parse(doc, text) && doc.IsArray();
    if (!parsed) return out;
    for (const auto& entry : doc.GetArray()) {
        PendingRequest r;
        // A missing type reads as an empty name, which matches no table entry, so the entry is
        // skipped here before r.type is used.
        if (!entry.IsObject() || !requestTypeFromName(textOf(entry, "type"), r.type)) continue;
        r.id = textOf(entry, "id");
        auto from = entry.FindMember("from");
        if (from != entry.MemberEnd()) r.fromId = textOf(from->value, "id");
        // The ids go further than this screen: the request id is stored in the comma-joined list
        // and the sender's id names a picture file, so both must be plain before the entry is let
        // through.
        if (!isPlainId(r.id) || !isPlainId(r.fromId)) continue;
        r.message = textOf(entry, "message");
        // A text of the service's own is shown as it is, within reason.
        if (r.message.empty() || r.message.size() > 200) {
            // The size is in bytes: a text of 200 is kept, one of 201 gives way to the type's own
            // message.
            for (const TypeInfo& t : kTypes) {
                if (t.type == r.type) r.message = t.message;
            }
        }
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace social

// ---- a row ---------------------------------------------------------------------------------

InboxObject::InboxObject(const std::string& message, const std::string& friendId, const std::string& requestId,
                         social::RequestType type)
    : m_strFriendId(friendId), m_strRequestId(requestId), m_eType(type) {
    // The picture, message and frame form one group: the first two are children of the frame and
    // share its vertical scale. The button's menu is a child of the row itself, so the button sets
    // that scale on its own.
    init();
    setName("InboxObject");
    m_pFrame = spriteOr("EdgeParticle.png");
    m_pFrame->setName("RowFrame");
    m_pFrame->setColor(Color3B(227, 230, 236));
    m_pFrame->setAnchorPoint(Vec2(0.f, 0.5f));
    m_pFrame->setScaleY(me_fScaleY);
    const Size f = m_pFrame->getContentSize();
    // The row is 25 points lower than the frame image and the frame is centred in it: an image 125
    // high gives a row of 100 with the frame's middle at 50. The button uses the same height to
    // line up.
    m_pFrame->setPosition(Vec2(0.f, (f.height - 25.f) / 2.f));
    addChild(m_pFrame);
    setContentSize(Size(f.width, f.height - 25.f));

    m_pPicture = spriteOr("OptTile_3.png");
    m_pPicture->setName("FriendPicture");
    // The stand-in takes the place the friend's picture will fill, whatever
    // the size it is drawn at.
    FriendPictures::fitToSide(m_pPicture, kPictureSide);
    // With a side of 68 the centre is at x = 59, so the picture covers 25 to 93 and leaves a
    // margin of 25 on the left.
    m_pPicture->setPosition(Vec2(kPictureSide / 2.f + 25.f, f.height / 2.f));
    m_pFrame->addChild(m_pPicture);

    m_pMessage = Label::createWithSystemFont(message, "Fonts/Oswald.ttf", 30.f, Size(300.f, 150.f),
                                             TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pMessage->setName("RequestMessage");
    m_pMessage->setColor(Color3B::BLACK);
    m_pMessage->setPosition(Vec2(f.width / 2.f - 10.f, f.height / 2.f));
    m_pFrame->addChild(m_pMessage, 2);
    // Called after addChild, since the fit is made against the label's parent.
    fitLabelToParent(m_pMessage);

    m_pAcceptButton = MenuItemImage::create("Coins_Back.png", "Coins_Back.png", [this](Ref* s) { onButtonPressed(s); });
    m_pAcceptButton->setName("AcceptButton");
    m_pAcceptButton->setAnchorPoint(Vec2(0.f, 0.5f));
    // Given in the row's coordinates. It still lands at 70% of the frame's width because the frame
    // starts at x = 0 with its anchor on the left edge.
    m_pAcceptButton->setPosition(Vec2(0.7f * f.width, (f.height - 25.f) / 2.f));
    m_pAcceptButton->setScaleY(me_fScaleY);
    const Size b = m_pAcceptButton->getContentSize();
    Label* accept = Label::createWithSystemFont("ACCEPT", "Fonts/Oswald.ttf", 28.f);
    accept->enableBold();
    accept->setColor(Color3B(0, 171, 3));
    accept->setPosition(Vec2(b.width / 2.f, b.height / 2.f));
    m_pAcceptButton->addChild(accept, 2);
    m_pMenu = Menu::create(m_pAcceptButton);
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 4);

    const std::string url = facade()->getPictureUrlOfRequestableFriend(friendId);
    if (url.size() > 5) downloadProfilePic(url, friendId);
}

InboxObject::~InboxObject() { *m_alive = false; }

// The lambda holds `this` as a bare pointer and touches it only after the flag, held weakly, is
// found alive and true. Holding the flag weakly keeps the callback from prolonging anything of the
// row's.
std::function<void()> InboxObject::guarded(void (InboxObject::*method)()) {
    std::weak_ptr<bool> alive = m_alive;
    return [alive, this, method]() {
        auto a = alive.lock();
        if (a && *a) (this->*method)();
    };
}

void InboxObject::downloadProfilePic(const std::string& url, const std::string& friendId) {
    // Only a plain id names a file; parsing let no other through.
    if (!social::isPlainId(friendId)) return;
    const std::string kept = FriendPictures::cachedPath(friendId);
    // A kept picture is used without looking at the address, so a friend whose address changes
    // still shows the kept file.
    if (!kept.empty()) {
        FriendPictures::show(m_pPicture, kept, kPictureSide);
        return;
    }
    const float side = kPictureSide;
    FriendPictures::fetch(url, friendId, this, [this, side](const std::string& path) {
        // By the time a download ends the row may have been taken out of the list; without a
        // parent there is nothing to update.
        if (getParent() != nullptr) FriendPictures::show(m_pPicture, path, side);
    });
}

void InboxObject::onButtonPressed(Ref*) {
    if (m_bBusy) return;
    // Set before the facade is called, so that a failure answered within the call itself can clear
    // it again; set afterwards, it would leave the button blocked. After a success it is never
    // cleared, which keeps an accepted row from being accepted twice.
    m_bBusy = true;
    m_pAcceptButton->setOpacity(50);
    const std::vector<std::string> to{m_strFriendId};
    // AskForHint and Invite owe the friend an answer, so their redeem waits for onSendHintSuccess
    // and a failed send can be retried. HintSent and InviteAccepted owe nothing and are redeemed
    // at once.
    switch (m_eType) {
        case social::RequestType::AskForHint:
            facade()->sendHint(guarded(&InboxObject::onSendHintSuccess),
                               guarded(&InboxObject::falseFromFacebookForsendHint), to, "SEND HINT",
                               "Here is the hint you asked for!");
            break;
        case social::RequestType::Invite:
            facade()->sendHint(guarded(&InboxObject::onSendHintSuccess),
                               guarded(&InboxObject::falseFromFacebookForsendHint), to, "SEND HINT",
                               "Your friend has accepted your Invite!");
            break;
        case social::RequestType::HintSent:
        case social::RequestType::InviteAccepted:
            redeem();
            facade()->deleteRequest(guarded(&InboxObject::requestDeletedSuccess), m_strRequestId);
            break;
    }
}

void InboxObject::onSendHintSuccess() {
    redeem();
    facade()->deleteRequest(guarded(&InboxObject::requestDeletedSuccess), m_strRequestId);
}

// Nothing has been marked or paid at this point, so giving the button back lets the player try the
// same request again.
void InboxObject::falseFromFacebookForsendHint() {
    m_bBusy = false;
    m_pAcceptButton->setOpacity(255);
}

void InboxObject::requestDeletedSuccess() {
    // The count is kept from going below zero, as an answer may come after ShowNames has started a
    // new count. The row itself stays in the list, dimmed.
    if (me_iPendingRequestCount > 0) --me_iPendingRequestCount;
}

void InboxObject::redeem() {
    // Paid once per request, however often the service reports it. The
    // reward is paid before the deletion is asked for: the wallet's commit
    // takes the redeemed id with the hints, so a kill before the service
    // answers neither loses the reward nor lets it be paid again.
    if (social::isRedeemed(m_strRequestId)) return;
    social::markRedeemed(m_strRequestId);
    const char* event = nullptr;
    int hints = 0;
    // Only AskForHint replaces this reason; HintSent and InviteAccepted pay with it as it stands.
    HintRewardType reason = HINT_REWARD_UNKNOWN;
    switch (m_eType) {
        case social::RequestType::AskForHint:
            event = "FbAskAFriendAccepted";
            hints = 1;
            reason = HINT_REWARD_INCENTIVE;
            break;
        case social::RequestType::HintSent:
            event = "FbAskAFriendReceived";
            hints = 1;
            break;
        case social::RequestType::InviteAccepted:
            event = "FbInviteConversion";
            hints = 5;
            break;
        case social::RequestType::Invite:
            break;
    }
    // An Invite earns no hints and posts no event, yet its id is marked by now, so ShowNames will
    // not list it again if its deletion fails.
    if (event == nullptr) return;
    bridge()->PostFirBaseAnalyticsEvents(event, "", "", "", "", "", "", "", 0, "", 0, "", 0, "", 0, "", 0, hints, true);
    PlayerController::sharedController()->addHints(hints, reason, "");
    // Sent after addHints, so a listener that reads the balance finds the new hints in it. An
    // InviteAccepted, for example, has added 5 by now.
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("UpdateHints");
}

// ---- the screen ----------------------------------------------------------------------------

InboxScene* InboxScene::create() {
    // The constructor calls init itself, so the scene is ready on return. It is autoreleased: a
    // caller that wants to keep it must retain it or hand it to the director.
    auto* scene = new InboxScene();
    scene->autorelease();
    return scene;
}

InboxScene::InboxScene() {
    init();
    setName("InboxScene");
    // Added before the layer so that it is drawn behind it.
    addChild(LayerColor::create(Color4B(93, 99, 114, 255)));
    m_pLayer = new InboxLayer();
    m_pLayer->autorelease();
    // The scene's child list now holds the layer; m_pLayer is a plain pointer, good for as long as
    // the layer stays a child.
    addChild(m_pLayer);
}

InboxLayer::InboxLayer() {
    init();
    setName("InboxLayer");
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](EventKeyboard::KeyCode k, Event* e) { onKeyPressed(k, e); };
    keys->onKeyReleased = [this](EventKeyboard::KeyCode k, Event* e) { onKeyReleased(k, e); };
    // Tied to this layer's place in the scene graph; onExitTransitionDidStart takes it off again.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    if (Sprite* top = Sprite::create("particle.png")) {
        top->setColor(Color3B(43, 50, 69));
        top->setPosition(Vec2(384.f, 965.f));
        top->setScale(12.f, 2.34375f);
        addChild(top, 0);
    }
    if (Sprite* body = Sprite::create("particle.png")) {
        body->setColor(Color3B(93, 98, 114));
        body->setPosition(Vec2(384.f, 452.f));
        body->setScale(12.f, 13.65625f);
        addChild(body, 0);
    }
    MenuItemImage* back = MenuItemImage::create("back_normal.png", "back_pressed.png", [this](Ref*) { goBackToMenu(); });
    back->setName("BackButton");
    back->setPosition(Vec2(back->getContentSize().width / 2.f + 20.f, 968.f));
    back->setScaleY(me_fScaleY);
    Menu* menu = Menu::create(back);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
    Label* title = Label::createWithSystemFont(tr("Inbox"), "Fonts/Oswald.ttf", 35.f, Size(500.f, 350.f),
                                               TextHAlignment::LEFT, TextVAlignment::CENTER);
    title->setName("Title");
    // The box is 500 wide and placed by its centre: half of that plus 160 puts the left edge,
    // where the text starts, at x = 160.
    title->setPosition(Vec2(250.f + 160.f, 967.f));
    title->setScaleY(me_fScaleY);
    addChild(title, 1);

    // Must run before OnUpdateFrame is scheduled: it creates the label and the sign-in button that
    // the frame update and ShowNames use without a null check.
    ShowNoFriendsMessage();
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");
}

InboxLayer::~InboxLayer() { *m_alive = false; }

// Same scheme as in InboxObject: a facade answer that arrives after the player has left the screen
// is dropped.
std::function<void()> InboxLayer::guarded(void (InboxLayer::*method)()) {
    std::weak_ptr<bool> alive = m_alive;
    return [alive, this, method]() {
        auto a = alive.lock();
        if (a && *a) (this->*method)();
    };
}

// Builds the message and the sign-in button in either case, hidden or not, then picks the starting
// state. Signed in, the message stays hidden until ShowNames knows whether the inbox is empty.
void InboxLayer::ShowNoFriendsMessage() {
    m_pMessageLabel = Label::createWithSystemFont(tr("MessageWithSignin"), "Fonts/Oswald.ttf", 45.f,
                                                  Size(650.f, 350.f), TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pMessageLabel->setName("InboxMessage");
    m_pMessageLabel->setPosition(Vec2(384.f, 700.f));
    m_pMessageLabel->setScaleY(me_fScaleY);
    m_pMessageLabel->setVisible(false);
    addChild(m_pMessageLabel, 1);

    m_pSignInButton = social::makeSignInButton([this]() { OnInviteButtonPressed(); });
    m_pSignInButton->setPosition(Vec2(384.f, 512.f));
    m_pSignInButton->setScaleY(me_fScaleY);
    m_pSignInMenu = Menu::create(m_pSignInButton);
    m_pSignInMenu->setPosition(Vec2::ZERO);
    addChild(m_pSignInMenu, 3);

    if (facade()->_customisLoggedin()) {
        m_pSignInButton->setVisible(false);
        fetchRequests();
    } else {
        m_pMessageLabel->setString(tr("MessageWithoutSignin"));
        m_pMessageLabel->setVisible(true);
        m_pSignInButton->setVisible(true);
    }
}

void InboxLayer::fetchRequests() {
    facade()->getPendingRequests(guarded(&InboxLayer::getFriendsList));
    // Puts up an empty list, in place of one from an earlier fetch, for the coming answer to fill.
    OnAllButtonPressed();
}

void InboxLayer::OnUpdateFrame(float) {
    if (m_bLeaving) return;
    FacebookCustomInterface* f = facade();
    if (f->m_bLoginCompleted) {
        // Cleared before the fetch, so one login starts one fetch and not one on every frame.
        f->m_bLoginCompleted = false;
        m_pSignInButton->setVisible(false);
        fetchRequests();
    }
    // The watch goes off at the first loss and is not set again, so the toast shows once.
    if (m_bConnectionWatch && !bridge()->isNetworkAvailable()) {
        m_bConnectionWatch = false;
        bridge()->ShowToastMessage(tr("NoInternet"));
        goBackToMenu();
    }
}

void InboxLayer::OnInviteButtonPressed() {
    // The button is hidden while the player is signed in, so its visibility doubles as the
    // signed-out test.
    if (!m_pSignInButton->isVisible() || m_bLeaving) return;
    social::askToSignIn([this]() { fetchRequests(); });
}

void InboxLayer::buildRows(std::size_t count) {
    std::size_t built = 0;
    // Without a list nothing is built and the queue keeps its rows.
    while (!m_rowsToBuild.empty() && built < count && m_pRequestList != nullptr) {
        // A copy, not a reference: pop_front destroys the front element before the row is made
        // from it.
        const social::PendingRequest r = m_rowsToBuild.front();
        m_rowsToBuild.pop_front();
        auto* row = new InboxObject(r.message, r.fromId, r.id, r.type);
        row->autorelease();
        m_pRequestList->pushBackCustomItem(row);
        ++built;
    }
    // With 20 requests, ShowNames builds 8 and two later calls build 8 and 4; the last one finds
    // the queue empty and ends the schedule.
    if (m_rowsToBuild.empty()) unschedule("BuildRows");
}

void InboxLayer::showFriends() {
    // A later sign-in replaces the list: rows never stack on an old one,
    // nor do the old list's rows still to be built.
    m_rowsToBuild.clear();
    unschedule("BuildRows");
    if (m_pRequestList != nullptr) {
        // The old rows go with the list. Their pending answers find the alive flag down, and the
        // pointer is cleared so that buildRows cannot reach the old list.
        m_pRequestList->removeFromParentAndCleanup(true);
        m_pRequestList = nullptr;
    }
    m_pRequestList = ui::ListView::create();
    m_pRequestList->setName("RequestList");
    m_pRequestList->setDirection(ui::ScrollView::Direction::VERTICAL);
    m_pRequestList->setContentSize(Size(768.f, 770.f));
    m_pRequestList->setClippingEnabled(true);
    m_pRequestList->setBounceEnabled(true);
    m_pRequestList->setSwallowTouches(false);
    m_pRequestList->setItemsMargin(5.f);
    m_pRequestList->setGravity(ui::ListView::Gravity::LEFT);
    m_pRequestList->setAnchorPoint(Vec2::ZERO);
    m_pRequestList->setPosition(Vec2(65.f, 100.f));
    addChild(m_pRequestList, 0);
    m_pRequestList->scrollToTop(2.f, true);
}

// The middle link of the chain. The friends are asked for before any row is built because a row
// looks up its sender's picture address among them.
void InboxLayer::getFriendsList() { facade()->getRequestableFriends(guarded(&InboxLayer::ShowNames), 50, 50); }

void InboxLayer::ShowNames() {
    bool parsed = false;
    const std::vector<social::PendingRequest> requests =
        social::parsePendingRequests(facade()->m_strPendingRequests, parsed);
    if (!parsed) return;
    if (m_pRequestList == nullptr) showFriends();
    // This answer already covers a login that completed meanwhile; left set, the flag would make
    // OnUpdateFrame fetch the same requests again.
    facade()->m_bLoginCompleted = false;
    // Counted anew from the requests to be shown: of 10 received with 3 redeemed, it ends at 7,
    // whether or not their rows are built yet.
    me_iPendingRequestCount = 0;
    for (const social::PendingRequest& r : requests) {
        // Paid already, its deletion never confirmed (the app was killed
        // before the service answered, or the service failed): not shown,
        // and the deletion asked for again.
        if (social::isRedeemed(r.id)) {
            // The callback does nothing because this request was never counted, so there is no
            // count to lower.
            facade()->deleteRequest([] {}, r.id);
            continue;
        }
        ++me_iPendingRequestCount;
        m_rowsToBuild.push_back(r);
    }
    // A screenful now, the rest over the next frames: a long inbox never
    // builds all its rows in one frame.
    buildRows(kRowsAtOnce);
    if (!m_rowsToBuild.empty()) {
        schedule([this](float) { buildRows(kRowsAtOnce); }, "BuildRows");
    }
    // Nothing to show, also when every entry was one to pass over.
    m_pMessageLabel->setString(tr("MessageWithSignin"));
    m_pMessageLabel->setVisible(me_iPendingRequestCount == 0);
    m_pSignInButton->setVisible(false);
}

// The back key, the back button and a lost connection can come close together; m_bLeaving lets the
// first through and also stops the frame update, so the scene is replaced once.
void InboxLayer::goBackToMenu() {
    if (m_bLeaving) return;
    m_bLeaving = true;
    facade()->setCallBackToNull();
    const auto& factory = PopUpManager::hubSceneFactory();
    if (Scene* hub = factory ? factory() : nullptr) {
        Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
    }
}

void InboxLayer::onKeyPressed(EventKeyboard::KeyCode, Event*) {}

// Leaving happens on release, and the press handler is empty, so holding the key down does not
// trigger it.
void InboxLayer::onKeyReleased(EventKeyboard::KeyCode key, Event*) {
    if (key != EventKeyboard::KeyCode::KEY_BACK) return;
    goBackToMenu();
}

void InboxLayer::onExitTransitionDidStart() {
    // Takes the key listener off as the slide to the hub begins, so key events no longer reach a
    // screen on its way out.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    Layer::onExitTransitionDidStart();
}

// Scales the distance from the top edge, at 1024, and leaves the top fixed: with a scale of 0.5, y
// = 824 lies 200 below the top and becomes 924.
float InboxLayer::getRespectiveHeight(float y) const { return 1024.f - me_fScaleY * (1024.f - y); }
