/*
 * Offers two buttons while a repeating check watches for the network, and lets only one of them
 * end the popup. "Play Offline" and the check both set m_bIsButtonPressed and cancel the check
 * before they report "Close". "Go_Online" ends nothing: it sets m_bExtraFlag, which the check
 * reads later to tell a return through this button from one the player managed alone.
 */
#include "popups/NoInternetPopup.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
const Color3B kInk(19, 33, 85);
// The one name under which the check is scheduled and cancelled; all the calls must use the same
// key.
constexpr const char* kCheckKey = "NoInternetCheck";
}  // namespace

NoInternetPopup::NoInternetPopup(const std::function<void()>& closeCallback, bool openedAtLaunch)
    : EconomyPopUp(closeCallback, "NoInternetPopup"), m_bOpenedAtLaunch(openedAtLaunch) {
    setName("NoInternetPopup");
    sendStatsData(true, "online_dau_popup", "", false);
    m_bIsButtonPressed = false;
    m_bExtraFlag = false;

    Sprite* panel = addSprite("ConsentPopUpBG.png", 384.f, 512.f, 0);
    // Without the picture an empty sprite takes its place, because the title and the message need
    // a parent.
    if (panel == nullptr) {
        panel = Sprite::create();
        panel->setPosition(at(384.f, 512.f));
        addChild(panel, 0);
    }
    panel->setScale(0.7f);
    // Taken after setScale, so the rectangle is the panel as drawn.
    m_PopUpContentRect = panel->getBoundingBox();
    // The content size ignores the scale, and so do the positions of children. The message box of
    // 700 units is therefore drawn 490 wide, and its 60-point text at 42.
    const Size p = panel->getContentSize();
    Label* title = systemLabel(tr("No Internet !"), 55.f, Size(0.8f * p.width, 0.2f * p.height));
    title->setName("Title");
    title->setOverflow(Label::Overflow::SHRINK);
    title->setColor(kInk);
    title->setPosition(Vec2(0.5f * p.width, 0.88f * p.height));
    panel->addChild(title, 2);
    Label* message = systemLabel(tr("Please check your internet connection and try again"), 60.f,
                                 Size(700.f, 0.5f * p.height));
    message->setName("Message");
    message->setOverflow(Label::Overflow::SHRINK);
    // Dark on the light panel, where white would not read.
    message->setColor(kInk);
    message->setPosition(Vec2(0.5f * p.width, 0.5f * p.height));
    panel->addChild(message, 2);

    const float size = me_Language == "TAMIL" ? 25.f : 32.f;
    auto button = [this, size](const char* name, const char* tag, float x, const std::function<void(Ref*)>& cb) {
        CMenuItemImage* b = getButtonMadeSmall(cb);
        b->setName(name);
        // onPlayOfflineButtonPressed() accepts only tag 1; the online handler does not look at its
        // sender.
        b->setTag(1);
        b->setPosition(at(x, 260.f));
        const Size s = b->getContentSize();
        Label* l = systemLabel(tr(tag), size, Size(s.width - 16.f, s.height - 8.f));
        l->setName("Caption");
        l->setOverflow(Label::Overflow::SHRINK);
        l->setColor(Color3B::WHITE);
        l->setPosition(Vec2(0.5f * s.width, 0.5f * s.height));
        b->addCustomChild(l, 2);
        // Comes after addCustomChild, since the fit is made against the label's parent and only
        // the label is passed in.
        fitLabelToParent(l, kButtonRimMargin);
        return b;
    };
    Menu* menu = Menu::create(
        button("GoOnlineButton", "Go_Online", 253.f, [this](Ref*) { onPlayOnlineButtonPressed(); }),
        button("PlayOfflineButton", "Play Offline", 506.f, [this](Ref* s) { onPlayOfflineButtonPressed(s); }),
        nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 2);
    schedule([this](float dt) { removePopupOnEnablingData(dt); }, kCheckInterval, kCheckKey);
}

// The scheduled callback captures this, so it must not outlive the popup.
NoInternetPopup::~NoInternetPopup() { unschedule(kCheckKey); }

CMenuItemImage* NoInternetPopup::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withTint(Color3B(49, 170, 84)), callback);
}

// Does not set the lock: the player may come back from the settings still offline and press either
// button again.
void NoInternetPopup::onPlayOnlineButtonPressed() {
    if (m_bIsButtonPressed) return;
    m_bExtraFlag = true;
    PlayerController::sharedController()->sendOnlineDAUButtonStat("go_online");
    bridge()->changeNetworkSetting();
}

void NoInternetPopup::onPlayOfflineButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    if (node == nullptr || node->getTag() != 1) {
        // A wrong sender only changes the stored result; the lock stays open and the check keeps
        // running.
        m_ResultName = "None";
        return;
    }
    clickSound();
    // Set before anything is reported, so that neither a second press nor a check can start
    // another close.
    m_bIsButtonPressed = true;
    m_ResultName = "Close";
    // One close: the network check has nothing left to do.
    unschedule(kCheckKey);
    if (!m_CloseCallback) return;
    PlayerController::sharedController()->sendOnlineDAUButtonStat("play_offline");
    sendStatsData(false, "online_dau_popup", "play_offline", false);
    if (m_bOpenedAtLaunch) PlayerController::sharedController()->sendFirebaseLogEvent("zandri_online_DAU_popup", "offline", "");
    reportWithoutClosing(m_ResultName);
}

void NoInternetPopup::removePopupOnEnablingData(float) {
    // One close per popup: the check never closes twice, nor after a press.
    if (m_bIsButtonPressed) {
        unschedule(kCheckKey);
        return;
    }
    // Still offline: nothing changes and the next check follows 2 s later.
    if (!bridge()->isNetworkAvailable()) return;
    m_bIsButtonPressed = true;
    unschedule(kCheckKey);
    PlayerController::sharedController()->sendOnlineDAUButtonStat("setting_online");
    // The flag is never cleared, so a single press of "Go_Online" is enough for the closing event
    // to say "go_online", however much later the network returns.
    sendStatsData(false, "online_dau_popup", m_bExtraFlag ? "go_online" : "setting_online", false);
    PlayerController::sharedController()->sendFirebaseLogEvent("zandri_online_DAU_popup",
                                                                m_bOpenedAtLaunch ? "online" : "converted", "");
    reportWithoutClosing("Close");
}
