/*
 * Shows one button per language, marks the current one and carries out a change of language. A
 * single table drives the building, the marking and the lookup from a pressed button's tag to its
 * language. The names in other scripts start empty and are filled in one by one by doOpeningStep,
 * which spreads the cost of shaping them. A choice locks the menu, updates the language globals,
 * stores them, tells the platform and then reports the close. The first showing differs from later
 * ones: it has no visible close button and can be left only by choosing.
 */
#include "popups/LanguagePopUp.h"

#include <cstdio>

#include "backend/StatsController.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/AppsFlyerManager.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

// One row per button. The tag must be unique among the rows, since a press is matched by it, but
// it need not follow the table's order: 11 stands between 8 and 9. The language string is what
// me_Language is compared with and what gets stored, so changing one would orphan a stored choice.
struct LanguageButton {
    int tag;
    const char* language;
    const char* label;  // the language's own name in its own script
    const char* flag;   // null: no flag
    float x, y;
};

// In the order the buttons join the menu.
const LanguageButton kButtons[] = {
    {1, "ENGLISH", "ENGLISH", nullptr, 386.f, 168.f},
    {2, "HINDI", "हिंदी", nullptr, 256.f, 402.f},
    {3, "MARATHI", "मराठी", nullptr, 256.f, 519.f},
    {4, "KANNADA", "ಕನ್ನಡ", nullptr, 256.f, 285.f},
    {5, "TAMIL", "தமிழ்", nullptr, 516.f, 285.f},
    {6, "TELUGU", "తెలుగు", nullptr, 516.f, 402.f},
    {7, "MALAYALAM", "മലയാളം", nullptr, 256.f, 636.f},
    {8, "BANGLA", "বাংলা", "Flags/India.png", 516.f, 753.f},
    {11, "BANGLADESH", "বাংলা", "Flags/Bangladesh.png", 256.f, 753.f},
    {9, "GUJARATI", "ગુજરાતી", nullptr, 516.f, 519.f},
    {10, "ODIA", "ଓଡ଼ିଆ", nullptr, 516.f, 636.f},
};

// Gives null for a tag with no row, which both callers check. The pointer leads into the constant
// table and stays valid.
const LanguageButton* buttonOfTag(int tag) {
    for (const LanguageButton& b : kButtons) {
        if (b.tag == tag) return &b;
    }
    return nullptr;
}

// A deep green on the marked stripe's green, dark enough for its small letters.
const Color4B kMarkedInk(2, 40, 5, 255);
// These tags are looked up among one button's own children, so the 1 here does not clash with the
// English button's 1 in the menu.
constexpr int kLabelTag = 1;
constexpr int kFlagTag = 2;
const Vec2 kPressOffset(0.f, -8.f);

// A button picture with its stripe at `stripeY` (parts of the picture's
// height), tinted `stripe`.
Sprite* look(const char* picture, float stripeY, const Color3B& stripe) {
    // Makes a new sprite on each call, as a node can have only one parent, and falls back to an
    // empty one, so the result can be used without a null check.
    Sprite* base = Sprite::create(picture);
    if (base == nullptr) base = Sprite::create();
    if (Sprite* inlay = Sprite::create("RedCollor.png")) {
        const Size s = base->getContentSize();
        inlay->setColor(stripe);
        inlay->setPosition(Vec2(0.5f * s.width, stripeY * s.height));
        base->addChild(inlay);
    }
    return base;
}

const Color3B kMarkedStripe(0, 255, 0);

}  // namespace

// An unknown tag gives an empty string: 6 returns "TELUGU", 12 returns "".
std::string LanguagePopUp::languageOfTag(int tag) {
    const LanguageButton* b = buttonOfTag(tag);
    return b != nullptr ? b->language : "";
}

LanguagePopUp::LanguagePopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "LanguagePopUp") {
    setName("LanguagePopUp");
    bridge()->PostAnalyticsScreen("Languages");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;

    addBody(Vec2(1.f, 1.1f), 900.f);
    Label* title = systemLabel(tr("Language"), 40.f);
    title->setName("Title");
    title->setPosition(at(384.f, 900.f));
    addChild(title, 1);
    if (Sprite* icon = addSprite("LanguageIcon.png", 230.f, 862.f, 1)) {
        icon->setScale(0.798f);
        // Placed by its centre, then hung from its bottom centre.
        icon->setAnchorPoint(Vec2(0.5f, 0.f));
    }

    m_pMenu = Menu::create();
    m_pMenu->setName("LanguageMenu");
    m_pMenu->setPosition(Vec2::ZERO);
    for (const LanguageButton& b : kButtons) {
        CMenuItemImage* item = getButtonMadeSmall([this](Ref* s) { OnLanguageButtonPressed(s); });
        item->setName(std::string("Language_") + b.language);
        item->setTag(b.tag);
        item->setPosition(at(b.x, b.y));
        const Size s = item->getContentSize();
        // English is in the hub's own script: shaped at once.
        const bool ownScript = b.tag != 1;
        // A name in another script gets an empty label here and is queued with its text in
        // m_vNames; English is filled at once and never queued. That leaves ten names for
        // doOpeningStep.
        Label* label = systemLabel(ownScript ? "" : b.label, 40.f, ownScript ? Size(0.f, 350.f) : Size::ZERO);
        if (ownScript) m_vNames.emplace_back(label, b.label);
        label->setTextColor(Color4B::WHITE);
        // With a flag the name moves right to make room: on a button 200 wide the flag is centred
        // at 50 and the name at 130 instead of 100.
        label->setPosition(Vec2((b.flag != nullptr ? 0.65f : 0.5f) * s.width, 0.5f * s.height + 4.f));
        item->addCustomChild(label, 1, kLabelTag);
        if (b.flag != nullptr) {
            if (Sprite* flag = Sprite::create(b.flag)) {
                flag->setPosition(Vec2(0.25f * s.width, 0.5f * s.height));
                item->addCustomChild(flag, 1, kFlagTag);
            }
        }
        m_pMenu->addChild(item);
    }
    m_pCloseButton = makeCloseButton(623.f, 900.f, [this](Ref* s) { OnButtonPressed(s); });
    // The close button must join after the language buttons. The lookups by tag return the first
    // match, and English has to be found under tag 1.
    m_pMenu->addChild(m_pCloseButton);
    addChild(m_pMenu, 2);

    // Marks the button whose language equals me_Language; if no row matches, nothing is marked.
    auto markCurrent = [this]() {
        for (const LanguageButton& b : kButtons) {
            if (me_Language != b.language) continue;
            auto* item = dynamic_cast<CMenuItemImage*>(m_pMenu->getChildByTag(b.tag));
            if (item != nullptr) setMarked(item, true);
        }
    };
    UserDefault* store = UserDefault::getInstance();
    // The flag is stored as soon as the popup is built, not when a language is picked, so the next
    // showing has its close button even if no choice was made.
    if (!store->getBoolForKey(kShownOnceKey)) {
        m_pCloseButton->setVisible(false);
        // Without its close button the first showing is left by a choice
        // alone: the back key must not end the first-run chain here.
        me_bIsPopUpCanRemove = false;
        store->setBoolForKey(kShownOnceKey, true);
        // A language the platform already reports as chosen is shown as the
        // choice; the player confirms it or picks another.
        const std::string reported = bridge()->getSelectedLanguage();
        // Marked only when the platform's report is a known name and agrees with me_Language.
        // Otherwise the first showing opens with no language marked.
        if (isKnownLanguageName(reported) && reported == me_Language) markCurrent();
    } else {
        me_bIsPopUpCanRemove = true;
        markCurrent();
    }
}

// Shapes one queued name per call and moves the index on, so ten calls fill the whole list and
// further calls do nothing.
void LanguagePopUp::doOpeningStep() {
    if (m_iNamesShaped >= m_vNames.size()) return;
    const auto& name = m_vNames[m_iNamesShaped++];
    name.first->setString(name.second);
}

CMenuItemImage* LanguagePopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    // The stripe sits lower on the pressed picture so that it sinks with the face: on a picture
    // 100 high it goes from 54 to 44.
    return CMenuItemImage::create(look("RedButton3_N.png", 0.54f, me_colorButton),
                                  look("RedButton3_P.png", 0.44f, me_colorButton), callback, kPressOffset);
}

Node* LanguagePopUp::getSpritebut() { return look("RedButton3_N.png", 0.54f, kMarkedStripe); }
Node* LanguagePopUp::getSpritebutSel() { return look("RedButton3_P.png", 0.44f, kMarkedStripe); }

// Replaces both pictures, because the stripe's colour is part of them, and then recolours the name
// label, which is found by its tag. It can be called again with the same state.
void LanguagePopUp::setMarked(CMenuItemImage* button, bool marked) {
    if (marked) {
        button->setNormalImage(getSpritebut());
        button->setSelectedImage(getSpritebutSel());
    } else {
        button->setNormalImage(look("RedButton3_N.png", 0.54f, me_colorButton));
        button->setSelectedImage(look("RedButton3_P.png", 0.44f, me_colorButton));
    }
    if (auto* label = dynamic_cast<Label*>(button->getChildByTag(kLabelTag))) {
        label->setTextColor(marked ? kMarkedInk : Color4B::WHITE);
    }
}

void LanguagePopUp::OnLanguageButtonPressed(Ref* sender) {
    auto* pressed = dynamic_cast<CMenuItemImage*>(sender);
    const LanguageButton* choice = pressed != nullptr ? buttonOfTag(pressed->getTag()) : nullptr;
    // An unknown sender or tag leaves here, before the menu is disabled, so the popup stays
    // usable.
    if (choice == nullptr) return;
    clickSound();
    // One choice: nothing else of the popup is taken while it closes.
    m_pMenu->setEnabled(false);
    // Lifts the lock set by the first showing, so that the popup can be removed now that a choice
    // is made.
    me_bIsPopUpCanRemove = true;
    for (const LanguageButton& b : kButtons) {
        // A lookup by tag 1 finds the English button before the close button.
        if (auto* item = dynamic_cast<CMenuItemImage*>(m_pMenu->getChildByTag(b.tag))) setMarked(item, false);
    }
    // Copied before me_Language is overwritten, because the settings counter below reports both
    // the old and the new language.
    const std::string previous = me_Language;
    if (auto* label = dynamic_cast<Label*>(pressed->getChildByTag(kLabelTag))) label->setTextColor(kMarkedInk);
    me_Language = choice->language;
    char level[32];
    const int* counter = levelGlobalOfLanguage(choice->language);
    // Pads the level to four digits: 12 gives "Level_0012", and a language without a counter gives
    // "Level_0000". The 32 bytes hold the longest int.
    std::snprintf(level, sizeof level, "Level_%04d", counter != nullptr ? *counter : 0);
    AppsFlyerManager::getInstance()->postLanguageChangeEvent(me_Language);
    StatsController::sharedController()->count("settings", 1, "language", previous, me_Language, "", "", false);
    DeviceInfoInterface::getInstance()->updateHintNotification();
    me_LanguageLevel = level;
    // Comes after the loop that cleared the marks, so the chosen button is the only one left
    // marked.
    setMarked(pressed, true);

    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("Language", me_Language);
    me_SelectLanguage = me_Language;
    store->setStringForKey("LanguageLevel", me_LanguageLevel);
    // Stored before the platform is told and the close is reported, so that code run by those
    // calls finds the new language in the globals and the store alike. The report stays last
    // because it may end the popup.
    store->flush();
    bridge()->OnSelelectedLanguage(me_Language);
    reportWithoutClosing("Close");
}

// Only the close button is wired to this handler. The English button shares its tag 1 but goes to
// OnLanguageButtonPressed, so it is not taken for a close.
void LanguagePopUp::OnButtonPressed(Ref* sender) { answerPress(sender, {{1, "Close"}}); }

void LanguagePopUp::SetBannerHide() { hideBannerOnTablet(); }
