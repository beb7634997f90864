/*
 * Lays out the settings page and applies what the player taps on it. The switches are driven by
 * one table whose index runs through everything: the constructor builds row and switch i from
 * entry i, the press handlers pass that index to toggle(), and toggle() redraws m_pSwitches at the
 * same index. The other items share OnButtonPressed, which turns a tag into a result name and
 * accepts only one such result. The switches show the globals, so these must hold the stored
 * choices before the page is built.
 */
#include "popups/SettingPopUp.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

// One switch of the page: its global, its stored key, its analytics name,
// its row and the texts beside it.
struct Setting {
    // Points at the live global, so the page reads and writes the same value as the rest of the
    // app. The address also serves toggle() as the entry's identity.
    bool* global;
    const char* key;
    const char* analytics;
    int tag;
    float y;
    const char* icon;
    // The label is a translation key. The name is only the stem of the node names, as in
    // "SoundRow" and "SoundSwitch".
    const char* label;
    const char* name;
};

// The order is fixed: the toggles array in the constructor, its test for index 3, the numbers in
// the press handlers and getSwitch() all count on it. A new entry also needs a larger m_pSwitches
// and a longer loop.
const Setting kSettings[4] = {
    {&me_bSound, "Sound", "sound", 6, 729.5f, "ICN_Sound.png", "Sound", "Sound"},
    {&me_bShake, "Shake", "shake", 7, 654.5f, "ICN_Shake.png", "Shake", "Shake"},
    {&me_bVibration, "Vibration", "vibration", 8, 579.5f, "ICN_Vibration.png", "Vibration", "Vibration"},
    {&me_bPushNotification, "PushNotification", "notification", 9, 504.5f, "ICN_Notify.png", "Notification",
     "Notification"},
};

const Color3B kRowInk(72, 73, 74);
const Color3B kSectionInk(40, 130, 25);

const char* switchPicture(bool on) { return on ? "On.png" : "Off.png"; }

// Makes a new sprite at each call, because the normal and the selected image of a switch are
// separate nodes. If the picture cannot be loaded, an empty sprite takes its place and the switch
// never receives null.
Sprite* switchFace(bool on) {
    Sprite* s = Sprite::create(switchPicture(on));
    return s != nullptr ? s : Sprite::create();
}

}  // namespace

SettingPopUp::SettingPopUp(const std::function<void()>& closeCallback) : EconomyPopUp(closeCallback, "SettingPopUp") {
    setName("SettingPopUp");
    bridge()->PostAnalyticsScreen("Settings");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;

    // Anchored at the left middle, so x is where the text starts whatever its length. A positive
    // width makes long translations shrink; the label is returned so that a caller can name it or
    // make it bold.
    auto leftLabel = [this](const std::string& text, float size, float x, float y, const Color3B& ink, int z,
                            float width = 0.f) {
        Label* l = systemLabel(text, size, Size(width, 150.f), false);
        l->setAnchorPoint(Vec2(0.f, 0.5f));
        l->setColor(ink);
        l->setPosition(at(x, y));
        l->setScaleY(me_fScaleY);
        if (width > 0.f) l->setOverflow(Label::Overflow::SHRINK);
        addChild(l, z);
        return l;
    };
    auto icon = [this](const char* file, float x, float y) {
        if (Sprite* s = addSprite(file, x, y, 2)) s->setScaleY(me_fScaleY);
    };

    if (Sprite* page = addSprite("particle.png", 384.f, 512.f, 0)) {
        page->setName("Page");
        page->setColor(Color3B::WHITE);
        page->setScale(12.f, 16.f);
        // Read after the scaling, since the bounding box depends on the scale; taken earlier it
        // would cover only the unscaled picture.
        m_PopUpContentRect = page->getBoundingBox();
    }
    if (Sprite* bar = addSprite("particle.png", 384.f, 980.f, 0)) {
        bar->setColor(Color3B(43, 50, 69));
        bar->setScale(12.f, 1.718f);
        if (Sprite* shadow = Sprite::create("shadow.png")) {
            shadow->setAnchorPoint(Vec2(0.5f, 0.f));
            // A child of the bar, so its position is in the bar's unscaled coordinates and it is
            // stretched along with the bar. The negative order puts it behind.
            shadow->setPosition(Vec2(bar->getContentSize().width / 2.f, -6.f));
            bar->addChild(shadow, -1);
        }
    }
    Label* title = leftLabel(tr("Settings"), me_Language == "MALAYALAM" ? 35.f : 40.f, 110.f, 970.f,
                             Color3B::WHITE, 1, 540.f);
    title->setName("Title");
    leftLabel(tr("AppSettings"), 26.f, 110.f, 880.f, kSectionInk, 1, 600.f)->enableBold();

    auto handler = [this](Ref* s) { OnButtonPressed(s); };
    CMenuItemImage* languageRow = getMenuItemForTop("particle.png", "", handler);
    languageRow->setName("LanguageRow");
    // The tag selects the result in OnButtonPressed: 4 for this row, 5 for the profile row and 1
    // for the back arrow.
    languageRow->setTag(4);
    languageRow->setScale(12.f, 1.178f);
    languageRow->setPosition(at(384.f, 804.5f));
    icon("ICN_Language.png", 50.f, 804.5f);
    leftLabel(tr("Language"), 30.f, 110.f, 804.5f, kRowInk, 2, 400.f);
    leftLabel(getLanguageString(), 28.f, 620.f, 804.5f, Color3B(112, 112, 118), 2, 140.f)->setName("CurrentLanguage");

    m_pMenu = Menu::create();
    m_pMenu->setName("SettingsMenu");
    m_pMenu->setPosition(Vec2::ZERO);
    m_pMenu->addChild(languageRow);
    const std::function<void(Ref*)> toggles[4] = {
        [this](Ref* s) { OnSoundButtonPressed(s); }, [this](Ref* s) { OnShakeButtonPressed(s); },
        [this](Ref* s) { OnVibrationButtonPressed(s); }, [this](Ref* s) { OnPushButtonPressed(s); }};
    for (int i = 0; i < 4; ++i) {
        const Setting& s = kSettings[i];
        CMenuItemImage* row = getMenuItemForTop("particle.png", "", toggles[i]);
        row->setName(std::string(s.name) + "Row");
        row->setTag(s.tag);
        row->setScale(12.f, 1.178f);
        row->setPosition(at(384.f, s.y));
        m_pMenu->addChild(row);
        if (i == 3) {
            // Every opening tells the Java side the stored choice again.
            bridge()->NotificationStatus(me_bPushNotification);
        }
        MenuItemImage* sw = MenuItemImage::create();
        // Normal and selected images start with the same face, so a pressed switch goes on showing
        // its current state.
        sw->setNormalImage(switchFace(*s.global));
        sw->setSelectedImage(switchFace(*s.global));
        // The row and its switch carry the same callback, so whichever of them the menu picks for
        // a tap, the same setting flips.
        sw->setCallback(toggles[i]);
        sw->setName(std::string(s.name) + "Switch");
        sw->setTag(s.tag);
        sw->setScaleY(me_fScaleY);
        sw->setPosition(at(684.f, s.y));
        m_pMenu->addChild(sw);
        m_pSwitches[i] = sw;
        icon(s.icon, 50.f, s.y);
        leftLabel(tr(s.label), 30.f, 110.f, s.y, kRowInk, 2, 460.f);
    }
    // Each line lies 38 above the centre of a switch row, for example 729.5 + 38 = 767.5. Moving a
    // row in kSettings means moving its line here too.
    for (float y : {767.5f, 692.5f, 617.5f, 542.5f}) CreateDevideLine(Vec2(384.f, y), 0);

    if (Sprite* band = addSprite("particle.png", 384.f, 260.f, 1)) {
        band->setColor(Color3B::WHITE);
        band->setScale(12.f, 4.6875f);
    }
    leftLabel(tr("Account"), 26.f, 110.f, 437.f, kSectionInk, 1, 600.f)->enableBold();

    CMenuItemImage* back = getMenuItemForTopButton("Brick_Back.png", "", handler);
    back->setName("BackButton");
    back->setTag(1);
    back->setScale(0.7f, 0.7f * me_fScaleY);
    back->setPosition(at(55.f, 970.f));
    m_pMenu->addChild(back);
    CMenuItemImage* profileRow = getMenuItemForTop("particle.png", "", handler);
    profileRow->setName("ProfileRow");
    profileRow->setTag(5);
    profileRow->setScale(12.f, 1.178f);
    profileRow->setPosition(at(384.f, 370.f));
    m_pMenu->addChild(profileRow);
    icon("ICN_Profile.png", 50.f, 370.f);
    leftLabel(tr("Setting_Profile"), 30.f, 110.f, 370.f, kRowInk, 2, 340.f);
    if (Sprite* arrow = addSprite("Detail_Arrow.png", 740.f, 370.f, 3)) {
        arrow->setColor(Color3B(166, 166, 166));
        arrow->setScaleY(me_fScaleY);
    }
    // The menu goes in at order 1 while the row texts are at 2, so the row pictures inside the
    // menu do not cover them.
    addChild(m_pMenu, 1);
}

SettingPopUp::~SettingPopUp() { removeAllChildrenWithCleanup(true); }

std::string SettingPopUp::getLanguageString() {
    static const std::pair<const char*, const char*> kNames[] = {
        {"BANGLA", "বাংলা"},      {"ENGLISH", "ENGLISH"}, {"GUJARATI", "ગુજરાતી"}, {"HINDI", "हिंदी"},
        {"KANNADA", "ಕನ್ನಡ"},     {"MALAYALAM", "മലയാളം"}, {"MARATHI", "मराठी"},   {"ODIA", "ଓଡ଼ିଆ"},
        {"TAMIL", "தமிழ்"},      {"TELUGU", "తెలుగు"},   {"BANGLADESH", "বাংলা"}};
    // Whole codes are compared, so "BANGLADESH" passes over the earlier "BANGLA" entry and reaches
    // its own, which holds the same text.
    for (const auto& n : kNames) {
        if (me_Language == n.first) return n.second;
    }
    return "ENGLISH";
}

// Builds the items for the full-width rows. The second argument is ignored;
// getMenuItemForTopButton differs only in the colour and the offset it passes on.
CMenuItemImage* SettingPopUp::getMenuItemForTop(const std::string& picture, const std::string&,
                                                const std::function<void(Ref*)>& callback) {
    return pictureItem(picture, Color3B(227, 227, 227), Vec2(0.f, -9.f), callback);
}

CMenuItemImage* SettingPopUp::getMenuItemForTopButton(const std::string& picture, const std::string&,
                                                      const std::function<void(Ref*)>& callback) {
    return pictureItem(picture, Color3B(82, 191, 177), Vec2::ZERO, callback);
}

// Draws a thin line by squeezing the picture to 1/64 of its height. The second argument is ignored
// and the order is fixed at 4.
void SettingPopUp::CreateDevideLine(const Vec2& point, int) {
    if (Sprite* line = addSprite("particle.png", point.x, point.y, 4)) {
        line->setColor(Color3B(175, 175, 175));
        line->setScale(12.f, 1.f / 64.f);
    }
}

// Flips one entry of kSettings. With sound on, toggle(0) clicks, computes false, reports "off",
// clears the global, stores false and shows "Off.png". It leaves m_bIsButtonPressed alone, so a
// switch can be flipped again and again.
void SettingPopUp::toggle(int setting) {
    const Setting& s = kSettings[setting];
    // The click comes before the flip: switching sound off clicks, on does not.
    clickSound();
    const bool now = !*s.global;
    PlayerController::sharedController()->sendAppSettingsCounter(s.analytics, now ? "on" : "off");
    // Only the notification entry has a platform side to inform; it is recognised by its global's
    // address, not by its index.
    if (s.global == &me_bPushNotification) bridge()->NotificationStatus(now);
    *s.global = now;
    UserDefault::getInstance()->setBoolForKey(s.key, now);
    UserDefault::getInstance()->flush();
    // Both images have to change, or the switch would show the old state while pressed.
    m_pSwitches[setting]->setNormalImage(switchFace(now));
    m_pSwitches[setting]->setSelectedImage(switchFace(now));
}

// The number in each of these four handlers is the entry's index in kSettings, not its tag.
void SettingPopUp::OnSoundButtonPressed(Ref*) { toggle(0); }
void SettingPopUp::OnShakeButtonPressed(Ref*) { toggle(1); }
void SettingPopUp::OnVibrationButtonPressed(Ref*) { toggle(2); }
void SettingPopUp::OnPushButtonPressed(Ref*) { toggle(3); }

// Maps the tag to a result; a sender that is not a node counts as tag 0.
void SettingPopUp::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node != nullptr ? node->getTag() : 0;
    m_ResultName = "None";
    if (tag == 1) {
        m_ResultName = "Close";
    } else if (tag == 4) {
        m_ResultName = "Language";
        PlayerController::sharedController()->sendAppSettingsCounter("language", "");
    } else if (tag == 5) {
        m_ResultName = "Profile";
        PlayerController::sharedController()->sendAppSettingsCounter("profile", "");
    }
    // Only a real result locks the page. An unknown tag reports "None" and later presses are still
    // accepted, while after "Language", for example, a second tap returns at the top.
    if (m_ResultName != "None") m_bIsButtonPressed = true;
    reportWithoutClosing(m_ResultName);
}

void SettingPopUp::SetBannerHide() { hideBannerOnTablet(); }
