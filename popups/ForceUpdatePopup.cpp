/*
 * Builds the popup that offers a newer version of the app and answers its two buttons. The
 * constructor asks once whether the update is forced; that flag then picks the body text, the
 * refusal's caption, the back key rule and the value sent with the opening and closing counters.
 * Both buttons share one handler, which tells them apart by tag. A refusal locks the popup and is
 * stored before the app ends or the result is reported, while an update press leaves the buttons
 * live.
 */
#include "popups/ForceUpdatePopup.h"

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Scale9Sprite.h"
#include "platform/DeviceInfoInterface.h"

using namespace engine;

namespace {
const Color3B kInk(19, 33, 85);
}  // namespace

ForceUpdatePopup::ForceUpdatePopup(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "ForceUpdatePopup") {
    setName("ForceUpdatePopup");
    m_bIsButtonPressed = false;
    const std::string value = DeviceInfoInterface::getInstance()->getForceUpdateVersion();
    // The first character alone decides: "1" forces the update, "0" or an empty string does not.
    // The emptiness test stands first, so value[0] is read only when there is a character.
    m_bForced = !value.empty() && value[0] == '1';
    if (m_bForced) {
        // The refusal ends the app: the back key must not pass it by.
        me_bIsPopUpCanRemove = false;
    }

    m_pPanel = ui::Scale9Sprite::create("ResearchPopupBg.png");
    if (m_pPanel == nullptr) m_pPanel = ui::Scale9Sprite::create();
    // The stretchable middle starts at (130, 60) and measures 966 - 260 = 706 by 950 - 380 = 570,
    // which keeps 130 unstretched at either side of a picture 966 wide.
    m_pPanel->setCapInsets(Rect(130.f, 60.f, 966.f - 260.f, 950.f - 380.f));
    m_pPanel->setContentSize(Size(966.f, 950.f));
    m_pPanel->setScale(0.65f);
    m_pPanel->setPosition(at(384.f, 512.f));
    addChild(m_pPanel, 0);
    // Taken after scale and position are set, because the bounding box includes both: 966 by 950
    // at 0.65 comes to about 628 by 618.
    m_PopUpContentRect = m_pPanel->getBoundingBox();
    // This size is unscaled. The title and body are placed in the panel's own 966 by 950 units and
    // shrink with it, so the title's 100 is drawn at 65.
    const Size p = m_pPanel->getContentSize();
    Label* title = systemLabel("New version available", 100.f, Size(0.7f * p.width, 0.2f * p.height));
    title->setName("Title");
    title->setOverflow(Label::Overflow::SHRINK);
    title->setColor(kInk);
    title->enableShadow(Color4B(19, 33, 85, 255), Size(2.f, 0.f));
    title->setPosition(Vec2(0.5f * p.width, 0.85f * p.height));
    m_pPanel->addChild(title, 2);
    const char* body = m_bForced ? "There is new version available for download! Please update the app to continue playing Zandri"
                                 : "There is new version available for download!\nPlease update the app.";
    Label* text = systemLabel(body, 70.f, Size(0.9f * p.width, 0.5f * p.height));
    text->setName("Body");
    text->setOverflow(Label::Overflow::SHRINK);
    // Dark on the light panel, where white would not read.
    text->setColor(kInk);
    text->setPosition(Vec2(0.5f * p.width, 0.5f * p.height));
    m_pPanel->addChild(text, 2);

    auto handler = [this](Ref* s) { OnButtonPressed(s); };
    // Holding handler by reference works because this lambda is called only while the constructor
    // runs.
    auto button = [this, &handler](const char* name, const char* caption, bool green, int tag, float x) {
        CMenuItemImage* b = getButtonMadeSmall(handler, green);
        b->setName(name);
        b->setTag(tag);
        b->setScale(0.9f);
        b->setPosition(at(x, 310.f));
        const Size s = b->getContentSize();
        Label* l = systemLabel(caption, 35.f, Size(s.width - 16.f, s.height - 8.f));
        l->setOverflow(Label::Overflow::SHRINK);
        l->setColor(Color3B::WHITE);
        l->setPosition(Vec2(0.5f * s.width, 0.5f * s.height));
        b->addCustomChild(l, 2);
        return b;
    };
    Menu* menu = Menu::create(button("UpdateButton", "Update", true, 2, 500.f),
                              button("RefuseButton", m_bForced ? "No, Thanks" : "Not now", false, 1, 250.f), nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 2);
    PlayerController::sharedController()->sendPopupCounter(true, "force_update", m_bForced ? "1" : "0", false);
}

ForceUpdatePopup::~ForceUpdatePopup() {
    // Pairs with the opening counter sent at the end of the constructor; m_bForced does not change
    // in between, so both carry the same value.
    PlayerController::sharedController()->sendPopupCounter(false, "force_update", m_bForced ? "1" : "0", false);
}

CMenuItemImage* ForceUpdatePopup::getButtonMadeSmall(const std::function<void(Ref*)>& callback, bool green) {
    return makeButton(ButtonStyle::small().withTint(green ? Color3B(49, 170, 84) : Color3B(190, 49, 49)), callback);
}

void ForceUpdatePopup::OnButtonPressed(Ref* sender) {
    // Only a refusal sets this flag. "Update" can therefore be pressed again after the store was
    // opened, but nothing is taken once the player has refused.
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    // A sender that is not a node gives tag 0, which matches neither branch.
    const int tag = node != nullptr ? node->getTag() : 0;
    if (tag == 1) {
        clickSound();
        m_bIsButtonPressed = true;
        m_ResultName = "Close";
        PlayerController::sharedController()->sendForceUpdateButtonCounter(false, m_bForced);
        // Counted before anything can end the app, and kept on disk.
        UserConfiguration* config = UserConfiguration::getInstance();
        config->setForceUpdatePopupCount(config->getForceUpdatePopupCount() + 1);
        UserDefault::getInstance()->flushNow();
        if (m_bForced) {
            Director::getInstance()->end();
        } else {
            reportWithoutClosing(m_ResultName);
        }
    } else if (tag == 2) {
        clickSound();
        PlayerController::sharedController()->sendForceUpdateButtonCounter(true, m_bForced);
        m_ResultName = "Close";
        if (Application* app = Application::getInstance()) app->openURL(kStoreUrl);
    }
}
