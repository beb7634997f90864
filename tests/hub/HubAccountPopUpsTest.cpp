// The hub's account and notice popups as a player meets them: the tiles stay
// dead while a popup slides away, the new-game poll and its feedback form,
// the statistics from the side menu, the saved-game restore, the landing
// popups and the research invitation, each opened on the real hub and
// pressed by touch.
#include <gtest/gtest.h>

#include <set>

#include "base/LanguageNames.h"
#include "engine/base/Transition.h"
#include "engine/ui/EditBox.h"
#include "hub/GamePlayButton.h"
#include "popups/ComingSoon.h"
#include "popups/DLChallengePopUp.h"
#include "popups/DLMultiplayerPopUp.h"
#include "popups/FeedbackPopup.h"
#include "popups/LanguagePopUp.h"
#include "popups/NewGameSelectionPopup.h"
#include "popups/ProfilePopUp.h"
#include "popups/ResearchPopup.h"
#include "popups/SavedGamePopUp.h"
#include "popups/SettingPopUp.h"
#include "popups/StatsPopUp.h"
#include "popups/ZD_MenuPopUp.h"
#include "popups/social/InboxScene.h"
#include "stats/StatsManager.h"
#include "tests/hub/HubTest.h"
#include "tests/support/NodeFinder.h"
#include "tests/support/StoreFile.h"

using namespace engine;

namespace {

// Fixture for popups driven by touch on the real hub. Its helpers tap and then step simulated
// time, so each wait must outlast the slide it covers; a wait that is too short finds no popup or
// the previous one.
class HubAccountPopUpsTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so it has to be asked
        // for again here before the store is touched.
        if (::testing::Test::IsSkipped()) return;
        // Marks the language popup as already shown, so these tests start from a player who has
        // been through it.
        store()->setBoolForKey(LanguagePopUp::kShownOnceKey, true);
    }
    // The 0.7 seconds let the menu finish sliding in, since a tap on a row needs the menu at rest.
    // Callers check the result for null before they use it.
    ZD_MenuPopUp* openSideMenu(GamesVembaLayer* hub) {
        tap(test::worldCenter(hub->getMenuButton()));
        stepSeconds(0.7f);
        return shown<ZD_MenuPopUp>(hub);
    }
    // The tile of a category in the poll.
    static GamePlayButton* pollTile(PopUp* poll, int type) {
        // Looks a tile up by its type and not by its place, because the poll's order is read at
        // run time and is not assumed here. Gives null when no tile has the type.
        for (GamePlayButton* t : test::findAll<GamePlayButton>(poll))
            if (t->getGamePlayType() == type) return t;
        return nullptr;
    }
    // Goes the way a player does: the tap starts the edit, return ends it, and a frame after each
    // lets the box react. The assertion leaves just this helper when it fails; the calling test
    // runs on.
    void type(ui::EditBox* box, const std::string& text) {
        tap(test::worldCenter(box));
        stepFrames(1);
        ASSERT_TRUE(box->isEditing());
        box->typeText(text);
        box->pressReturn();
        stepFrames(1);
    }
};

// While a popup slides out over the grid a tap on a tile does nothing; once
// it is gone the same tap launches the game.
TEST_F(HubAccountPopUpsTest, TilesTakeTapsOnlyOnceAClosingPopupIsGone) {
    // One popup to close over the grid: the variant that makes it reachable, and the popup type
    // the manager must report for it.
    struct Case {
        const char* name;
        int newContent;
        int type;
    };
    const Case cases[] = {{"settings", 0, 18}, {"coming soon", 5, 20}, {"new-game poll", 10, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setVariant("zandri_new_content", c.newContent);
        GamesVembaLayer* hub = showHub();
        PopUp* popup = nullptr;
        const char* closeButton = "CloseButton";
        // Settings is reached through the side menu, so 1.3 seconds cover the menu leaving and the
        // settings arriving. The other two open straight from a tile, 23 for type 20 and 8 for
        // type 64.
        if (c.type == 18) {
            ZD_MenuPopUp* menu = openSideMenu(hub);
            ASSERT_NE(menu, nullptr);
            tapNamed(menu, "SettingsRow");
            stepSeconds(1.3f);
            closeButton = "BackButton";
        } else {
            tapTile(hub, c.type == 20 ? 23 : 8);
            stepSeconds(0.3f);
            if (c.type == 20) closeButton = "BackButton";
        }
        // The popup is asked for again here because in the settings case the menu that was tapped
        // has given way to another popup.
        popup = hub->getPopUpManager()->getPopUp();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(hub->getPopUpManager()->getPopUpType(), c.type);
        tapNamed(popup, closeButton);
        // No time is stepped between the tap and these checks: the result is set and closing has
        // begun at once, while launching stays off until the popup is gone.
        EXPECT_EQ(popup->m_ResultName, "Close");
        EXPECT_TRUE(hub->getPopUpManager()->IsPopUpClosing());
        EXPECT_FALSE(hub->isGameLaunchEnabled());
        // Half-way out: the word-hunt tile under it takes nothing.
        stepSeconds(0.2f);
        // The scene name after this tap shows that it launched nothing, though the popup has gone
        // by the time the checks run. The identical tap that follows must launch, which proves
        // that the place tapped was right all along.
        tapTile(hub, 0);
        EXPECT_EQ(runningName(), "GamesVemba");
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
        EXPECT_TRUE(hub->isGameLaunchEnabled());
        tapTile(hub, 0);
        EXPECT_EQ(runningName(), "MenuScene");
    }
}

// The back key pressed, or the screen tapped beside the side menu, while the
// menu still slides in: the menu does not move off mid-slide, it starts to
// go in the frame it comes to rest, and one press acts however many came (a
// second back press would have asked the player whether to leave the app).
// A press followed by a screen change before the menu rests acts on nothing.
TEST_F(HubAccountPopUpsTest, ABackPressOrATapBesideWhileTheSideMenuSlidesInClosesItOnceItRests) {
    // Four rounds: back key and tap beside, each pressed once and three times. Three presses must
    // end just as one does.
    for (bool beside : {false, true})
    for (int presses : {1, 3}) {
        SCOPED_TRACE(std::string(beside ? "taps beside" : "back presses") + ": " + std::to_string(presses));
        GamesVembaLayer* hub = showHub();
        PopUpManager* popups = hub->getPopUpManager();
        tap(test::worldCenter(hub->getMenuButton()));
        stepSeconds(0.1f);
        ASSERT_EQ(popups->getPopUpType(), 11);
        // IsPopUpAnimation is false while the menu slides in and turns true when it rests. Here
        // false confirms that the presses below land mid-slide.
        ASSERT_FALSE(popups->IsPopUpAnimation());
        for (int i = 0; i < presses; ++i) {
            if (beside) {
                // Right of where the menu comes to rest, over the games' grid.
                tap(Vec2(700.f, 450.f));
            } else {
                backKey();
            }
            stepFrames(2);
        }
        // Steps frame by frame so that the very frame of coming to rest is caught. The limit of 60
        // frames ends the loop if the menu never rests, and the assertion after it then reports
        // that.
        for (int f = 0; f < 60 && !popups->IsPopUpAnimation(); ++f) {
            EXPECT_FALSE(popups->IsPopUpClosing());
            stepFrames(1);
        }
        ASSERT_TRUE(popups->IsPopUpAnimation());
        // Checked without another step: closing has to begin in the same frame in which the menu
        // rests, not a frame later.
        EXPECT_TRUE(popups->IsPopUpClosing());
        stepSeconds(1.f);
        EXPECT_EQ(popups->getPopUp(), nullptr);
        EXPECT_EQ(popups->getPopUpType(), 0);
        EXPECT_EQ(runningName(), "GamesVemba");
        EXPECT_TRUE(hub->isGameLaunchEnabled());
    }
    GamesVembaLayer* hub = showHub();
    PopUpManager* popups = hub->getPopUpManager();
    // The manager is still read after the hub's scene has been replaced, so the test holds its own
    // reference; without it the manager could be destroyed along with the scene. The release at
    // the end balances it.
    popups->retain();
    tap(test::worldCenter(hub->getMenuButton()));
    stepSeconds(0.1f);
    ASSERT_EQ(popups->getPopUpType(), 11);
    backKey();
    stepFrames(1);
    // The one-second transition keeps the old scene alive for a while, so the menu can still come
    // to rest after the change was asked for. That is the moment at which the remembered press
    // must be dropped.
    director()->replaceScene(TransitionSlideInL::create(1.f, Scene::create()));
    for (int f = 0; f < 60 && !popups->IsPopUpAnimation(); ++f) stepFrames(1);
    EXPECT_TRUE(popups->IsPopUpAnimation());
    EXPECT_FALSE(popups->IsPopUpClosing());
    EXPECT_EQ(popups->getPopUpType(), 11);
    // Lets the transition end and the old scene go while the manager is still held.
    stepSeconds(1.f);
    popups->release();
}

TEST_F(HubAccountPopUpsTest, APollChoiceLeadsToTheFeedbackFormWhichSendsNothingTheFormHolds) {
    setVariant("zandri_new_content", 10);
    GamesVembaLayer* hub = showHub();
    tapTile(hub, 8);
    stepSeconds(0.3f);
    auto* poll = shown<NewGameSelectionPopup>(hub);
    ASSERT_NE(poll, nullptr);
    // Each candidate once, in the order of the tiles, top row first.
    const std::string order = poll->getOrderText();
    // Types and places are gathered in the same loop, so index i means the same tile in both
    // vectors.
    std::vector<int> shownTypes;
    std::vector<std::pair<float, float>> places;
    for (GamePlayButton* t : test::findAll<GamePlayButton>(poll)) {
        shownTypes.push_back(t->getGamePlayType());
        const Vec2 p = test::worldCenter(t);
        // World y grows upwards, so storing it negated makes an ascending sort put the top row
        // first.
        places.push_back({-p.y, p.x});
    }
    // Has to stop the test on failure, because the code below indexes exactly six tiles. Together
    // with the set of six different types it also proves that no candidate appears twice.
    ASSERT_EQ(shownTypes.size(), 6u);
    EXPECT_EQ(std::set<int>(shownTypes.begin(), shownTypes.end()), (std::set<int>{20, 21, 22, 23, 24, 27}));
    std::vector<std::size_t> byPlace(6);
    for (std::size_t i = 0; i < 6; ++i) byPlace[i] = i;
    std::sort(byPlace.begin(), byPlace.end(), [&](std::size_t a, std::size_t b) {
        // Tiles whose heights differ by at most 1 count as one row and are ordered from left to
        // right. Heights of 400 and 400.5, for example, are the same row, so x decides.
        return std::abs(places[a].first - places[b].first) > 1.f ? places[a].first < places[b].first
                                                                   : places[a].second < places[b].second;
    });
    std::string expected;
    // Each type is followed by an underscore, the last one too: types 20 and then 24 would give
    // "20_24_".
    for (std::size_t i : byPlace) expected += std::to_string(shownTypes[i]) + "_";
    EXPECT_EQ(order, expected);
    EXPECT_EQ(records("show,new_game_popup," + order + ",", ""), 1) << counters();

    // History: the choice is counted, the poll leaves, and the form follows.
    GamePlayButton* history = pollTile(poll, 20);
    ASSERT_NE(history, nullptr);
    tap(test::worldCenter(history));
    stepFrames(1);
    // A second choice, cricket, made while the poll is already leaving. The counts below show that
    // the first choice stands and this one is not recorded.
    tap(test::worldCenter(pollTile(poll, 24)));
    EXPECT_EQ(records("new_game_popup", ",history,"), 1) << counters();
    EXPECT_EQ(records("new_game_popup", ",cricket,"), 0) << counters();
    stepSeconds(0.6f);
    EXPECT_EQ(records("hide,new_game_popup," + order + ",", ""), 1) << counters();
    EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
    // Between poll and form no popup is up, yet the hub must stay locked, or a tap in this gap
    // could launch a game under the coming form.
    EXPECT_FALSE(hub->isGameLaunchEnabled());
    stepSeconds(0.7f);
    auto* form = shown<FeedbackPopup>(hub);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getCategoryName(), "history");
    EXPECT_EQ(records("show,new_game_feedback,history,", ""), 1) << counters();

    type(form->getNameBox(), "Ravi Kumar");
    // Once the edit has ended the typed name is also the box's placeholder.
    EXPECT_EQ(form->getNameBox()->getPlaceHolder(), "Ravi Kumar");
    // The phone box takes ten characters; a number that is not ten digits
    // keeps the form open and says so.
    type(form->getPhoneBox(), "98765 4321x");
    EXPECT_EQ(form->getPhoneBox()->getText(), "98765 4321");
    // "98765 4321x" has eleven characters, so the x was cut off. What is left fills the box but
    // holds nine digits and a space, which shows that length alone does not make a number valid.
    tapNamed(form, "SubmitButton");
    EXPECT_TRUE(form->getInvalidNote()->isVisible());
    EXPECT_EQ(hub->getPopUpManager()->getPopUp(), form);
    EXPECT_EQ(records("new_game_feedback", "submit"), 0) << counters();
    tap(test::worldCenter(form->getPhoneBox()));
    stepFrames(1);
    // deleteBackward returns false once nothing is left to delete, so the loop empties the box.
    // The box was full at ten characters and would otherwise have no room for the new number.
    while (form->getPhoneBox()->deleteBackward()) {
    }
    form->getPhoneBox()->typeText("9876543210");
    form->getPhoneBox()->pressReturn();
    stepFrames(1);
    tapNamed(form, "SubmitButton");
    // The second tap meets a form that is already closing; the submit must still be counted once.
    tapNamed(form, "SubmitButton");
    EXPECT_FALSE(form->getInvalidNote()->isVisible());
    EXPECT_EQ(form->m_ResultName, "Close");
    EXPECT_EQ(records("new_game_feedback", "submit"), 1) << counters();
    // What the player typed goes nowhere.
    EXPECT_EQ(records("Ravi", ""), 0) << counters();
    EXPECT_EQ(records("9876543210", ""), 0) << counters();
    // The name given in the form must not become the player's profile name either.
    EXPECT_EQ(store()->getStringForKey("PlayerProfileName").find("Ravi"), std::string::npos);
    stepSeconds(1.f);
    EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
    EXPECT_EQ(records("hide,new_game_feedback,history,", ""), 1) << counters();
    EXPECT_TRUE(hub->isGameLaunchEnabled());
}

TEST_F(HubAccountPopUpsTest, ThePollClosedByItsCrossOrTheBackKeyBringsNoForm) {
    setVariant("zandri_new_content", 10);
    for (bool backKeyUsed : {false, true}) {
        SCOPED_TRACE(backKeyUsed);
        // The counts below are meant per round; a hide left over from the first round would spoil
        // the second.
        m_counters.clear();
        StatsController::sharedController()->serializeCounterQueue();
        GamesVembaLayer* hub = showHub();
        tapTile(hub, 8);
        stepSeconds(0.3f);
        auto* poll = shown<NewGameSelectionPopup>(hub);
        ASSERT_NE(poll, nullptr);
        if (backKeyUsed) {
            backKey();
            stepFrames(1);
        } else {
            tapNamed(poll, "CloseButton");
            // A second tap on the cross while the poll is leaving must not add a second record.
            tapNamed(poll, "CloseButton");
        }
        // Longer than the 1.3 seconds in which the form follows a real choice, so a form that was
        // wrongly on its way would be up by now.
        stepSeconds(2.f);
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
        // The cross has a record of its own that the back key does not make, while the hide is
        // recorded once either way.
        EXPECT_EQ(records("new_game_popup", "cross"), backKeyUsed ? 0 : 1) << counters();
        EXPECT_EQ(records("new_game_popup", ",hide,"), 1) << counters();
        EXPECT_EQ(records("new_game_feedback", ""), 0) << counters();
    }
}

TEST_F(HubAccountPopUpsTest, TheSideMenuLeadsToTheStatisticsWhichLeadToTheProfile) {
    me_Language = "ENGLISH";
    store()->setStringForKey("PlayerProfileName", "Abcdefghijklm");
    // The times are picked for their formatting: 59.9 drops its fraction and shows as 59 seconds,
    // 3661 is 1 hour, 1 minute and 1 second, and 216000 is 60 hours exactly. The 3 is the hint
    // count in the last career row.
    StatsManager::getInstance()->UpdateStatsFromSync("ENGLISH", 12, 3, 59.9f, 3661.f, 216000.f);
    StatsManager::getInstance()->UpdateRushStatsFromSync("ENGLISH", 2, 41, 17, 5, 1.f, 125.f, 7322.f);
    GamesVembaLayer* hub = showHub();
    ZD_MenuPopUp* menu = openSideMenu(hub);
    ASSERT_NE(menu, nullptr);
    tapNamed(menu, "StatsRow");
    EXPECT_EQ(menu->m_ResultName, "Stats");
    stepSeconds(1.3f);
    auto* stats = shown<StatsPopUp>(hub);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(args("PostAnalyticsScreen").back()[0], "Stats");
    // The name has 13 characters; the popup shows the first ten and two dots. The stored name must
    // stay whole, as the next check confirms.
    EXPECT_EQ(test::textOf(test::findByName(stats, "PlayerName")), "Abcdefghij..");
    EXPECT_EQ(store()->getStringForKey("PlayerProfileName"), "Abcdefghijklm");
    // Reads the rows anew on each call, so it gives the values of whichever tab is active at that
    // moment.
    auto values = [stats]() {
        std::vector<std::string> out;
        for (Node* n : test::findAllByName(stats->getRowsNode(), "RowValue")) out.push_back(test::textOf(n));
        return out;
    };
    // Hours go on past 60.
    const std::vector<std::string> career = {": 00:00:59", ": 01:01:01", ": 60:00:00", ": 3"};
    // 125 seconds are 2 minutes 5, and 7322 are 2 hours, 2 minutes and 2 seconds. The first count,
    // 2, and the time of 1 second passed in above have no row here.
    const std::vector<std::string> challenge = {": 41", ": 17", ": 00:02:05", ": 02:02:02", ": 5"};
    EXPECT_EQ(values(), career);
    // The active tab does nothing; the other switches, and back again.
    tap(test::worldCenter(stats->getCareerTab()));
    stepFrames(1);
    EXPECT_EQ(values(), career);
    tap(test::worldCenter(stats->getChallengeTab()));
    stepFrames(1);
    EXPECT_EQ(values(), challenge);
    // The strip of the active tab lies in front, at 3 against 1 for the other.
    EXPECT_EQ(stats->getChallengeStrip()->getLocalZOrder(), 3);
    EXPECT_EQ(stats->getCareerStrip()->getLocalZOrder(), 1);
    tap(test::worldCenter(stats->getCareerTab()));
    stepFrames(1);
    EXPECT_EQ(values(), career);
    // Twelve children belong to the four career rows. A higher count after switching there and
    // back would mean that rows of an earlier tab were left behind.
    EXPECT_EQ(stats->getRowsNode()->getChildrenCount(), 12u);

    tapNamed(stats, "AvatarButton");
    // The popup is already closing towards the profile, so this tap must not turn its result into
    // "Close".
    tapNamed(stats, "CloseButton");
    EXPECT_EQ(stats->m_ResultName, "Profile");
    stepSeconds(1.3f);
    EXPECT_NE(shown<ProfilePopUp>(hub), nullptr);
}

// Every row of the side menu that leads somewhere gets there by touch, and
// each popup it leads to leads on as a player would follow it.
TEST_F(HubAccountPopUpsTest, TheSideMenuRowsReachTheirPopupsByTouch) {
    // One tap on the way. An empty next means that the tap leaves no popup open.
    struct Step {
        const char* tap;
        const char* next;  // the popup's name once the tap has been followed
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"settings, then its language row", {{"SettingsRow", "SettingPopUp"}, {"LanguageRow", "LanguagePopUp"}}},
        {"settings, then its profile row", {{"SettingsRow", "SettingPopUp"}, {"ProfileRow", "ProfilePopUp"}}},
        {"the profile header", {{"ProfileHeader", "ProfilePopUp"}}},
        {"statistics, then the name", {{"StatsRow", "StatsPopUp"}, {"NameArea", "ProfilePopUp"}}},
        {"all games", {{"AllGamesRow", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamesVembaLayer* hub = showHub();
        // Held as a plain PopUp because each step replaces it with the popup that the tap led to,
        // and the next tap goes to that one.
        PopUp* popup = openSideMenu(hub);
        ASSERT_NE(popup, nullptr);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.tap);
            tapNamed(popup, s.tap);
            stepSeconds(1.3f);
            popup = hub->getPopUpManager()->getPopUp();
            // The "all games" row ends here: the menu closes and the player is back on the bare
            // grid.
            if (*s.next == '\0') {
                EXPECT_EQ(popup, nullptr);
            } else {
                ASSERT_NE(popup, nullptr);
                EXPECT_EQ(popup->getName(), s.next);
                // The hub under it takes no taps.
                EXPECT_FALSE(hub->isGameLaunchEnabled());
            }
        }
        // Paths that end on an open popup are closed with the back key, so that all cases finish
        // with the same check of a free hub.
        if (popup != nullptr) {
            backKey();
            stepSeconds(1.3f);
        }
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
        EXPECT_TRUE(hub->isGameLaunchEnabled());
    }
}

// The layouts with the rewarded-video button have no inbox button in the top
// bar; the side menu's inbox row is the way in, in every layout.
TEST_F(HubAccountPopUpsTest, TheSideMenuLeadsToTheInboxWhenTheTopBarHasNoInboxButton) {
    for (int variant : {3, 0}) {
        SCOPED_TRACE(variant);
        setVariant("zandri_reward_video_hint", variant);
        GamesVembaLayer* hub = showHub();
        // Variant 3 must have no button and variant 0 must have one, which makes sure the menu row
        // is tried in both kinds of layout.
        EXPECT_EQ(test::findByName(hub, "InboxButton") != nullptr, variant < 2);
        ZD_MenuPopUp* menu = openSideMenu(hub);
        ASSERT_NE(menu, nullptr);
        tapNamed(menu, "InboxRow");
        EXPECT_EQ(menu->m_ResultName, "Inbox");
        stepSeconds(1.f);
        // The inbox is a scene of its own and not a popup, so the running scene is checked instead
        // of the popup manager.
        EXPECT_NE(dynamic_cast<InboxScene*>(director()->getRunningScene()), nullptr);
    }
}

TEST_F(HubAccountPopUpsTest, TheShareOfPuzzlesPlayedHasNoDivisionByALanguageWithoutPuzzles) {
    // PUNJABI at 40 and the empty language name must give a plain 0, where dividing by a puzzle
    // total of zero would give infinity or not-a-number.
    const struct {
        const char* language;
        int next;
        float percent;
    } cases[] = {{"ENGLISH", 171, 10.f}, {"HINDI", 1, 0.f}, {"PUNJABI", 40, 0.f}, {"", 5, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        me_Language = c.language;
        // The lookup may give null for a language without a level variable; then there is nothing
        // to set.
        if (int* level = levelGlobalOfLanguage(c.language)) *level = c.next;
        EXPECT_FLOAT_EQ(StatsPopUp::getLanguagePuzzleCompletePercentage(), c.percent);
    }
    EXPECT_EQ(StatsPopUp::getStringForValue(-4.f), ": 00:00:00");
    // 0.f / 0.f is not-a-number. Turning that into an integer is undefined in C++, so it has to be
    // caught before the time is split into hours, minutes and seconds; it shows as zero, like the
    // negative value.
    EXPECT_EQ(StatsPopUp::getStringForValue(0.f / 0.f), ": 00:00:00");
}

class SavedGameTest : public HubAccountPopUpsTest {
protected:
    // Loads the popup by its type instead of through the menu, so the hub's buttons are switched
    // off by hand first. The later check that launching is enabled again would otherwise prove
    // nothing.
    SavedGamePopUp* open(GamesVembaLayer* hub) {
        hub->setEnableUIButtons(false);
        hub->getPopUpManager()->LoadPopUp(17, 0);
        stepSeconds(0.7f);
        return shown<SavedGamePopUp>(hub);
    }
    // Plays the platform's reply. The cloud text has to be in place before the event is
    // dispatched, because the popup fetches it while handling the event.
    void answer(const std::string& cloud, const char* event = "DataSyncSucceed") {
        bridge->texts["getDataFromCloud"] = cloud;
        dispatch(event);
        stepFrames(1);
    }
    // Finds the statistics record of a language, or null when there is none yet.
    static LanguageStats* record(const std::string& language) {
        for (LanguageStats* r : StatsManager::getInstance()->getStatsObserver()->getLanguageStatsArray())
            if (r->getLanguage() == language) return r;
        return nullptr;
    }
    static RushLanguageStats* rush(const std::string& language) {
        for (RushLanguageStats* r : StatsManager::getInstance()->getStatsObserver()->getRushLanguageStatsArray())
            if (r->getLanguage() == language) return r;
        return nullptr;
    }
};

TEST_F(SavedGameTest, OnlyTheSyncThisPopupStartedIsHeardAndABadDocumentWritesNothing) {
    store()->setIntegerForKey("XPCount", 70);
    // The stored count and the one in memory start out equal, so a restore that writes to just one
    // of them is noticed too.
    me_iXPCount = 70;
    GamesVembaLayer* hub = showHub();
    SavedGamePopUp* popup = open(hub);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(args("PostAnalyticsScreen").back()[0], "SavedGames");
    const std::string good = R"({"Stats":{"XPCount":900}})";
    // No sync asked for yet: a stray answer is not this popup's.
    answer(good);
    // The stray document carries 900 XP; the popup staying open and the XP staying at 70 show that
    // it was ignored.
    EXPECT_EQ(hub->getPopUpManager()->getPopUp(), popup);
    EXPECT_EQ(me_iXPCount, 70);
    tapNamed(popup, "YesButton");
    EXPECT_TRUE(popup->isSyncStarted());
    EXPECT_EQ(bridge->count("ShowCloudData"), 1);
    EXPECT_EQ(popup->m_ResultName, "None");
    tapNamed(popup, "YesButton");
    // The second tap on Yes must not start a second sync.
    EXPECT_EQ(bridge->count("ShowCloudData"), 1);
    // In turn: nothing, blanks, a document cut short, an array, a bare number, an object without
    // Stats, and Stats that is an array or a text. Each must be refused as a whole.
    const char* const bad[] = {"", "   ", "{\"Stats\":", "[1,2]", "42", "{\"Other\":{}}", "{\"Stats\":[1]}",
                               "{\"Stats\":\"x\"}"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        hub = showHub();
        popup = open(hub);
        ASSERT_NE(popup, nullptr);
        tapNamed(popup, "YesButton");
        // Forgets the calls made so far, so that the single toast expected below belongs to this
        // answer.
        bridge->clearCalls();
        // Set to true beforehand so that finding it false afterwards shows that the failure
        // cleared it.
        me_bIsDataSync = true;
        answer(text);
        EXPECT_FALSE(me_bIsDataSync);
        EXPECT_EQ(popup->m_ResultName, "SavedGames");
        ASSERT_EQ(bridge->count("ShowToastMessage"), 1);
        EXPECT_EQ(args("ShowToastMessage")[0][0], LanguageTranslator::getInstance()->getTranslatorStringWithTag("SyncFailed"));
        EXPECT_EQ(me_iXPCount, 70);
        EXPECT_EQ(store()->getIntegerForKey("XPCount"), 70);
        // A second answer finds the popup closed.
        answer(good);
        EXPECT_EQ(me_iXPCount, 70);
        stepSeconds(1.f);
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
        EXPECT_TRUE(hub->isGameLaunchEnabled());
    }
    // After "No" nothing the platform says is heard.
    hub = showHub();
    popup = open(hub);
    ASSERT_NE(popup, nullptr);
    tapNamed(popup, "YesButton");
    // The sync is already under way when the player declines, so both a success and a failure can
    // still arrive. Either would change the result from "Close" if it were heard.
    tapNamed(popup, "NoButton");
    EXPECT_EQ(popup->m_ResultName, "Close");
    answer(good);
    answer("", "DataSyncFailed");
    EXPECT_EQ(popup->m_ResultName, "Close");
    EXPECT_EQ(me_iXPCount, 70);
}

TEST_F(SavedGameTest, ARestoreTakesWhatTheDocumentHasAndNeverTakesProgressAway) {
    me_iXPCount = 500;
    store()->setIntegerForKey("XPCount", 500);
    store()->setIntegerForKey("JackpotsWon", 2);
    store()->setIntegerForKey("TotalPuzzlePlayed", 40);
    // For these flags false means done. The clue tutorial is done here but not in the cloud, the
    // answer tutorial the other way round, and the cloud says nothing of the challenge one.
    store()->setBoolForKey("TUTORIAL_CLUE", false);
    store()->setBoolForKey("TUTORIAL_ANSWER", true);
    store()->setBoolForKey("TUTORIAL_CHALLENGE", true);
    me_iLevelEnglish = 30;
    me_iLevelTamil = 4;
    StatsManager::getInstance()->UpdateStatsFromSync("ENGLISH", 30, 6, 20.f, 80.f, 900.f);
    StatsManager::getInstance()->UpdateStatsFromSync("TAMIL", 4, 1, 30.f, 40.f, 100.f);
    StatsManager::getInstance()->UpdateRushStatsFromSync("ENGLISH", 3, 50, 30, 2, 5.f, 60.f, 200.f);
    GamesVembaLayer* hub = showHub();
    SavedGamePopUp* popup = open(hub);
    ASSERT_NE(popup, nullptr);
    tapNamed(popup, "YesButton");
    // A cloud copy older than this device in ENGLISH and the XP, newer in
    // TAMIL and the jackpots; values of the wrong kind or out of range;
    // HINDI and the challenge record of TAMIL absent; text after the value.
    answer(R"({"Stats":{
        "LanguageStats":{
            "ENGLISH":{"PuzzleCount":12,"HintsUsed":2,"ShortestTime":15.5,"LongestTime":60,"TotalTime":400},
            "TAMIL":{"PuzzleCount":95,"HintsUsed":-7,"ShortestTime":"fast","LongestTime":1e300,"TotalTime":1500.25},
            "PUNJABI":{"PuzzleCount":300}},
        "RushLanguageStats":{"ENGLISH":{"SessionCount":9,"BestScore":"lots","WordCount":45}},
        "XPCount":120,"JackpotsWon":9,"MiniRollCount":3.5,"TotalPuzzlePlayed":99999999999,
        "TutorialClue":true,"TutorialAnswer":false}} trailing)");
    EXPECT_TRUE(me_bIsDataSync);
    EXPECT_EQ(popup->m_ResultName, "SavedGames");
    // ENGLISH: the local progress stays; only the better shortest time comes.
    ASSERT_NE(record("ENGLISH"), nullptr);
    // The local 30 beats the cloud's 12. Counts and longest or total times keep the larger value,
    // while the shortest time keeps the smaller: 15.5 from the cloud against 20 here.
    EXPECT_EQ(me_iLevelEnglish, 30);
    EXPECT_EQ(record("ENGLISH")->getHintUsed(), 6);
    EXPECT_FLOAT_EQ(record("ENGLISH")->getShortestTime(), 15.5f);
    EXPECT_FLOAT_EQ(record("ENGLISH")->getLongestTime(), 80.f);
    EXPECT_FLOAT_EQ(record("ENGLISH")->getTotalTime(), 900.f);
    // TAMIL: the cloud is ahead; the text and the negative count are passed
    // over, the huge time is capped.
    EXPECT_EQ(me_iLevelTamil, 95);
    // The cloud's 95 beats the local 4 and must reach the store as well as the variable.
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_TAMIL"), 95);
    // Each field is judged by itself: the negative hint count and the text for the shortest time
    // leave the local 1 and 30 in place, while the total of 1500.25 beside them is still taken.
    EXPECT_EQ(record("TAMIL")->getHintUsed(), 1);
    EXPECT_FLOAT_EQ(record("TAMIL")->getShortestTime(), 30.f);
    // The limit of 3.6e8 seconds is 100000 hours; the document asks for 1e300, which does not even
    // fit a float.
    EXPECT_LE(record("TAMIL")->getLongestTime(), 3.6e8f);
    EXPECT_FLOAT_EQ(record("TAMIL")->getTotalTime(), 1500.25f);
    // The challenge record: the count that is a text keeps the local one.
    EXPECT_EQ(rush("ENGLISH")->getSessionCount(), 9);
    // "lots" is no number, so the local 50 stays, while the sessions rise from 3 to 9 and the
    // words from 30 to 45.
    EXPECT_EQ(rush("ENGLISH")->getBestScore(), 50);
    EXPECT_EQ(rush("ENGLISH")->getWordCount(), 45);
    // The counters.
    EXPECT_EQ(me_iXPCount, 500);
    EXPECT_EQ(test::committedText("XPCount"), "500");
    EXPECT_EQ(me_iJackpotsWon, 9);
    EXPECT_EQ(test::committedText("JackpotsWon"), "9");
    // 99999999999 does not fit a 32-bit integer and becomes the largest one instead of wrapping
    // round to some other value.
    EXPECT_EQ(me_iTotalPuzzlePlayed, 2147483647);
    // A tutorial done here stays done; one done there is done here too.
    EXPECT_FALSE(me_bTutorialClue);
    // Done on either side means done, so the two flags combine like a logical and. The challenge
    // flag, absent from the document, keeps its local true.
    EXPECT_FALSE(me_bTutorialAnswer);
    EXPECT_TRUE(me_bTutorialChallenge);
    EXPECT_EQ(test::committedText("TUTORIAL_COMPLTE"), "1");
    stepSeconds(1.f);
    EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
    EXPECT_TRUE(hub->isGameLaunchEnabled());
}

TEST_F(HubAccountPopUpsTest, ALandingPopupClosesOnceFromItsButtonOnTheHub) {
    struct Case {
        int type;
        const char* title;
        // Whether this landing records its show and hide; Multiplayer must leave no such record.
        bool stats;
        Color3B body;
    };
    const Case cases[] = {{26, "Challenge", true, Color3B(1, 2, 3)}, {27, "Multiplayer", false, Color3B(87, 100, 121)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        m_counters.clear();
        StatsController::sharedController()->serializeCounterQueue();
        GamesVembaLayer* hub = showHub();
        // The Challenge landing follows the current game's colours.
        me_colorPopup = Color3B(1, 2, 3);
        // The popup colour is set after showHub and before the landing is loaded, so the landing
        // is built with it. It is set for Multiplayer too, whose own 87, 100, 121 shows that it
        // does not follow the game.
        hub->setEnableUIButtons(false);
        hub->getPopUpManager()->LoadPopUp(c.type, 0);
        stepSeconds(0.7f);
        PopUp* landing = hub->getPopUpManager()->getPopUp();
        ASSERT_NE(landing, nullptr);
        EXPECT_EQ(test::textOf(test::findByName(landing, "Title")),
                  LanguageTranslator::getInstance()->getTranslatorStringWithTag(c.title));
        EXPECT_EQ(test::findByName(landing, "Body")->getColor(), c.body);
        EXPECT_EQ(records("daily_challenge_popup", ",show,"), c.stats ? 1 : 0) << counters();
        tapNamed(landing, "TryNowButton");
        // The second tap comes while the landing is closing; the single hide counted below shows
        // that it closed once.
        tapNamed(landing, "TryNowButton");
        EXPECT_EQ(landing->m_ResultName, "MainMenu");
        stepSeconds(1.f);
        // There is no menu to go to on the hub: the landing just goes.
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
        EXPECT_TRUE(hub->isGameLaunchEnabled());
        EXPECT_EQ(records("daily_challenge_popup", ",hide,"), c.stats ? 1 : 0) << counters();
    }
}

TEST_F(HubAccountPopUpsTest, TheResearchFormTakesOnlyTenDigitsAndCountsNothingTyped) {
    // Besides the good number: one digit short, ten characters with a plus sign, ten with a space,
    // and a box left empty.
    const struct {
        const char* phone;
        bool valid;
    } numbers[] = {{"9876543210", true}, {"987654321", false}, {"+987654321", false}, {"98765 4321", false},
                   {"", false}};
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.phone);
        m_counters.clear();
        StatsController::sharedController()->serializeCounterQueue();
        // Submitting and declining both set this flag, so it is cleared before each round to make
        // the checks below tell something.
        UserConfiguration::getInstance()->setResearchPopupDisplayed(false);
        GamesVembaLayer* hub = showHub();
        hub->setEnableUIButtons(false);
        hub->getPopUpManager()->LoadPopUp(62, 0);
        stepSeconds(0.7f);
        auto* form = shown<ResearchPopup>(hub);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(records("research_popup", ",show,"), 1) << counters();
        type(form->getNameBox(), "Asha");
        // Ending the name's edit leaves the note alone.
        EXPECT_FALSE(form->getInvalidNote()->isVisible());
        if (*n.phone != '\0') type(form->getPhoneBox(), n.phone);
        // A bad number is pointed out as soon as its edit ends. The empty case never edits the
        // phone box, so there the note must wait for the submit.
        EXPECT_EQ(form->getInvalidNote()->isVisible(), *n.phone != '\0' && !n.valid);
        tapNamed(form, "SubmitButton");
        // With a valid number the second tap finds the form closing and adds no count; with a bad
        // one the form is still open and refuses again.
        tapNamed(form, "SubmitButton");
        EXPECT_EQ(form->getInvalidNote()->isVisible(), !n.valid);
        EXPECT_EQ(records("research_popup", "submit"), n.valid ? 1 : 0) << counters();
        EXPECT_EQ(UserConfiguration::getInstance()->isResearchPopupDisplayed(), n.valid);
        EXPECT_EQ(records("Asha", ""), 0) << counters();
        // These nine digits are also the start of the valid number, so one search covers both.
        EXPECT_EQ(records("987654321", ""), 0) << counters();
        if (!n.valid) {
            // A refused form is still open, and this button is the way out. It marks the
            // invitation as displayed just as a valid submit does, and both ways end in "Close"
            // with one hide.
            tapNamed(form, "NotNowButton");
            EXPECT_EQ(records("research_popup", "not_now"), 1) << counters();
            EXPECT_TRUE(UserConfiguration::getInstance()->isResearchPopupDisplayed());
        }
        EXPECT_EQ(form->m_ResultName, "Close");
        stepSeconds(1.f);
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
        EXPECT_EQ(records("research_popup", ",hide,"), 1) << counters();
    }
}

}  // namespace
