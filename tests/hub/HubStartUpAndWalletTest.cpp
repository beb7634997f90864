// The hub's start-up popups, the first-run hold, the remote-value tests, the
// wallet cards, the watch-video button and its gift box, and the share
// strip: as the player and the stores see them.
#include "engine/2d/Label.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/widgets/SkeletonAnimation.h"
#include "tests/hub/HubTest.h"

using namespace engine;

namespace {

// The fixture adds nothing to HubTest. It only gives the start-up tests a suite name of their own,
// apart from the wallet tests that share the same set-up.
class HubStartUpTest : public HubTest {};

// The limit counts bytes, not characters. A name of up to 10 bytes is shown whole, and a longer
// one is cut at the last character that ends within 10 bytes and gets "..".
TEST_F(HubStartUpTest, ProfileNamesAreCutAtACharacterBoundary) {
    struct Case {
        std::string stored, shown;
    };
    // ABCDEFGHIJ is exactly 10 bytes and stays, while an eleventh letter costs that letter and
    // adds the dots. In the last row nine letters plus a three-byte character make 12 bytes, so
    // the whole character goes and nine letters remain.
    const Case cases[] = {{"", ""},
                          {"Asha", "Asha"},
                          {"ABCDEFGHIJ", "ABCDEFGHIJ"},
                          {"ABCDEFGHIJK", "ABCDEFGHIJ.."},
                          // Three-byte characters: the fourth would end at byte 12.
                          {"अनुराधा", "अनु.."},
                          {"ABCDEFGHIअ", "ABCDEFGHI.."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store()->setStringForKey("PlayerProfileName", c.stored);
        GamesVembaLayer* hub = showHub();
        EXPECT_EQ(me_ProfileName, c.shown);
        // Only the display name is shortened. The hub still hands out the stored name uncut, so
        // the two must not be mixed up.
        EXPECT_EQ(hub->getFullProfileName(), c.stored);
    }
}

// An unknown answer leaves both the language in use and the stored one as they were, while a known
// one replaces the stored value. Each new answer is followed by a new showHub, because the
// language is taken as the hub starts.
TEST_F(HubStartUpTest, PlatformLanguageIsTakenOnlyWhenItIsOneOfTheTwelve) {
    store()->setStringForKey("Language", "TAMIL");
    bridge->texts["getSelectedLanguage"] = "KLINGON";
    GamesVembaLayer* hub = showHub();
    EXPECT_EQ(me_Language, "TAMIL");
    EXPECT_EQ(store()->getStringForKey("Language"), "TAMIL");
    EXPECT_EQ(hub->getLanguageLabel()->getString(), "மொழி");
    bridge->texts["getSelectedLanguage"] = "HINDI";
    hub = showHub();
    EXPECT_EQ(store()->getStringForKey("Language"), "HINDI");
    EXPECT_EQ(hub->getLanguageLabel()->getString(), "भाषा");
    // Only the Java side can choose PUNJABI: the button still names itself.
    bridge->texts["getSelectedLanguage"] = "PUNJABI";
    hub = showHub();
    EXPECT_EQ(hub->getLanguageLabel()->getString(), "ਭਾਸ਼ਾ");
    EXPECT_EQ(hub->getLanguageLevelCount(), 1);
}

// No probe is registered here for type 7, so the test goes through the language popup's own
// buttons. The same hub object is checked before and after, which shows that its texts change in
// place, without a new hub.
TEST_F(HubStartUpTest, LanguageButtonOpensTheLanguagePopupAndTheHubSpeaksTheChoice) {
    GamesVembaLayer* hub = showHub();
    tap(test::worldCenter(hub->getLanguageButton()));
    stepSeconds(1.f);
    ASSERT_EQ(hub->getPopUpManager()->getPopUpType(), 7);
    // Games cannot be launched while the popup is open. The flag must come back once it has
    // closed, or the tiles would stay dead.
    EXPECT_FALSE(hub->isGameLaunchEnabled());
    EXPECT_NE(counters().find("language_setting"), std::string::npos);
    tap(test::worldCenter(test::findByName(hub, "Language_TAMIL")));
    stepSeconds(1.f);
    EXPECT_EQ(hub->getPopUpManager()->getPopUpType(), 0);
    EXPECT_TRUE(hub->isGameLaunchEnabled());
    EXPECT_EQ(store()->getStringForKey("Language"), "TAMIL");
    EXPECT_EQ(hub->getLanguageLabel()->getString(), "மொழி");
    EXPECT_EQ(tile(hub, GamePlayType_WordHunt)->getLocalTitleLabel()->getString(), "சொல் வேட்டை");
    EXPECT_EQ(hub->getWatchVideoLabel()->getString(), "வீடியோ பாருங்கள்");
}

// The popup needs a well-formed required value, a client version below it and fewer than three
// refusals. With "1_42", client 41 is asked after 0 or 2 refusals but not after 3, and client 42
// is not asked at all.
TEST_F(HubStartUpTest, ForceUpdateAnswersByTheVersionsAndIgnoresShortValues) {
    HubProbePopUp::registerTypes({63});
    struct Case {
        const char* required;
        const char* client;
        int declined;
        bool opens;
    };
    // The malformed rows cover a value with no separator, one with nothing after it, one with
    // letters for the version, and a version too large for a 32-bit int. Each must leave the popup
    // closed.
    const Case cases[] = {{"1_42", "41", 0, true},   {"1_42", "42", 0, false}, {"1_42", "41", 3, false},
                          {"1_42", "41", 2, true},   {"4", "1", 0, false},     {"1_", "1", 0, false},
                          {"1_x", "0", 0, false},    {"1_99999999999999", "1", 0, false},
                          // A client that cannot tell its version is not asked.
                          {"0_42", "", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.required << " " << c.client << " " << c.declined);
        // Values read for one case must not reach the next, so they are dropped before the new
        // answers are set and before the hub that reads them is shown.
        forgetRemoteValues();
        Jvm::answer("getForceUpdateVersion", c.required);
        Jvm::answer("getBuildVersion", c.client);
        UserConfiguration::getInstance()->setForceUpdatePopupCount(c.declined);
        // The list of opened popups is shared by the whole loop. It has to be emptied before
        // showHub, since the popup opens while the hub is being shown.
        HubProbePopUp::opened().clear();
        GamesVembaLayer* hub = showHub();
        // The decision, the popup and the launch lock have to agree: a hub that asks for the
        // update also blocks games, and one that does not ask leaves them open.
        EXPECT_EQ(hub->needToShowForceUpdate(), c.opens);
        EXPECT_EQ(!HubProbePopUp::opened().empty(), c.opens);
        EXPECT_EQ(hub->isGameLaunchEnabled(), !c.opens);
    }
}

// The invitation needs several things at once: a return from a game, that game's digit set in the
// placement, enough attempts and a position inside the box. Permission, language and attempt count
// are fixed up front, and the rows vary the rest.
TEST_F(HubStartUpTest, ResearchInvitationAfterQuiloInsideTheBox) {
    HubProbePopUp::registerTypes({62});
    UserConfiguration::getInstance()->setLocationPermissionGranted(true);
    me_Language = "HINDI";
    store()->setStringForKey("Language", "HINDI");
    PlayerController::sharedController()->attemptCount = 2;
    // Both corners are written as latitude_longitude, so the box runs from 20.5 to 30 in latitude
    // and from 70.25 to 80 in longitude, with the edges included.
    Jvm::answer("getResearchPopupLocationMin", "20.5_70.25");
    Jvm::answer("getResearchPopupLocationMax", "30_80");
    struct Case {
        const char* placement;
        int gameLeft;
        const char* latitude;
        const char* longitude;
        bool opens;
    };
    // The digits are indexed by game number from 0: game 2 finds a 1 and game 0 finds a 0. The
    // number after the dash is the least attempt count, so with 2 attempts "-2" and "-0" open the
    // popup and "-3" does not.
    const char* placement = "0010000100000000-2";
    const Case cases[] = {{placement, 2, "25", "75", true},
                          {placement, 11, "25", "75", false},  // at launch
                          {placement, 0, "25", "75", false},   // word hunt is switched off
                          {placement, 2, "20.4999", "75", false},
                          {placement, 2, "20.5", "80", true},  // on the bounds
                          {"0010000100000000-3", 2, "25", "75", false},
                          {"00100001", 2, "25", "75", false},  // too short
                          // Ends before the attempt count: no invitation.
                          {"0010000100000000-", 2, "25", "75", false},
                          {"0010000100000000-0", 2, "25", "75", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.placement << " " << c.gameLeft << " " << c.latitude);
        forgetRemoteValues();
        Jvm::answer("getResearchPopupPlacement", c.placement);
        Jvm::answer("getLatitude", c.latitude);
        Jvm::answer("getLongitude", c.longitude);
        HubProbePopUp::opened().clear();
        me_iGame = c.gameLeft;
        // Game number 11 is the row for a launch, so it is also what turns the launch flag on. The
        // other rows come back from a game.
        showHub(c.gameLeft == 11);
        EXPECT_EQ(!HubProbePopUp::opened().empty(), c.opens);
    }
}

// A box around (0, 0): a device without a position (nothing, or no number
// from the Java side) used to count as standing at (0, 0), inside it.
TEST_F(HubStartUpTest, ResearchInvitationNeedsAPosition) {
    HubProbePopUp::registerTypes({62});
    UserConfiguration::getInstance()->setLocationPermissionGranted(true);
    me_Language = "HINDI";
    store()->setStringForKey("Language", "HINDI");
    PlayerController::sharedController()->attemptCount = 2;
    Jvm::answer("getResearchPopupLocationMin", "-10_-10");
    Jvm::answer("getResearchPopupLocationMax", "10_10");
    struct Case {
        const char* latitude;
        const char* longitude;
        bool opens;
    };
    // A real position of 0, 0 opens the popup, so zero must not be used as the sign of a missing
    // value. One unusable coordinate is enough to refuse, and "nan" has to be refused although
    // number parsers such as strtod accept it.
    const Case cases[] = {{"0", "0", true},         {"-9.5", "3.25", true}, {"", "", false},
                          {Jvm::kNull.c_str(), Jvm::kNull.c_str(), false}, {"", "0", false},
                          {"0", "", false},          {"unknown", "0", false}, {"nan", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "'" << c.latitude << "' '" << c.longitude << "'");
        forgetRemoteValues();
        // Placement, game and attempts are all set to pass here, so the position alone decides the
        // result.
        Jvm::answer("getResearchPopupPlacement", "0010000100000000-2");
        Jvm::answer("getLatitude", c.latitude);
        Jvm::answer("getLongitude", c.longitude);
        HubProbePopUp::opened().clear();
        me_iGame = 2;
        showHub(false);
        EXPECT_EQ(!HubProbePopUp::opened().empty(), c.opens);
    }
}

// The claim popup at start-up: a launch from the splash once the claim time
// has passed, in a variant with the hint notification. The variant given at
// launch used to be dropped, so the popup never opened.
TEST_F(HubStartUpTest, HintClaimPopupOpensAtLaunchInItsVariants) {
    HubProbePopUp::registerTypes({46});
    me_efClaimTimeDelay = 60.f;
    struct Case {
        int variant;
        bool launch;
        int secondsAgo;
        bool opens;
    };
    // With a delay of 60 seconds, a claim started 90 seconds ago is due and one started 30 seconds
    // ago is not. The rows that stay closed each miss one condition: the variant, the launch or
    // the time.
    const Case cases[] = {{2, true, 90, true},  {3, true, 90, true},   {1, true, 90, false},
                          {0, true, 90, false}, {2, false, 90, false}, {2, true, 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.variant << " " << c.launch << " " << c.secondsAgo);
        HintExperimentController::sharedController()->initialise(c.variant);
        // The start time is stored as text in ctime form and is counted back from the engine's own
        // clock, so the age of the claim does not depend on when the test runs.
        store()->setStringForKey("CLAIM_START_TIME", engine::Clock::ctimeText(engine::Clock::now() - c.secondsAgo));
        HubProbePopUp::opened().clear();
        showHub(c.launch);
        // The size is asserted, not just expected, because the next check reads the first entry
        // and an empty list has none.
        ASSERT_EQ(HubProbePopUp::opened().size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(HubProbePopUp::opened()[0].first, 46);
        }
    }
}

// Probes take the place of consent (19) and language (7), so the test decides when each one
// closes. The hub must stay held from the first popup until shortly after the second has closed,
// whatever is touched or requested meanwhile.
TEST_F(HubStartUpTest, FirstRunHoldsTheHubThroughConsentAndLanguage) {
    HubProbePopUp::registerTypes({19, 7});
    me_bIsNewUser = true;
    store()->setBoolForKey("ISFIRSTLANGUAGESEL", false);
    GamesVembaLayer* hub = showHub(true);
    PopUpManager* popups = hub->getPopUpManager();
    ASSERT_EQ(popups->getPopUpType(), 19);
    EXPECT_TRUE(hub->isHeldByFirstLanguage());
    // Touches and the back key do nothing; the UI stays off.
    hub->setEnableUIButtons(true);
    EXPECT_FALSE(hub->isGameLaunchEnabled());
    tapTile(hub, 1);
    backKey();
    stepSeconds(0.6f);
    EXPECT_EQ(runningName(), "GamesVemba");
    EXPECT_EQ(popups->getPopUpType(), 19);
    // The day's quiz waits for the end of the hold.
    m_bIsChallengeStarted = true;
    // The request is made during the hold and must neither start the quiz now nor be lost. The
    // last check of this test finds it carried out.
    stepFrames(3);
    EXPECT_EQ(runningName(), "GamesVemba");
    // The cast is valid only because type 19 was registered as a probe at the top of the test. The
    // same goes for type 7 below.
    static_cast<HubProbePopUp*>(popups->getPopUp())->finish("Close");
    stepSeconds(1.5f);
    ASSERT_EQ(popups->getPopUpType(), 7);
    static_cast<HubProbePopUp*>(popups->getPopUp())->finish("Close");
    // The hold outlives the popup: it is still on 0.65 seconds after the close and gone at 0.85.
    // Changing the closing time of the popup can therefore break these two checks.
    stepSeconds(0.65f);
    EXPECT_TRUE(hub->isHeldByFirstLanguage());
    stepSeconds(0.2f);
    EXPECT_FALSE(hub->isHeldByFirstLanguage());
    // After the release the language choice is marked as made, the storage permission has been
    // asked for once and the player is no longer new, which are the marks of a finished first run.
    EXPECT_TRUE(store()->getBoolForKey("ISFIRSTLANGUAGESEL"));
    EXPECT_TRUE(store()->getBoolForKey("SECOND_TIME_STORAGE"));
    EXPECT_EQ(bridge->count("showStoragePermissionDailog"), 1);
    EXPECT_FALSE(me_bIsNewUser);
    stepSeconds(0.5f);
    // The quiz asked for during the hold starts by itself within half a second of the release,
    // with no second request.
    EXPECT_EQ(runningName(), "CH_GameScene");
}

// The settings are made once for both halves, so the launch flag is what separates them: a launch
// reports the wallet and shows no ad, and a return shows one ad marked back_to_lobby.
TEST_F(HubStartUpTest, LaunchFlagDecidesWalletReportAndBackToLobbyAd) {
    store()->setBoolForKey("ADVERTISEMENTS", true);
    store()->setIntegerForKey("LAUNCHADSTARTTIME", 0);
    me_iAdsDisplayCount = 10;
    showHub(true);
    EXPECT_EQ(bridge->count("ShowInterstitial"), 0);
    EXPECT_NE(counters().find("zandri_online_DAU_popup"), std::string::npos);
    // The recorded calls are cleared so that the count of 1 below belongs to the second hub alone.
    bridge->clearCalls();
    StatsController::sharedController()->serializeCounterQueue();
    showHub(false);
    ASSERT_EQ(bridge->count("ShowInterstitial"), 1);
    EXPECT_EQ(bridge->named("ShowInterstitial")[0].values, (std::vector<std::string>{"1", "back_to_lobby"}));
    EXPECT_EQ(me_strLoaction, "back_to_lobby");
}

// A request is a stored flag that the running hub picks up, and the stored priority picks the
// popup: 1 opens type 2, the coin store. The priority moves on even when nothing could open.
TEST_F(HubStartUpTest, PromotionRequestsRotateAndALostRequestStillMovesOn) {
    HubProbePopUp::registerTypes({2, 45, 5});
    GamesVembaLayer* hub = showHub();
    store()->setIntegerForKey("PROMOTION_PRIORITY", 1);
    store()->setBoolForKey("ISSHOWPROMOTIONPOPUP", true);
    stepSeconds(1.5f);
    EXPECT_EQ(hub->getPopUpManager()->getPopUpType(), 2);
    // The hint store is asked for while the coin store is open: lost.
    store()->setIntegerForKey("PROMOTION_PRIORITY", 2);
    store()->setBoolForKey("ISSHOWPROMOTIONPOPUP", true);
    stepSeconds(1.5f);
    EXPECT_EQ(hub->getPopUpManager()->getPopUpType(), 2);
    // The second request asked for priority 2 and opened nothing, yet 3 is stored. The next
    // request thus asks for the next promotion and does not repeat the lost one.
    EXPECT_EQ(store()->getIntegerForKey("PROMOTION_PRIORITY"), 3);
}

class HubWalletTest : public HubTest {};

// Events are matched by name, so the hub shares "UpdateCoins" with other screens. Whatever the hub
// does with its own listeners when popups and videos come and go must leave those of other nodes
// in place.
TEST_F(HubWalletTest, CardsKeepTheBalanceAfterAVideoAndOtherScreensKeepTheirListeners) {
    HubProbePopUp::registerTypes({45});
    GamesVembaLayer* hub = showHub();
    PlayerController* wallet = PlayerController::sharedController();
    // Another screen's listener of the same event.
    int heardElsewhere = 0;
    Node* other = Node::create();
    runningScene()->addChild(other);
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("UpdateCoins", [&heardElsewhere](EventCustom*) { ++heardElsewhere; }), other);
    // Opening a popup registers the hub's pair, once.
    tap(test::worldCenter(test::findByName(hub, "HintPlus")));
    ASSERT_EQ(hub->getPopUpManager()->getPopUpType(), 45);
    static_cast<HubProbePopUp*>(hub->getPopUpManager()->getPopUp())->finish("Close");
    stepSeconds(0.7f);
    // A video asked for on the hub and watched.
    const int hints = wallet->getHintCount();
    tap(test::worldCenter(test::findByName(hub, "WatchVideoButton")));
    dispatch("VideoAdsSucceed");
    EXPECT_EQ(wallet->getHintCount(), hints + 3);
    // Adding coins changes the wallet, and the event sent after it is what the coin card answers
    // to. The label is compared with the wallet itself, not with a fixed number.
    wallet->addCoins(40, COIN_REWARD_REWARD_VIDEO, eGame_Lobby);
    dispatch("UpdateCoins");
    EXPECT_EQ(hub->getCoinCountLabel()->getString(), std::to_string(wallet->getCoinCount()));
    // Exactly one means that the foreign listener is still registered and that it heard the single
    // event sent above, with no extra ones from the popup or the video.
    EXPECT_EQ(heardElsewhere, 1);
}

// A success pays only while a request is pending, and paying ends the request. Two taps ask for
// two videos but leave one pending request, so two successes in a row give 3 hints, not 6.
TEST_F(HubWalletTest, HubVideoPaysOnceAndOnlyWhenTheHubAskedForIt) {
    GamesVembaLayer* hub = showHub();
    PlayerController* wallet = PlayerController::sharedController();
    const int start = wallet->getHintCount();
    dispatch("VideoAdsSucceed");  // a video the hub did not ask for
    EXPECT_EQ(wallet->getHintCount(), start);
    tap(test::worldCenter(test::findByName(hub, "WatchVideoButton")));
    tap(test::worldCenter(test::findByName(hub, "WatchVideoButton")));
    EXPECT_EQ(bridge->count("ShowVideoAd"), 2);
    dispatch("VideoAdsSucceed");
    dispatch("VideoAdsSucceed");
    EXPECT_EQ(wallet->getHintCount(), start + 3);
    EXPECT_EQ(hub->getHintCountLabel()->getString(), std::to_string(start + 3));
    // An unanswered request is not paid by a popup's own video.
    hub->OnWatchVideoButtonPressed();
    // A success reported for popup type 5 neither pays the hub's request nor ends it. A failure
    // does end it, without any payment.
    hub->onVideoAdsSuccedFor(5);
    EXPECT_EQ(wallet->getHintCount(), start + 3);
    EXPECT_TRUE(hub->isRewardVideoPending());
    dispatch("VideoAdsFailed");
    EXPECT_FALSE(hub->isRewardVideoPending());
    EXPECT_EQ(wallet->getHintCount(), start + 3);
}

// The hub's request is left open on purpose before the popup asks for its own video. The success
// must go to the popup's coins and must not also pay the hub's 3 hints.
TEST_F(HubWalletTest, APopUpsVideoIsPaidByThePopUpAloneAfterAnUnansweredHubRequest) {
    setVariant("zandri_reward_video_coin", 2);
    me_eRewardVideoCoins = 100;
    GamesVembaLayer* hub = showHub();
    PlayerController* wallet = PlayerController::sharedController();
    const int hints = wallet->getHintCount();
    // The hub's own request never gets an answer.
    tap(test::worldCenter(test::findByName(hub, "WatchVideoButton")));
    tap(test::worldCenter(test::findByName(hub, "CoinPlus")));
    stepSeconds(0.6f);
    ASSERT_EQ(hub->getPopUpManager()->getPopUpType(), 2);
    const int coins = wallet->getCoinCount();
    // The search starts at the popup because the hub has a node of the same name, and a search
    // from the hub could tap the wrong button.
    tap(test::worldCenter(test::findByName(hub->getPopUpManager()->getPopUp(), "WatchVideoButton")));
    dispatch("VideoAdsSucceed");
    // The repeated success finds nothing left to pay: the coins rise by 100 once, the hints do not
    // move, and the hub's old request is no longer pending.
    dispatch("VideoAdsSucceed");
    EXPECT_EQ(wallet->getCoinCount(), coins + 100);
    EXPECT_EQ(wallet->getHintCount(), hints);
    EXPECT_FALSE(hub->isRewardVideoPending());
}

// The stored count of 3 already equals the target, so showing the hub is enough to start the
// sequence. The prize is paid and the count reset near its beginning, and the animation that
// follows only shows it.
TEST_F(HubWalletTest, GiftBoxPrizeIsPaidAndStoredWhenTheCountReachesTheTarget) {
    setVariant("zandri_reward_video_progress_bar", 2);
    UserConfiguration::getInstance()->setRewardVideoWatchCountProgress(3);
    PlayerController* wallet = PlayerController::sharedController();
    const int hints = wallet->getHintCount();
    const int coins = wallet->getCoinCount();
    GamesVembaLayer* hub = showHub();
    EXPECT_EQ(hub->getRewardVideoTarget(), 3);
    // The packaged gift box, with its own animation table and atlas page.
    auto* box = dynamic_cast<SkeletonAnimation*>(test::findByName(hub, "GiftBoxAnimation"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->hasDescription());
    EXPECT_EQ(box->getAnimationNames(), std::vector<std::string>{"animation"});
    EXPECT_FLOAT_EQ(box->getAnimationDuration("animation"), 6.f);
    EXPECT_NE(box->getChildByName("placeholder"), nullptr);
    EXPECT_FALSE(box->isVisible());
    stepSeconds(1.1f);
    // Paid at once: leaving the hub now loses nothing.
    EXPECT_EQ(UserConfiguration::getInstance()->getRewardVideoWatchCountProgress(), 0);
    // Comparing the two booleans with != makes this an exclusive or: the prize is either hints or
    // coins, never both and never nothing.
    EXPECT_TRUE((wallet->getHintCount() > hints) != (wallet->getCoinCount() > coins));
    EXPECT_FALSE(hub->isGameLaunchEnabled());
    const int afterHints = wallet->getHintCount();
    const int afterCoins = wallet->getCoinCount();
    // A second after the sequence began the box opens, and plays until the
    // sequence ends.
    stepSeconds(1.f);
    EXPECT_TRUE(box->isVisible());
    TrackEntry* opening = box->getCurrent(1);
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getAnimationName(), "animation");
    EXPECT_FALSE(opening->getLoop());
    // This is 7.6 seconds after the hub was shown, and the 6-second animation is still running, so
    // it began later than 1.6 seconds in. Half a second later the sequence has ended and the box
    // is hidden.
    stepSeconds(5.5f);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->getCurrent(1)->isComplete());
    stepSeconds(0.5f);
    // The balances still match those taken just after the payment, so the end of the sequence pays
    // nothing a second time.
    EXPECT_EQ(wallet->getHintCount(), afterHints);
    EXPECT_EQ(wallet->getCoinCount(), afterCoins);
    EXPECT_TRUE(hub->isGameLaunchEnabled());
    EXPECT_FALSE(box->isVisible());
    // With the count back at 0 the fill is still 10 units wide, so an empty bar is not drawn with
    // zero width.
    EXPECT_NEAR(hub->getProgressFill()->getContentSize().width, 10.f * hub->getProgressUnitWidth(), 1e-3);
}

// The stored tap count limits the reward to three paid shares, and unpaid shares leave it alone.
// The count lasts beyond one hub, which is why a case can start partway.
TEST_F(HubWalletTest, ShareCapturesTheLobbyAndOnlyPaidSharesCount) {
    struct Case {
        int variant, startTaps;
        bool badge;
        std::vector<int> hintsPerShare;
        int tapsAfter;
    };
    // Variant 3 pays 20 hints three times and then nothing, leaving the count at 3. Variant 2
    // starts at 2, so one share pays 3 hints and the next pays none. Variant 0 pays nothing, and
    // its count stays at 0.
    const Case cases[] = {{0, 0, false, {0, 0}, 0},
                          {3, 0, true, {20, 20, 20, 0}, 3},
                          {2, 2, true, {3, 0}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        setVariant("zandri_lobby_share_reward", c.variant);
        UserConfiguration::getInstance()->setLobbyShareButtonTapCount(c.startTaps);
        GamesVembaLayer* hub = showHub();
        CMenuItemImage* whatsapp = hub->getWhatsAppShareItem();
        Node* badge = whatsapp->getChildByTag(34456);
        EXPECT_EQ(badge != nullptr, c.badge);
        PlayerController* wallet = PlayerController::sharedController();
        for (std::size_t i = 0; i < c.hintsPerShare.size(); ++i) {
            const int before = wallet->getHintCount();
            tap(test::worldCenter(whatsapp));
            // The test plays the share's answer by setting the status to 1. The hub notices it
            // while frames are stepped, pays if a reward is left, and puts it back to -1 so that
            // one answer is not paid twice.
            wallet->shareStatus = 1;
            stepFrames(2);
            EXPECT_EQ(wallet->getHintCount() - before, c.hintsPerShare[i]) << i;
            EXPECT_EQ(wallet->shareStatus, -1);
        }
        EXPECT_EQ(UserConfiguration::getInstance()->getLobbyShareButtonTapCount(), c.tapsAfter);
        // By now the paid shares are used up in both variants with a badge, so the badge is still
        // a child of the button but hidden.
        if (badge != nullptr) {
            EXPECT_FALSE(badge->isVisible());
        }
        EXPECT_EQ(hub->getLastSharePackage(), "com.whatsapp");
        // The captures have to be finished before the file is looked for, since the screenshot
        // need not be on disk as soon as the tap returns.
        ASSERT_TRUE(finishCaptures());
        EXPECT_TRUE(FileUtils::getInstance()->isFileExist(FileUtils::getInstance()->getWritablePath() +
                                                          "screenshot_lobby.png"));
    }
}

}  // namespace
