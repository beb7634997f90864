// The revive offer and the game-over card of a Challenge run, opened by the
// Challenge HUD's popup manager and answered through it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "base/LanguageNames.h"
#include "common/RewardedVideo.h"
#include "common/SessionManager.h"
#include "popups/LevelUpPopUp.h"
#include "popups/ZD_RgameCompletePopUp.h"
#include "tests/popups/FlowPopUpTest.h"
#include "tests/support/ButtonGroup.h"
#include "tests/support/LabelInk.h"

using namespace engine;
using engine::test::findByName;
using engine::test::textOf;

namespace {

class ChallengePopUpsTest : public FlowPopUpTest {
protected:
    void SetUp() override {
        FlowPopUpTest::SetUp();
        me_iGame = 0;
        setRound(eGameState_Paused);
        makeChallengeOwner();
    }
    void variant(int v) { ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", v); }
    // Opens the offer in every language, its lines broken as the window
    // breaks them, and hands `check` its video button and caption.
    void eachLanguagesVideoOffer(const std::function<void(Node* video, Label* caption)>& check) {
        variant(2);
        const engine::test::ShapedLabels shaped;
        for (const std::string& language : allLanguageNames()) {
            SCOPED_TRACE(language);
            me_Language = language;
            auto* revive = open<RevivePopUp>(15);
            ASSERT_NE(revive, nullptr);
            Node* video = findByName(revive, "VideoButton");
            ASSERT_NE(video, nullptr);
            check(video, dynamic_cast<Label*>(engine::test::findByText(video, tr("WatchVideo"))));
            press(named("CloseButton"));
            stepSeconds(1.5f);
            ASSERT_EQ(popups()->getPopUp(), nullptr);
        }
    }
};

TEST_F(ChallengePopUpsTest, TheCountdownClosesTheOfferOnceAtThreeAndAHalfSeconds) {
    variant(0);
    auto* revive = open<RevivePopUp>(15);
    ASSERT_NE(revive, nullptr);
    // 0.6 s have passed while it slid in; the count shows 3 until 1.5 s.
    EXPECT_EQ(textOf(revive->getCountLabel()), "3");
    stepSeconds(0.95f);
    EXPECT_EQ(textOf(revive->getCountLabel()), "2");
    stepSeconds(1.f);
    EXPECT_EQ(textOf(revive->getCountLabel()), "1");
    EXPECT_FALSE(revive->hasAnswered());
    stepSeconds(1.05f);
    EXPECT_EQ(revive->getCount(), 0);
    EXPECT_EQ(revive->m_ResultName, "Close");
    stepSeconds(1.5f);
    EXPECT_EQ(owner->countOf("OnGameOver"), 1);
    EXPECT_EQ(popups()->getPopUp(), nullptr);
}

// The space between the offer's title and its question holds the count in
// one group; in the other it is not left a bare stretch of the panel.
TEST_F(ChallengePopUpsTest, TheOfferShowsAPictureUnderItsTitleWithOrWithoutACount) {
    for (int v : {0, 2}) {
        SCOPED_TRACE(v);
        variant(v);
        auto* revive = open<RevivePopUp>(15);
        ASSERT_NE(revive, nullptr);
        auto* title = dynamic_cast<Label*>(findByName(revive, "Title"));
        auto* option = dynamic_cast<Label*>(engine::test::findByText(revive, tr("ReviveOption")));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(engine::test::somethingStandsBetween(revive, title, option))
            << "nothing stands between the title and the question";
        // Declined: by its count running out, or by its close button.
        if (revive->hasCountdown()) {
            stepSeconds(4.f);
        } else {
            press(named("CloseButton"));
        }
        stepSeconds(1.5f);
        ASSERT_EQ(popups()->getPopUp(), nullptr);
    }
}

// The video's icon and caption stand together in the middle of their
// button, as the coin and its price do above it, in every language: a
// short caption no longer leaves the group right of the button's middle.
TEST_F(ChallengePopUpsTest, TheVideoOffersIconAndCaptionStandTogetherInTheButtonsMiddle) {
    // Broken into lines as the window breaks them: a caption on two lines
    // is centred by its widest line, not by the box it wraps in.
    eachLanguagesVideoOffer([](Node* video, Label* caption) {
        engine::test::expectIconAndCaptionCentred(video, findByName(video, "VideoIcon"), caption);
    });
}

// The video's caption reads on its button's face in every language, on two
// lines too (TAMIL's, MALAYALAM's, TELUGU's): its letters stand clear of the
// rim above and below the face, not on it.
TEST_F(ChallengePopUpsTest, TheVideoOffersCaptionStaysOnItsButtonsFace) {
    eachLanguagesVideoOffer([](Node* button, Label* caption) {
        auto* video = dynamic_cast<MenuItemSprite*>(button);
        ASSERT_NE(video, nullptr);
        ASSERT_NE(caption, nullptr);
        Node* image = video->getNormalImage();
        ASSERT_NE(image, nullptr);
        ASSERT_FALSE(image->getChildren().empty());
        const Node* face = image->getChildren().front();
        const Rect band = image->getNodeToWorldAffineTransform().apply(face->getBoundingBox());
        const Rect ink = engine::test::worldInkBox(caption);
        const float room = 0.1f * caption->getRenderingFontSize() * video->getNodeToWorldAffineTransform().d;
        EXPECT_GE(ink.getMinY(), band.getMinY() + room) << caption->getString();
        EXPECT_LE(ink.getMaxY(), band.getMaxY() - room) << caption->getString();
    });
}

TEST_F(ChallengePopUpsTest, ALongFrameTakesOneStep) {
    variant(1);
    auto* revive = open<RevivePopUp>(15);
    revive->OnUpdateFrame(5.f);
    EXPECT_EQ(revive->getCount(), 2);
}

TEST_F(ChallengePopUpsTest, TheCoinReviveNeedsTwentyFiveCoinsAndTheManagerTakesThem) {
    variant(2);
    for (int coins : {24, 25}) {
        SCOPED_TRACE(coins);
        setCoins(coins);
        auto* revive = open<RevivePopUp>(15);
        ASSERT_NE(revive, nullptr);
        EXPECT_FALSE(revive->hasCountdown());
        press(revive->getCoinButton());
        if (coins == 24) {
            EXPECT_EQ(bridge->argsOf("ShowToastMessage").back()[0], tr("NotEnoughZandri"));
            EXPECT_FALSE(revive->hasAnswered());
            // The no-countdown group closes only by its close button.
            stepSeconds(5.f);
            EXPECT_FALSE(revive->hasAnswered());
            press(named("CloseButton"));
            EXPECT_EQ(revive->m_ResultName, "Close");
            stepSeconds(1.2f);
            EXPECT_EQ(wallet()->getCoinCount(), 24);
            continue;
        }
        EXPECT_EQ(revive->m_ResultName, "Revive");
        EXPECT_EQ(store()->getIntegerForKey("COMMONREVIVE"), 1);
        EXPECT_EQ(firCount("ZandriSpent"), 1);
        // A second press and the back key while it leaves change nothing.
        press(revive->getCoinButton());
        backKey();
        stepSeconds(1.2f);
        EXPECT_EQ(wallet()->getCoinCount(), 0);
        EXPECT_EQ(owner->countOf("LoadOtherPopUpWithDelay(Revive)"), 1);
        EXPECT_EQ(firCount("ZandriSpent"), 1);
    }
}

TEST_F(ChallengePopUpsTest, AVideoPausesTheCountAndAnswersOnceByEitherChannel) {
    variant(0);
    bridge->setNetwork(true);
    bridge->numbers["isVideoAdsAvailable"] = 1;
    setCoins(100);
    auto* revive = open<RevivePopUp>(15);
    press(revive->getVideoButton());
    EXPECT_TRUE(revive->isVideoPending());
    EXPECT_FALSE(revive->getCoinButton()->isEnabled());
    stepSeconds(5.f);
    EXPECT_EQ(revive->getCount(), 3);
    // A failure resumes the count from the time already gathered.
    me_bVideoAdsFailed = true;
    stepFrames(1);
    EXPECT_TRUE(revive->getCoinButton()->isEnabled());
    stepSeconds(1.f);
    EXPECT_EQ(revive->getCount(), 2);
    press(revive->getVideoButton());
    // The polled success and a late event answer once.
    me_bVideoAdsSucceed = true;
    stepFrames(1);
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(revive->m_ResultName, "Video");
    // No coins moved: no coin records.
    for (const char* record : {"GetFreeZandriEarned", "ZandriEarned", "ZandriSpent"}) {
        EXPECT_EQ(firCount(record), 0) << record;
    }
    stepSeconds(1.2f);
    EXPECT_EQ(owner->countOf("LoadOtherPopUpWithDelay(Video)"), 1);
    EXPECT_EQ(wallet()->getCoinCount(), 100);
}

TEST_F(ChallengePopUpsTest, OnlyAVideoThisPopUpAskedForRevives) {
    variant(0);
    bridge->setNetwork(true);
    bridge->numbers["isVideoAdsAvailable"] = 1;
    auto* revive = open<RevivePopUp>(15);
    // A video that another screen asked for ends, by either channel.
    dispatchCustom("VideoAdsSucceed");
    me_bIsVideoAds = true;
    me_bVideoAdsSucceed = true;
    stepFrames(1);
    EXPECT_FALSE(revive->hasAnswered());
    // A request of another screen made after this popup's own takes over:
    // its end does not revive either.
    press(revive->getVideoButton());
    int otherScreen = 0;
    RewardedVideo::request(&otherScreen, 5);
    dispatchCustom("VideoAdsSucceed");
    EXPECT_FALSE(revive->hasAnswered());
    // Its own request, answered, revives once.
    press(revive->getVideoButton());
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(revive->m_ResultName, "Video");
}

TEST_F(ChallengePopUpsTest, ThePartnerCouponCountsOnlyForAnOfferThisPopUpStarted) {
    variant(2);
    auto* revive = open<RevivePopUp>(15);
    EXPECT_FALSE(store()->getBoolForKey("PELCRO_ADCOUPAN_CLOSED", true));
    // A coupon flag left over from elsewhere is cleared and ignored.
    store()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", true);
    stepFrames(2);
    EXPECT_FALSE(revive->hasAnswered());
    EXPECT_FALSE(store()->getBoolForKey("PELCRO_ADCOUPAN_CLOSED", true));
    press(revive->getVideoButton());
    store()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", true);
    stepFrames(1);
    EXPECT_EQ(revive->m_ResultName, "Video");
    EXPECT_FALSE(store()->getBoolForKey("PELCRO_ADCOUPAN_CLOSED", true));
}

TEST_F(ChallengePopUpsTest, UsedRevivesStayOff) {
    variant(2);
    store()->setBoolForKey("COIN_BUTTON_REVIVE", true);
    store()->setBoolForKey("VIDEO_BUTTON_REVIVE", true);
    auto* revive = open<RevivePopUp>(15);
    EXPECT_FALSE(revive->getCoinButton()->isEnabled());
    EXPECT_FALSE(revive->getVideoButton()->isEnabled());
    EXPECT_EQ(revive->getCoinButton()->getColor(), Color3B(166, 98, 24));
    revive->OnVideoAdsFailed();
    EXPECT_FALSE(revive->getCoinButton()->isEnabled());
}

// A level-up in a language without a stored level used to show -1, then 0.
// The level before the new one, then the new one, which is at least 1: a
// first level-up in a language (stored 1) reads 0 and then 1.
TEST_F(ChallengePopUpsTest, TheLevelUpShowsAtLeastLevelOne) {
    struct Case {
        int game;
        const char* language;
        const char* key;
        int stored;
        const char* before;
        const char* after;
    };
    const Case cases[] = {{0, "HINDI", "LEVEL_HINDI_PLAYER", 0, "0", "1"},
                          {1, "TAMIL", "WS_TAMIL_PLAYER", 1, "0", "1"},
                          {2, "ENGLISH", "QUILO_ENGLISH_PLAYER", 1, "0", "1"},
                          {0, "ENGLISH", "LEVEL_ENGLISH_PLAYER", 2, "1", "2"},
                          {4, "ODIA", "QZ_ODIA_PLAYER", 6, "5", "6"},
                          {3, "ENGLISH", "LEVEL_NOBODY", 0, "0", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        me_iGame = c.game;
        me_Language = c.language;
        if (c.stored == 0) {
            store()->deleteValueForKey(c.key);
        } else {
            store()->setIntegerForKey(c.key, c.stored);
        }
        auto* levelUp = open<LevelUpPopUp>(8);
        ASSERT_NE(levelUp, nullptr);
        EXPECT_EQ(textOf(levelUp->getLevelLabel()), c.before);
        stepSeconds(2.7f);
        EXPECT_EQ(textOf(levelUp->getLevelLabel()), c.after);
        stepSeconds(0.5f);
        press(levelUp->getNextButton());
        stepSeconds(3.f);
    }
}

// The Challenge's level-up flies its coins into the run's earnings: they
// are paid, once.
TEST_F(ChallengePopUpsTest, TheLevelUpCoinsShownInTheChallengeArePaidOnce) {
    setCoins(40);
    auto* levelUp = open<LevelUpPopUp>(8);
    ASSERT_NE(levelUp, nullptr);
    stepSeconds(3.2f);
    press(levelUp->getNextButton());
    press(levelUp->getNextButton());
    stepSeconds(4.f);
    EXPECT_EQ(popups()->getPopUpType(), 16);
    EXPECT_EQ(owner->countOf("doCoinAddUpAnimation(10)"), 1);
    EXPECT_EQ(wallet()->getCoinCount(), 50);
}

// ---- the game-over card -----------------------------------------------------------------

class GameOverTest : public ChallengePopUpsTest {};

// "Play Again" takes two lines in most languages: they read on the replay
// button's face, their letters clear of the rim above and below it, not on it.
TEST_F(GameOverTest, PlayAgainReadsOnItsButtonsFaceInEveryLanguage) {
    const engine::test::ShapedLabels shaped;
    for (const std::string& language : allLanguageNames()) {
        SCOPED_TRACE(language);
        me_Language = language;
        auto* card = open<ZD_RgameCompletePopUp>(16);
        ASSERT_NE(card, nullptr);
        auto* replay = dynamic_cast<MenuItemSprite*>(findByName(card, "ReplayButton"));
        ASSERT_NE(replay, nullptr);
        auto* caption = dynamic_cast<Label*>(engine::test::findByText(replay, tr("PlayAgain")));
        ASSERT_NE(caption, nullptr);
        Node* image = replay->getNormalImage();
        ASSERT_FALSE(image->getChildren().empty());
        const Rect band = image->getNodeToWorldAffineTransform().apply(image->getChildren().front()->getBoundingBox());
        const Rect ink = engine::test::worldInkBox(caption);
        const float room = 0.1f * caption->getRenderingFontSize() * replay->getNodeToWorldAffineTransform().d;
        EXPECT_GE(ink.getMinY(), band.getMinY() + room) << caption->getString();
        EXPECT_LE(ink.getMaxY(), band.getMaxY() - room) << caption->getString();
        // Still read at arm's length.
        EXPECT_GE(caption->getRenderingFontSize(), 20.f);
        popups()->UnLoadPopUp();
    }
}

TEST_F(GameOverTest, TheRunIsScoredSubmittedAndReset) {
    me_Language = "ODIA";
    SessionManager::getInstance()->UpdateCollectedItem(CollectedItemType_Score, 140);
    SessionManager::getInstance()->UpdateCollectedItem(CollectedItemType_Coins, 12);
    store()->setIntegerForKey("WS_SCORE", 9);
    auto* card = open<ZD_RgameCompletePopUp>(16);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getScore(), 140);
    EXPECT_EQ(text("Score"), "140");
    EXPECT_EQ(text("CoinsEarned"), "12");
    EXPECT_EQ(bridge->argsOf("SubmitScore").back(), (std::vector<std::string>{"10", "140"}));
    EXPECT_EQ(bridge->count("SaveDataToCloud"), 1);
    EXPECT_EQ(store()->getIntegerForKey("WS_SCORE", -1), 0);
    EXPECT_EQ(SessionManager::getInstance()->getCollectedItemCount(CollectedItemType_Score), 0);
}

TEST_F(GameOverTest, WordSearchAndQuizRaiseTheirBestScoresQuiloKeepsItsOwn) {
    struct Case {
        int game;
        const char* scoreKey;
        const char* bestKey;
        int storedBest;
        int shownBest;
        int board;
    };
    me_Language = "HINDI";
    const Case cases[] = {{1, "WS_SCORE", "WS_BEST_SCORE", 50, 80, 12},
                          {4, "QZ_CURRENT_SCORE", "QZ_BEST_SCORE", 50, 80, 32},
                          {2, "QUILO_SCORE", "QUILO_BEST_SCORE", 50, 50, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        me_iGame = c.game;
        store()->setIntegerForKey(c.scoreKey, 80);
        store()->setIntegerForKey(c.bestKey, c.storedBest);
        auto* card = open<ZD_RgameCompletePopUp>(16);
        EXPECT_EQ(text("BestScore"), std::to_string(c.shownBest));
        EXPECT_EQ(store()->getIntegerForKey(c.bestKey), c.shownBest);
        EXPECT_EQ(bridge->argsOf("SubmitScore").back()[0], std::to_string(c.board));
        press(named("HomeButton"));
        EXPECT_EQ(card->m_ResultName, "Home");
        stepSeconds(1.2f);
    }
}

// Every (game, language) pair with a board submits to a board of its own;
// a language without a board of that game (BANGLADESH, PUNJABI) used to
// submit to board 0, 10, 20 or 30, which belong to other pairs, and now
// submits nothing while the card still settles the run.
TEST_F(GameOverTest, EachGameAndLanguageHasItsOwnBoardOrNone) {
    std::map<int, std::string> owners;
    for (int game : {0, 1, 2, 4}) {
        for (const std::string& language : allLanguageNames()) {
            const std::string pair = std::to_string(game) + " " + language;
            SCOPED_TRACE(pair);
            me_iGame = game;
            me_Language = language;
            bridge->clearCalls();
            auto* card = open<ZD_RgameCompletePopUp>(16);
            ASSERT_NE(card, nullptr);
            const bool hasBoard = language != "BANGLADESH" && language != "PUNJABI";
            ASSERT_EQ(bridge->count("SubmitScore"), hasBoard ? 1 : 0);
            if (game == 0) {
                EXPECT_EQ(bridge->count("SaveDataToCloud"), 1);
            }
            if (hasBoard) {
                const int board = std::stoi(bridge->argsOf("SubmitScore").back()[0]);
                EXPECT_TRUE(owners.emplace(board, pair).second) << "board " << board << " is also " << owners[board];
            }
            press(named("HomeButton"));
            stepSeconds(1.2f);
        }
    }
    me_iGame = 8;  // word connect has no boards
    bridge->clearCalls();
    open<ZD_RgameCompletePopUp>(16);
    EXPECT_EQ(bridge->count("SubmitScore"), 0);
}

TEST_F(GameOverTest, PlayAgainCostsTheSamePriceInThePopUpAndTheManager) {
    for (int coins : {60, 25, 24}) {
        SCOPED_TRACE(coins);
        setCoins(coins);
        owner->log.clear();
        const int spent = firCount("ZandriSpent");
        store()->setBoolForKey("WH_ISREVIVE", true);
        auto* card = open<ZD_RgameCompletePopUp>(16);
        press(named("ReplayButton"));
        press(named("ReplayButton"));
        press(named("HomeButton"));
        EXPECT_FALSE(store()->getBoolForKey("WH_ISREVIVE", true));
        if (coins < 25) {
            // Answered at once; the manager offers coins instead.
            EXPECT_EQ(card->m_ResultName, "Replay");
            EXPECT_EQ(firCount("ZandriSpent"), spent);
            stepSeconds(1.5f);
            EXPECT_EQ(wallet()->getCoinCount(), coins);
            EXPECT_TRUE(owner->called("LoadOtherPopUpWithDelay(OverNotenoughZandri)"));
            continue;
        }
        // The flight of -25 first, the answer half a second later.
        EXPECT_FALSE(card->hasAnswered());
        EXPECT_EQ(textOf(findByName(card, "CoinAddUpLabel")), "-25");
        stepSeconds(0.6f);
        EXPECT_EQ(wallet()->getCoinCount(), coins - 25);
        EXPECT_EQ(owner->countOf("OnWordCompleted"), 1);
        EXPECT_EQ(me_strLoaction.substr(0, 2), "WH");
        stepSeconds(1.f);
    }
    EXPECT_EQ(firCount("ZandriSpent"), 2);
}

TEST_F(GameOverTest, OnlineWithAdsTheCardKeepsRoomForTheNativeAd) {
    bridge->setNetwork(true);
    store()->setBoolForKey("ADVERTISEMENTS", true);
    open<ZD_RgameCompletePopUp>(16);
    // The tip stands in the ad room, for a player whom no ad is shown.
    ASSERT_NE(named("GameTip"), nullptr);
    EXPECT_FLOAT_EQ(named("GameTip")->getPositionY() + 512.f, 434.f);
    EXPECT_FLOAT_EQ(named("Body")->getScaleX(), 1.237f);
    const auto ads = bridge->argsOf("ShowNativeAds");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0][0], "5");
    EXPECT_EQ(ads[0][6], "2");
}

}  // namespace
