/*
 * Builds a picker and two speech bubbles once, all hidden, then works by showing, hiding and
 * sliding those same nodes. The owner opens the picker with enablePlayerTouches; a tap reaches
 * itemAction, which closes it, sends the player's bubble across and calls the pick callback. The
 * opponent's side is driven separately by setTontsMultiplayer, which draws a taunt at random. Row
 * tags 1 to 6 link a menu item to its text through getTontDescription, so tags and translation
 * keys must stay in step.
 */
#include "popups/Tonts.h"

#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "platform/DeviceInfoInterface.h"
#include "popups/Toasts.h"

using namespace engine;

namespace {

// These three languages get a smaller font, 18 instead of 22, and also a wider panel and wider
// bubbles in the constructor.
bool wideLanguage() { return me_Language == "TAMIL" || me_Language == "MALAYALAM" || me_Language == "ENGLISH"; }
float fontSize() { return wideLanguage() ? 18.f : 22.f; }
float height() { return 1024.f + 36.f * me_fScaleY; }

// Falls back to an empty sprite when the image cannot be loaded, so callers use the result without
// a null check.
Sprite* spriteOf(const char* file) {
    Sprite* s = Sprite::create(file);
    return s != nullptr ? s : Sprite::create();
}

Label* tauntLabel(const std::string& text) {
    Label* l = Label::createWithTTF(text, "Fonts/Oswald.ttf", fontSize(), Size::ZERO, TextHAlignment::CENTER);
    if (l == nullptr) {
        l = Label::create();
        l->setString(text);
    }
    l->setColor(Color3B::BLACK);
    return l;
}

// The height is read once at the call and reused for both moves, so the node stays on its row.
// With the player's values 0.2, 6 and 0.5 the whole run lasts 6.7 seconds.
void slide(Node* n, float toX, float in, float hold, float out, float backX) {
    const float y = n->getPositionY();
    n->runAction(Sequence::create(MoveTo::create(in, Vec2(toX, y)), DelayTime::create(hold),
                                  MoveTo::create(out, Vec2(backX, y)), nullptr));
}

}  // namespace

Tonts::Tonts(const std::function<void()>& pickCallback) : m_PickCallback(pickCallback) {
    init();
    setName("Tonts");
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog("Tonts", "Constructor");
    const float H = height();
    const bool wide = wideLanguage();
    m_pPanel = spriteOf("Popupbg.png");
    m_pPanel->setName("TauntPanel");
    m_pPanel->setPosition(Vec2(384.f, H / 2.f));
    m_pPanel->setScale(wide ? 0.52f : 0.44f, 0.34f);
    m_pPanel->setVisible(false);
    addChild(m_pPanel, 3);
    auto bubble = [&](float x, const char* name) {
        Sprite* b = spriteOf("PopupbgTop.png");
        b->setName(name);
        b->setPosition(Vec2(x, 0.59f * H));
        b->setScale(wide ? 0.52f : 0.41f, 0.45f);
        b->setVisible(false);
        addChild(b, 3);
        return b;
    };
    m_pPlayerBubble = bubble(-16.f, "PlayerBubble");
    m_pOpponentBubble = bubble(1052.8f, "OpponentBubble");
    m_pPlayerText = tauntLabel("");
    m_pPlayerText->setName("PlayerTaunt");
    m_pPlayerText->setPosition(Vec2(-16.f, 0.59f * H));
    m_pPlayerText->setVisible(false);
    addChild(m_pPlayerText, 3);
    m_pOpponentText = tauntLabel("");
    m_pOpponentText->setName("OpponentTaunt");
    m_pOpponentText->setPosition(Vec2(1052.8f, 0.59f * H));
    m_pOpponentText->setVisible(false);
    addChild(m_pOpponentText, 3);
    m_pMenu = Menu::create();
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 3);

    float y = H / 2.f + 88.4f;
    for (int k = 1; k <= 6; ++k) {
        MenuItemSprite* item = MenuItemSprite::create(spriteOf("PopupbgTop.png"), spriteOf("PopupbgTop.png"),
                                                      [this](Ref* r) { itemAction(r); });
        item->setName("TauntItem");
        item->setTag(k);
        // The item is fully transparent and serves as the touch area; what the player sees of a
        // row is the separate label and divider.
        item->setOpacity(0);
        item->setScale(0.34f, 0.5f);
        item->setPosition(Vec2(384.f, y));
        m_pMenu->addChild(item);
        Label* label = tauntLabel(getTontDescription(k));
        label->setName("TauntText");
        label->setPosition(Vec2(384.f, y + 5.f));
        label->setVisible(false);
        addChild(label, 3);
        // The extra reference keeps the pointer in the vector valid whatever happens to the child
        // list; the destructor gives it back.
        label->retain();
        m_TauntLabels.push_back(label);
        // Dividers lie between rows, so six rows get five.
        if (k <= 5) {
            Sprite* divider = spriteOf("Screen_Divider.png");
            divider->setName("TauntDivider");
            divider->setPosition(Vec2(384.f, y - 10.f));
            divider->setScaleX(0.4f);
            divider->setColor(Color3B::BLACK);
            divider->setVisible(false);
            addChild(divider, 3);
            divider->retain();
            m_Dividers.push_back(divider);
        }
        // The content height is unscaled while the item is drawn at half height, so a step of 0.52
        // leaves a small gap: an image 100 high is drawn 50 high and the next row starts 52 lower.
        y -= 0.52f * item->getContentSize().height;
    }
    AnimateTontsFadeIn();
}

Tonts::~Tonts() {
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog("Tonts", "Destructor");
    if (m_pPanel != nullptr) {
        m_pPanel->removeAllChildrenWithCleanup(true);
        m_pPanel->removeFromParentAndCleanup(true);
        m_pPanel = nullptr;
    }
    // The references are released while the nodes are still children, so they live until
    // removeAllChildrenWithCleanup below drops the parent's hold.
    for (Sprite* d : m_Dividers) d->release();
    for (Label* l : m_TauntLabels) l->release();
    m_Dividers.clear();
    m_TauntLabels.clear();
    removeAllChildrenWithCleanup(true);
}

std::string Tonts::getTontDescription(int k) {
    // A number outside 1 to 6 asks the translator for an empty tag instead of a key that no row
    // uses.
    const std::string tag = k >= 1 && k <= 6 ? "Taunt" + std::to_string(k) : "";
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

// The constructor hides the panel but not the menu, so it is the panel that makes this false
// before the first opening.
bool Tonts::isPickerOpen() const { return m_pPanel->isVisible() && m_pMenu->isVisible(); }

void Tonts::AnimateTontsFadeIn() { m_pPanel->runAction(FadeIn::create(1.f)); }

// Hides the player's bubble as well, so an earlier taunt does not lie over the open picker.
void Tonts::enablePlayerTouches() {
    m_pPanel->setVisible(true);
    m_pMenu->setVisible(true);
    m_pMenu->setEnabled(true);
    m_pPlayerBubble->setVisible(false);
    m_pPlayerText->setVisible(false);
    for (Sprite* d : m_Dividers) d->setVisible(true);
    for (Label* l : m_TauntLabels) l->setVisible(true);
}

void Tonts::disablePlayerTouches() {
    m_pPanel->setVisible(false);
    m_pMenu->setVisible(false);
    // A closed picker takes no touches.
    m_pMenu->setEnabled(false);
    for (Sprite* d : m_Dividers) d->setVisible(false);
    for (Label* l : m_TauntLabels) l->setVisible(false);
}

void Tonts::itemAction(Ref* picked) {
    auto* item = dynamic_cast<Node*>(picked);
    if (item == nullptr) return;
    disablePlayerTouches();
    // Both nodes go back to the start first, because slide moves from wherever they stand. From
    // -116 to 384 they travel 500 units.
    m_pPlayerBubble->setPositionX(kPlayerOut);
    m_pPlayerText->setPositionX(kPlayerOut);
    m_pPlayerBubble->setVisible(true);
    m_pPlayerText->setString(getTontDescription(item->getTag()));
    m_pPlayerText->setVisible(true);
    slide(m_pPlayerBubble, 384.f, 0.2f, 6.f, 0.5f, kPlayerOut);
    slide(m_pPlayerText, 384.f, 0.2f, 6.f, 0.5f, kPlayerOut);
    // Called last, when the picker is closed and the bubble is already on its way.
    if (m_PickCallback) m_PickCallback();
}

// Sends both bubbles out early, using the same exit times as their slides: 0.5 seconds for the
// player and 0.2 for the opponent. They are moved away, not hidden.
void Tonts::setdisableTontMesg() {
    for (Node* n : std::initializer_list<Node*>{m_pPlayerBubble, m_pPlayerText}) {
        n->runAction(MoveTo::create(0.5f, Vec2(kPlayerOut, n->getPositionY())));
    }
    for (Node* n : std::initializer_list<Node*>{m_pOpponentBubble, m_pOpponentText}) {
        n->runAction(MoveTo::create(0.2f, Vec2(kOpponentOut, n->getPositionY())));
    }
}

void Tonts::setTontsMultiplayer(bool all) {
    m_pOpponentBubble->setPositionX(kOpponentOut);
    m_pOpponentText->setPositionX(kOpponentOut);
    // The upper bound is 6 with `all` set and 4 without it, which leaves taunts 5 and 6 out of the
    // draw.
    const int k = Random::randomInt(1, all ? 6 : 4);
    m_pOpponentText->setString(getTontDescription(k));
    m_pOpponentText->setVisible(true);
    m_pOpponentBubble->setVisible(true);
    slide(m_pOpponentBubble, 652.8f, 0.2f, 6.f, 0.2f, kOpponentOut);
    slide(m_pOpponentText, 652.8f, 0.2f, 6.f, 0.2f, kOpponentOut);
}

void Tonts::AnimateTonts() { Toasts::dropAndRise(m_pPanel); }

void Tonts::ExitAnimation() { Toasts::fadeOut(m_pPanel); }

// The key is the one last given to setNewString; the text itself comes from the code shared with
// Toasts.
std::string Tonts::getDescription() const { return Toasts::getDescription(m_strStatusKey); }

std::string Tonts::OpponentString() const { return Toasts::OpponentString(m_strStatusKey); }
