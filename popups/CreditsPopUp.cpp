/*
 * Lays out the whole popup in the constructor: body and title, then the translated texts, then two
 * rows of small print. The three pressable items share one Menu but answer by different routes.
 * The two links hand their address straight to the bridge and touch no press state, so they can be
 * pressed repeatedly; the close button goes through answerPress, which records the press and
 * reports a result. Positions are written in a 768 by 1024 design space and pass through at().
 */
#include "popups/CreditsPopUp.h"

#include <algorithm>
#include <cctype>

#include "base/Globals.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

// The address, version and privacy link under the credits: small print, but
// still at a size a player reads on a phone.
constexpr float kFinePrintSize = 20.f;
// The panel's width inside its edges.
constexpr float kFinePrintWidth = 560.f;

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

std::string upper(std::string s) {
    // toupper is defined for unsigned char values and EOF, so each byte is taken as unsigned char;
    // a plain char may be negative.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

CreditsPopUp::CreditsPopUp(const std::function<void()>& closeCallback) : EconomyPopUp(closeCallback, "CreditsPopUp") {
    setName("CreditsPopUp");
    bridge()->PostAnalyticsScreen("Credits");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;

    addBody(Vec2(1.f, 1.f), 864.f);
    Label* title = systemLabel(tr("Credits"), 40.f, Size(300.f, 80.f));
    title->setName("Title");
    title->setOverflow(Label::Overflow::SHRINK);
    title->setPosition(at(me_Language == "TAMIL" ? 414.f : 384.f, 864.f));
    addChild(title, 1);
    // Anchored at the bottom edge, so the picture stands on y 828 whatever its height.
    if (Sprite* picture = addSprite("Credits.png", 230.f, 828.f, 1)) picture->setAnchorPoint(Vec2(0.5f, 0.f));
    if (Sprite* backdrop = addSprite("particle.png", 384.f, 494.f, 1)) {
        backdrop->setColor(Color3B::BLACK);
        backdrop->setOpacity(51);
        backdrop->setScale(8.59f, 9.90625f);
    }
    auto text = [this](const char* name, const std::string& s, float size, float y, const Size& box) {
        Label* l = systemLabel(s, size, box);
        l->setName(name);
        l->setOverflow(Label::Overflow::SHRINK);
        l->setPosition(at(384.f, y));
        addChild(l, 1);
        return l;
    };
    text("ProducedBy", tr("ProducedBy"), 24.f, 700.f, Size(520.f, 200.f));
    text("Team", tr("KorvelTeam"), 24.f, 450.f, Size(520.f, 280.f));
    text("Thanks", tr("SpecialThanks"), 24.f, 257.f, Size(520.f, 100.f));

    // Caption and address stand side by side on one line, the pair centred
    // on the panel: a long caption (MALAYALAM) takes room from the address's
    // side rather than wrapping at the size of small print.
    Label* caption = systemLabel(tr("MailUs"), kFinePrintSize, Size::ZERO, false);
    caption->setName("MailCaption");
    caption->setAnchorPoint(Vec2(0.f, 0.5f));
    addChild(caption, 1);
    Label* address = ttfLabel(" : " + upper(kMailAddress), kFinePrintSize);
    auto* mail = MenuItemLabel::create(address, [this](Ref*) { OnLinkPressed(); });
    mail->setName("MailLink");
    mail->setTag(2);
    mail->setAnchorPoint(Vec2(0.f, 0.5f));
    // The address keeps its width and the caption gets the rest: an address 360 wide leaves 200.
    // This has to come before the placing below, which reads the caption's fitted width.
    fitLabelToWidth(caption, kFinePrintWidth - mail->getContentSize().width);
    // Left edge of the pair. A caption of 100 and an address of 300 take 400 together and start at
    // 184; both items are anchored on the left, so the address begins at 284.
    const float left = 384.f - 0.5f * (caption->getContentSize().width + mail->getContentSize().width);
    caption->setPosition(at(left, 200.f));
    mail->setPosition(at(left + caption->getContentSize().width, 200.f));

    Label* version = systemLabel(tr("Version") + " : " + bridge()->getUpdateVersion(), kFinePrintSize, Size(250.f, 40.f));
    version->setName("Version");
    version->setOverflow(Label::Overflow::SHRINK);
    version->setPosition(at(246.5f, 150.f));
    addChild(version, 1);
    auto* privacy = MenuItemLabel::create(ttfLabel("PRIVACY POLICY", kFinePrintSize), [this](Ref*) { OnPrivacyPressed(); });
    privacy->setName("PrivacyLink");
    privacy->setTag(3);
    privacy->setPosition(at(521.5f, 150.f));

    m_pCloseButton = makeCloseButton(623.f, 864.f, [this](Ref* s) { OnButtonPressed(s); });
    m_pMenu = Menu::create(mail, privacy, m_pCloseButton, nullptr);
    m_pMenu->setName("CreditsMenu");
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 4);
}

// The menu callbacks capture this, so the children are dropped while the object is still whole.
CreditsPopUp::~CreditsPopUp() { removeAllChildrenWithCleanup(true); }

void CreditsPopUp::OnLinkPressed() { bridge()->OpenUrl(std::string("mailto:") + kMailAddress); }

void CreditsPopUp::OnPrivacyPressed() { bridge()->OpenUrl(kPrivacyUrl); }

// Tag 1 is the one makeCloseButton gives the close button.
void CreditsPopUp::OnButtonPressed(Ref* sender) { answerPress(sender, {{1, "Close"}}); }
