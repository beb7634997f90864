// The hub's own menus as a player uses them: the side menu, the settings
// page and its switches, the profile editor, the language choice reached
// from settings, the credits and the rating prompt, each opened on the real
// hub and pressed by touch.
#include <gtest/gtest.h>

#include "common/AdsPrioritywrapper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/EditBox.h"
#include "popups/CreditsPopUp.h"
#include "popups/LanguagePopUp.h"
#include "popups/ProfilePopUp.h"
#include "popups/SettingPopUp.h"
#include "popups/ZD_MenuPopUp.h"
#include "popups/ZD_ReviewPopUp.h"
#include "tests/hub/HubTest.h"
#include "tests/support/NodeFinder.h"
#include "tests/support/StoreFile.h"

using namespace engine;

namespace {

// Opens the hub's own menus by touch and checks what they leave behind: globals, stored keys,
// calls to the Java side and the popup that follows. The helpers openSettings and openSideMenu
// bring up the first page, a tap on a row sets m_ResultName, and stepSeconds then lets the page
// slide out and its successor slide in. Values that must survive a restart are read with
// committedText, others through store(). Globals and stored keys have to be set before the page
// that reads them is opened. SetUp returns early when the base fixture has skipped the test,
// because a skip there ends only the base SetUp and this one would go on to use the store.
class HubSettingsTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        if (::testing::Test::IsSkipped()) return;
        store()->setBoolForKey(LanguagePopUp::kShownOnceKey, true);
    }
    // Adds one for each logged playEffect of the button sound. The log runs on until clearLog, so
    // a caller clears it just before the taps it wants counted.
    int clicks() const {
        int n = 0;
        for (const auto& e : AudioEngine::getInstance()->getLog()) {
            n += e.call == "playEffect" && e.file == "Sound/sfx_button_click.mp3";
        }
        return n;
    }
};

// Each setting is tapped three times, by switch, row and switch, so it ends opposite to its start.
// Sound, vibration and notification go from off to on and shake from on to off, which gives the 1,
// 0, 1, 1 read from disk at the end.
TEST_F(HubSettingsTest, EachSwitchFlipsOnceFromRowOrSwitchAndIsWhatTheNextLaunchReads) {
    struct Case {
        const char* name;
        bool* global;
        const char* key;
        const char* analytics;
    };
    // The order matters twice: a case's index is also the number passed to getSwitch, and Sound
    // must come first because its final state decides how many clicks the later cases hear.
    const Case cases[] = {{"Sound", &me_bSound, "Sound", "sound"},
                          {"Shake", &me_bShake, "Shake", "shake"},
                          {"Vibration", &me_bVibration, "Vibration", "vibration"},
                          {"Notification", &me_bPushNotification, "PushNotification", "notification"}};
    // Fixed starting states, set before the page is opened, so that the expected values do not
    // depend on what an earlier test left in the globals.
    me_bSound = false;
    me_bShake = true;
    me_bVibration = false;
    me_bPushNotification = false;
    GamesVembaLayer* hub = showHub();
    SettingPopUp* page = openSettings(hub);
    ASSERT_NE(page, nullptr);
    // Opening tells the Java side the stored choice again, off included.
    ASSERT_EQ(args("NotificationStatus").size(), 1u);
    EXPECT_EQ(args("NotificationStatus")[0][0], "false");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool before = *c.global;
        // Drops the click of the previous case's third tap, which falls after that case's count.
        AudioEngine::getInstance()->clearLog();
        // The switch and then the row: two flips, back where it was.
        tapNamed(page, std::string(c.name) + "Switch");
        EXPECT_EQ(*c.global, !before);
        EXPECT_EQ(test::committedText(c.key), !before ? "1" : "0");
        tapNamed(page, std::string(c.name) + "Row");
        EXPECT_EQ(*c.global, before);
        EXPECT_EQ(test::committedText(c.key), before ? "1" : "0");
        // Checked after two taps, so there is exactly one record for each direction. The third tap
        // below adds another, but no later case searches for this setting's word.
        EXPECT_EQ(records(c.analytics, !before ? ",on" : ",off"), 1) << counters();
        EXPECT_EQ(records(c.analytics, before ? ",on" : ",off"), 1) << counters();
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), page);
        // The click comes before the flip: only sound switched off clicks.
        if (c.global == &me_bSound) {
            // Sound starts off, so the first tap is silent and turns it on; the second clicks and
            // turns it off, one click in all.
            EXPECT_EQ(clicks(), 0 + 0 + 1);
        } else {
            // The third tap of the Sound case left sound on, so both taps click here.
            EXPECT_EQ(clicks(), me_bSound ? 2 : 0);
        }
        // The switch shows the state of the setting.
        tapNamed(page, std::string(c.name) + "Switch");
        // The offset of c within cases is the index of its switch. This works because the loop
        // takes each case by reference; a copy would have an address outside the array.
        auto* face = dynamic_cast<Sprite*>(page->getSwitch(static_cast<int>(&c - cases))->getNormalImage());
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->getResourceName(), *c.global ? "On.png" : "Off.png");
    }
    // Notifications went to the Java side with each flip.
    const auto status = args("NotificationStatus");
    // One call from opening the page and three from the taps: false, then true, false, true.
    ASSERT_EQ(status.size(), 4u);
    EXPECT_EQ(status[1][0], "true");
    EXPECT_EQ(status[2][0], "false");
    EXPECT_EQ(status[3][0], "true");
    // What a new process reads at launch.
    EXPECT_EQ(test::committedText("Sound"), "1");
    EXPECT_EQ(test::committedText("Shake"), "0");
    EXPECT_EQ(test::committedText("Vibration"), "1");
    EXPECT_EQ(test::committedText("PushNotification"), "1");
}

TEST_F(HubSettingsTest, BackArrowClosesOnceAndSwitchesDoNothingWhileThePageSlidesOut) {
    GamesVembaLayer* hub = showHub();
    SettingPopUp* page = openSettings(hub);
    ASSERT_NE(page, nullptr);
    // A language the page has no name for is reported as ENGLISH. The page is already built, so
    // this changes only what getLanguageString returns now.
    me_Language = "PUNJABI";
    EXPECT_EQ(SettingPopUp::getLanguageString(), "ENGLISH");
    const bool shake = me_bShake;
    tapNamed(page, "BackButton");
    EXPECT_EQ(page->m_ResultName, "Close");
    // The page is still sliding out and its rows are still in the scene. A row that took this tap
    // would replace "Close" with its own result and lead to another popup.
    tapNamed(page, "ProfileRow");
    tapNamed(page, "ShakeSwitch");
    EXPECT_EQ(page->m_ResultName, "Close");
    EXPECT_EQ(me_bShake, shake);
    stepSeconds(1.5f);
    EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
    EXPECT_TRUE(hub->isGameLaunchEnabled());
}

// The choice passes through two popups: the language row closes the settings page, and the
// language popup opens in its place. The same hub is kept throughout, so its label must change in
// place rather than by being built again.
TEST_F(HubSettingsTest, SettingsLeadToTheLanguageChoiceWhichRelabelsTheHub) {
    me_Language = "MALAYALAM";
    store()->setStringForKey("Language", "MALAYALAM");
    GamesVembaLayer* hub = showHub();
    SettingPopUp* page = openSettings(hub);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(test::textOf(test::findByName(page, "CurrentLanguage")), "മലയാളം");
    tapNamed(page, "LanguageRow");
    EXPECT_EQ(records("language", "settings"), 0) << counters();
    EXPECT_NE(counters().find("language"), std::string::npos);
    // Long enough for the settings page to leave and the language popup to arrive; shown is asked
    // for the new type only after that.
    stepSeconds(1.3f);
    LanguagePopUp* languages = shown<LanguagePopUp>(hub);
    ASSERT_NE(languages, nullptr);
    tapNamed(languages, "Language_TAMIL");
    stepSeconds(1.3f);
    EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
    EXPECT_EQ(store()->getStringForKey("Language"), "TAMIL");
    EXPECT_EQ(hub->getLanguageLabel()->getString(), "மொழி");
    EXPECT_TRUE(hub->isGameLaunchEnabled());
}

// Three rows act while the menu stays open, and the header closes it in favour of the profile.
// Opening the menu with an empty stored name and avatar also writes the defaults, Guest and
// Avatar1.png, back to the store.
TEST_F(HubSettingsTest, SideMenuRowsActInPlaceAndTheHeaderLeadsToTheProfile) {
    store()->setStringForKey("PlayerProfileName", "");
    store()->setStringForKey("playerAvatarName", "");
    me_bIsRated = false;
    GamesVembaLayer* hub = showHub();
    ZD_MenuPopUp* menu = openSideMenu(hub);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getNameLabel()->getString(), "Guest");
    EXPECT_EQ(store()->getStringForKey("PlayerProfileName"), "Guest");
    EXPECT_EQ(store()->getStringForKey("playerAvatarName"), "Avatar1.png");
    EXPECT_TRUE(menu->getRow(0)->isSelected());
    struct Case {
        const char* row;
        int selected;
        const char* call;
        const char* url;
    };
    const Case cases[] = {{"AboutUsRow", 1, "OpenUrl", ZD_MenuPopUp::kAboutUrl},
                          {"RateUsRow", 2, "OpenInStore", ""},
                          {"PrivacyRow", 3, "OpenUrl", ZD_MenuPopUp::kPrivacyUrl}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        bridge->clearCalls();
        tapNamed(menu, c.row);
        ASSERT_EQ(bridge->count(c.call), 1);
        // An empty url marks a call whose argument is not checked, as for OpenInStore.
        if (*c.url != '\0') {
            EXPECT_EQ(args(c.call)[0][0], c.url);
        }
        // Selection moves with the tap: exactly one of the four rows may be lit, so the row lit
        // before has to go dark.
        for (int r = 0; r < 4; ++r) EXPECT_EQ(menu->getRow(r)->isSelected(), r == c.selected) << r;
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), menu);
    }
    EXPECT_TRUE(me_bIsRated);
    EXPECT_EQ(test::committedText("RateApp"), "1");
    tapNamed(menu, "ProfileHeader");
    // The header has already decided the result, so this row must not turn "Profile" into
    // settings.
    tapNamed(menu, "SettingsRow");
    EXPECT_EQ(menu->m_ResultName, "Profile");
    stepSeconds(1.3f);
    EXPECT_NE(shown<ProfilePopUp>(hub), nullptr);
}

// The side menu and the settings page keep their own size on the hub: the
// menu rests 64 points left of the centre with its panel's right edge at
// 548, the settings page at the centre; neither is stretched by the 1.05 of
// the other popups.
TEST_F(HubSettingsTest, TheSideMenuAndTheSettingsPageKeepTheirOwnSize) {
    // A screen scale other than 1, set before the hub is built, makes it visible if the menu or
    // the page were scaled with the screen.
    me_fScaleY = 0.9f;
    GamesVembaLayer* hub = showHub();
    ZD_MenuPopUp* menu = openSideMenu(hub);
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(menu->getScaleY(), 1.f);
    EXPECT_NEAR(menu->getPositionX(), 320.f, 0.01f);
    Node* panel = test::findByName(menu, "Panel");
    ASSERT_NE(panel, nullptr);
    const Rect box = panel->getBoundingBox();
    // The panel's box is in the coordinates of its parent, so converting through the menu holds as
    // long as the panel is the menu's direct child.
    EXPECT_NEAR(menu->convertToWorldSpace(Vec2(box.getMaxX(), 0.f)).x, 548.f, 0.01f);
    tapNamed(menu, "SettingsRow");
    stepSeconds(1.3f);
    SettingPopUp* page = shown<SettingPopUp>(hub);
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(page->getScaleY(), 1.f);
    EXPECT_NEAR(page->getPositionX(), 384.f, 0.01f);
}

// The limit is 10 bytes and the cut never splits a character. "ABCDEFGHIअ" has 9 + 3 = 12 bytes,
// and byte 10 lies inside the last character, so 9 are kept before the two dots. One hub serves
// all the names, so each opening of the menu must read the stored name afresh.
TEST_F(HubSettingsTest, SideMenuCutsALongNameAtACharacterAndATouchOutsideClosesIt) {
    const std::pair<const char*, const char*> names[] = {
        {"Abcdefghij", "Abcdefghij"},           // 10 bytes: whole
        {"Abcdefghijk", "Abcdefghij.."},        // 11 bytes
        {"ABCDEFGHIअ", "ABCDEFGHI.."},          // the 10th byte is inside a character
        {"राजकुमार", "राज.."}};                   // 3-byte characters: 9 bytes kept
    GamesVembaLayer* hub = showHub();
    for (const auto& n : names) {
        SCOPED_TRACE(n.first);
        store()->setStringForKey("PlayerProfileName", n.first);
        ZD_MenuPopUp* menu = openSideMenu(hub);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getNameLabel()->getString(), n.second);
        EXPECT_EQ(me_ProfileName, n.second);
        // The full name stays in the store.
        EXPECT_EQ(store()->getStringForKey("PlayerProfileName"), n.first);
        // x = 740 is on the 768 wide view but right of the panel, whose edge rests at 548.
        tap(Vec2(740.f, 500.f));
        stepSeconds(1.3f);
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
        EXPECT_TRUE(hub->isGameLaunchEnabled());
    }
}

// Nothing waits for the close button: each edit of the name and each picked avatar is on disk
// after the next frame. That is why a single frame is stepped before each read of the committed
// value.
TEST_F(HubSettingsTest, ProfileStoresTheTypedNameAndThePickedAvatarAsTheyChange) {
    store()->setStringForKey("PlayerProfileName", "Ravi");
    store()->setStringForKey("playerAvatarName", "Avatar12.png");
    GamesVembaLayer* hub = showHub();
    ZD_MenuPopUp* menu = openSideMenu(hub);
    ASSERT_NE(menu, nullptr);
    tapNamed(menu, "ProfileHeader");
    stepSeconds(1.3f);
    ProfilePopUp* profile = shown<ProfilePopUp>(hub);
    ASSERT_NE(profile, nullptr);
    // An avatar's button has its number as tag, and its child tagged 2 is the border, green on the
    // picked avatar alone.
    auto border = [profile](int n) { return profile->getAvatarMenu()->getChildByTag(n)->getChildByTag(2)->getColor(); };
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(border(n) == Color3B::GREEN, n == 12) << n;

    ui::EditBox* box = profile->getNameBox();
    tap(test::worldCenter(box));
    stepFrames(1);
    ASSERT_TRUE(box->isEditing());
    // The box opens with no text of its own: typing gives "Mi" on disk, not "RaviMi".
    EXPECT_EQ(box->typeText("Mi"), 2);
    // Each change is flushed: committed with the frame.
    stepFrames(1);
    EXPECT_EQ(test::committedText("PlayerProfileName"), "Mi");
    box->deleteBackward();
    stepFrames(1);
    EXPECT_EQ(test::committedText("PlayerProfileName"), "M");
    box->deleteBackward();
    stepFrames(1);
    // An empty box keeps the name the popup opened with.
    EXPECT_EQ(test::committedText("PlayerProfileName"), "Ravi");
    // 17 characters fit, the 18th is refused; a Devanagari name counts
    // characters, not bytes.
    EXPECT_EQ(box->typeText("सुनीता देवी कुमारी शर्मा"), 17);
    // The third word is cut short: 6 characters, a space, 4 and a space make 12, and 5 of its 6
    // complete the 17. Vowel signs count as characters of their own, and the text takes 47 bytes
    // (15 x 3 + 2), so a limit in bytes would have stopped much earlier.
    box->pressReturn();
    stepFrames(1);
    const std::string typed = box->getText();
    EXPECT_EQ(ui::EditBox::codePointCount(typed), 17);
    EXPECT_EQ(test::committedText("PlayerProfileName"), typed);

    // Third of the second row: avatar 7, flushed at once.
    tap(test::worldCenter(profile->getAvatarMenu()->getChildByTag(7)));
    stepFrames(1);
    EXPECT_EQ(test::committedText("playerAvatarName"), "Avatar7.png");
    EXPECT_EQ(profile->getDiscAvatar()->getResourceName(), "Avatar7.png");
    // Picking 7 must also take the green from 12, so all twelve borders are looked at again.
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(border(n) == Color3B::GREEN, n == 7) << n;

    tap(test::worldCenter(profile->getCloseButton()));
    tap(test::worldCenter(profile->getCloseButton()));
    EXPECT_EQ(profile->m_ResultName, "Close");
    stepSeconds(1.3f);
    EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
    // The hub keeps the full name and shows the cut one.
    EXPECT_EQ(hub->getFullProfileName(), typed);
    // The expected text comes from shortProfileName itself, so this checks that the hub was told
    // of the new name; the cutting rule has its own test above.
    EXPECT_EQ(me_ProfileName, GamesVembaLayer::shortProfileName(typed));
}

// Links hand an address to the Java side and leave the popup up; the close button alone ends it,
// and its second tap must change nothing.
TEST_F(HubSettingsTest, CreditsLinksStayOpenAndTheCloseButtonClosesOnce) {
    bridge->texts["getUpdateVersion"] = "2.4.1";
    store()->setStringForKey("Language", "TAMIL");
    GamesVembaLayer* hub = showHub();
    hub->LoadOtherPopUp(nullptr, "Credits");
    stepSeconds(0.7f);
    CreditsPopUp* credits = shown<CreditsPopUp>(hub);
    ASSERT_NE(credits, nullptr);
    // Takes the last screen posted, since other screens may have been posted before the popup
    // opened.
    EXPECT_EQ(args("PostAnalyticsScreen").back()[0], "Credits");
    EXPECT_FLOAT_EQ(test::findByName(credits, "Title")->getPositionX(), 30.f);
    // Only the end of the line is searched, so the translated word in front of the version may
    // change freely.
    EXPECT_NE(test::textOf(test::findByName(credits, "Version")).find(" : 2.4.1"), std::string::npos);
    // Caption and address stand side by side without overlapping.
    EXPECT_LE(test::findByName(credits, "MailCaption")->getBoundingBox().getMaxX(),
              test::findByName(credits, "MailLink")->getBoundingBox().getMinX() + 0.5f);
    tapNamed(credits, "MailLink");
    tapNamed(credits, "PrivacyLink");
    const auto urls = args("OpenUrl");
    // An assert rather than an expect, because the next lines index both entries; they stand in
    // the order of the taps.
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0][0], std::string("mailto:") + CreditsPopUp::kMailAddress);
    EXPECT_EQ(urls[1][0], CreditsPopUp::kPrivacyUrl);
    EXPECT_EQ(hub->getPopUpManager()->getPopUp(), credits);
    tap(test::worldCenter(credits->getCloseButton()));
    tap(test::worldCenter(credits->getCloseButton()));
    EXPECT_EQ(credits->m_ResultName, "Close");
    stepSeconds(1.3f);
    EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
    EXPECT_TRUE(hub->isGameLaunchEnabled());
}

// Walks each path through the prompt. An earlier yes, kept in ON_YES_SECOND_STAGE, changes what
// follows: thanks then writes ONNO_THANKS_FROM_LAST instead of ON_NO_SECOND_STAGE, and "not
// really" writes a flag where a first-time refusal writes none.
TEST_F(HubSettingsTest, EveryAnswerOfTheRatingPromptStoresItsFlagAndClosesOnce) {
    struct Case {
        const char* name;
        bool saidYesBefore;
        std::vector<const char*> taps;
        const char* flag;  // the flag written, or null
        std::vector<const char*> words;
        bool store;
    };
    const Case cases[] = {
        {"not really, first time", false, {"NotReallyButton"}, nullptr, {"NotReally"}, false},
        {"not really, after a yes", true, {"NotReallyButton"}, "ON_NOTREALLY_SECOND_STAGE", {"NotReally"}, false},
        {"yes then thanks", false, {"YesButton", "ThanksButton"}, "ON_NO_SECOND_STAGE", {"No"}, false},
        {"yes then rate", false, {"YesButton", "RateButton"}, "ON_YES_SECOND_STAGE", {"Rated"}, true},
        // The returning face reports only the answer the player gives:
        // "Rated" only for the store button.
        {"again: thanks", true, {"YesButton", "ThanksButton"}, "ONNO_THANKS_FROM_LAST", {"NoThanks"}, false},
        {"again: rate", true, {"YesButton", "RateButton"}, "ONNO_THANKS_FROM_LAST", {"Rated"}, true},
        {"again: rated already", true, {"YesButton", "RatedAlreadyButton"}, "DONT_REMIND_REVIEW", {"DontRemind"},
         false},
    };
    GamesVembaLayer* hub = showHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All five flags are cleared because each case leaves its own behind in the shared store.
        // The earlier yes is set after this loop, since its key is among those cleared.
        for (const char* k : {"ON_YES_SECOND_STAGE", "ON_NO_SECOND_STAGE", "ON_NOTREALLY_SECOND_STAGE",
                              "ONNO_THANKS_FROM_LAST", "DONT_REMIND_REVIEW"}) {
            store()->setBoolForKey(k, false);
        }
        store()->setBoolForKey("ON_YES_SECOND_STAGE", c.saidYesBefore);
        bridge->clearCalls();
        // Loaded only once the flags are in place, as the stored yes decides which face the prompt
        // shows.
        hub->getPopUpManager()->LoadPopUp(47, 0);
        stepSeconds(0.7f);
        ZD_ReviewPopUp* prompt = shown<ZD_ReviewPopUp>(hub);
        ASSERT_NE(prompt, nullptr);
        // Keeps only events whose first value is "Rateus", so other events posted to the same call
        // do not disturb the count. It reads the bridge anew each time, and clearCalls above
        // limits it to this case.
        auto rateEvents = [this] {
            std::vector<std::vector<std::string>> events;
            for (const auto& e : args("PostFirBaseAnalyticsEvents")) {
                if (e[0] == "Rateus") events.push_back(e);
            }
            return events;
        };
        for (const char* t : c.taps) {
            // A second stage on screen is not yet an answer: nothing is posted.
            if (std::string(t) != "YesButton") {
                EXPECT_TRUE(rateEvents().empty());
            }
            tapNamed(prompt, t);
        }
        // Every answer sets the flag, so a second tap of a store button
        // cannot open the store again (the slide-out also takes no taps).
        EXPECT_EQ(prompt->m_ResultName, "Close");
        EXPECT_TRUE(prompt->m_bIsButtonPressed);
        if (std::string(c.taps.back()) != "NotReallyButton") {
            // Only the returning face moves the message up.
            EXPECT_FLOAT_EQ(prompt->getMessage()->getPositionY() + 512.f, c.saidYesBefore ? 600.f : 570.f);
        }
        if (c.flag != nullptr) {
            EXPECT_EQ(test::committedText(c.flag), "1");
        }
        // Read in every case: it must be true after the second one only, so a first-time "not
        // really" may not set it.
        EXPECT_EQ(store()->getBoolForKey("ON_NOTREALLY_SECOND_STAGE"),
                  c.flag != nullptr && std::string(c.flag) == "ON_NOTREALLY_SECOND_STAGE");
        const std::vector<std::vector<std::string>> events = rateEvents();
        ASSERT_EQ(events.size(), c.words.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i][0], "Rateus");
            EXPECT_EQ(events[i][1], "Ratepopup");
            EXPECT_EQ(events[i][2], c.words[i]);
        }
        // Two of the seven cases open the store, both by RateButton; saying it was rated already
        // opens nothing.
        EXPECT_EQ(bridge->count("OpenInStore"), c.store ? 1 : 0);
        // The slide-out must finish here, because the next case loads its prompt on the same hub.
        stepSeconds(1.3f);
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
    }
}

}  // namespace
