// The level-up and skip popups opened by the word-hunt quest screen itself.
#include <gtest/gtest.h>

#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "popups/LevelUpPopUp.h"
#include "popups/ZD_SkipPopUp.h"
#include "tests/games/wordhunt/WordHuntTest.h"
#include "tests/support/LabelInk.h"
#include "tests/support/StoreFile.h"

using namespace engine;
using engine::test::findByName;
using engine::test::textOf;

namespace wordhunt_test {
namespace {

// Drives the level-up and skip popups inside a running quest screen and checks what the player
// sees, pays and keeps. Tests that open a popup seed content, settings or coins, bring it up by
// solving, tapping or loading it by number, then move time on in frames or seconds; two others
// check the level lookup and the skip layout without a quest screen. Results are read from the
// popup, the wallet, the store, the recorded bridge calls and the me_ globals. Content is written
// before openQuest.
class QuestPopUpsTest : public WordHuntTest {
protected:
    void SetUp() override {
        WordHuntTest::SetUp();
        // The real popups in place of the stand-ins.
        PopUpRegistry::getInstance()->remove(8);
        PopUpRegistry::getInstance()->remove(23);
        registerLibraryPopUps(*PopUpRegistry::getInstance());
        for (int type : {13}) {
            // Number 13 gets a recording popup, so the test with too few coins can find its
            // request in openedPopUps().
            PopUpRegistry::getInstance()->add(type, PopUpPlacement::Standard,
                                              [](const PopUpRequest& r) -> PopUp* { return new RecordedPopUp(r); });
        }
    }
    PopUp* shown() const { return hud()->getPopUpManager()->getPopUp(); }
    // A player one XP short of level 5 solves a puzzle: once the rows, the
    // shutter and the level check have run, the level-up is up (or null).
    LevelUpPopUp* levelUpFromFourToFive() {
        writeStandardContent();
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
        store()->setIntegerForKey("LEVEL_ENGLISH_PLAYER", 4);
        store()->setIntegerForKey("ENGLISH_XP_COUNT", 199);
        openQuest();
        solve();
        // Stopping at the first frame with the popup up makes that frame the zero point for the
        // times the tests wait. After 600 frames without it the cast returns null, which the
        // callers assert against.
        for (int i = 0; i < 600 && dynamic_cast<LevelUpPopUp*>(shown()) == nullptr; ++i) stepFrames(1);
        return dynamic_cast<LevelUpPopUp*>(shown());
    }
    // Touches the node's centre instead of calling its callback, so a disabled button can refuse
    // the press. A null node ends only this helper: the failure is recorded, but the calling test
    // runs on.
    void press(Node* n) {
        ASSERT_NE(n, nullptr);
        tap(engine::test::worldCenter(n));
        stepFrames(1);
    }
};

TEST_F(QuestPopUpsTest, ALevelUpShowsTheOldThenTheNewLevelAndNextLoadsTheNextPuzzle) {
    LevelUpPopUp* levelUp = levelUpFromFourToFive();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->getPosition(), Vec2::ZERO);
    EXPECT_EQ(textOf(levelUp->getLevelLabel()), "4");
    EXPECT_EQ(me_iRewardCoin, 10);
    // Next has slid in by 2.6 s but takes no press before about 3 s.
    stepSeconds(2.7f);
    EXPECT_EQ(textOf(levelUp->getLevelLabel()), "5");
    EXPECT_FALSE(levelUp->getNextButton()->isEnabled());
    press(levelUp->getNextButton());
    EXPECT_FALSE(levelUp->hasAnswered());
    stepSeconds(0.5f);
    ASSERT_TRUE(levelUp->getNextButton()->isEnabled());
    GameScene* before = quest();
    press(levelUp->getNextButton());
    press(levelUp->getNextButton());
    // The bands leave for 1.5 s; then "Close" and the next puzzle 1.2 s later.
    stepSeconds(1.4f);
    EXPECT_FALSE(levelUp->hasAnswered());
    stepSeconds(0.2f);
    EXPECT_EQ(shown(), nullptr);
    // The popup is gone soon after 1.5 s and the puzzle is due 1.2 s later, at about 2.7 s; the
    // three steps add up to 1.4 + 0.2 + 1.3 = 2.9 s.
    stepSeconds(1.3f);
    EXPECT_NE(quest(), before);
}

TEST_F(QuestPopUpsTest, TheNewLevelStandsOnAPlainPlateWhileTheRaysTurnAroundIt) {
    LevelUpPopUp* levelUp = levelUpFromFourToFive();
    ASSERT_NE(levelUp, nullptr);
    // The new level has grown back and the rays turn at full size.
    stepSeconds(3.5f);
    Label* number = levelUp->getLevelLabel();
    ASSERT_EQ(textOf(number), "5");
    // Measured while the label is visible and already reads 5; the box then serves all three
    // turns. The width check matters because an empty box would leave the pixel loops nothing to
    // compare.
    const Rect ink = engine::test::worldInkBox(number);
    ASSERT_GT(ink.size.width, 0.f);
    GLView* view = Director::getInstance()->getOpenGLView();
    const AffineTransform designToFrame = Renderer::designToFrame(*view);
    const Rect box = designToFrame.apply(ink);
    Renderer renderer;
    FrameBuffer frame(static_cast<int>(view->getFrameSize().width), static_cast<int>(view->getFrameSize().height));
    // What is behind the number's letters, at three turns of the rays: one
    // plain colour, never a ray's streak across the strokes.
    for (int turn = 0; turn < 3; ++turn) {
        number->setVisible(false);
        renderer.render(runningScene(), designToFrame, frame);
        number->setVisible(true);
        const Color4B first = frame.pixel(static_cast<int>(box.getMidX()), static_cast<int>(box.getMidY()));
        int streaks = 0;
        for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y)
            for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
                const Color4B c = frame.pixel(x, y);
                // The centre pixel is the reference and the three channel differences are added:
                // 4, 4 and 4 make 12 and still pass, while 5, 4 and 4 make 13 and count as a
                // streak.
                if (std::abs(c.r - first.r) + std::abs(c.g - first.g) + std::abs(c.b - first.b) > 12) ++streaks;
            }
        EXPECT_EQ(streaks, 0) << "turn " << turn;
        stepSeconds(1.f);
    }
}

TEST_F(QuestPopUpsTest, TheLevelUpPaysOnlyForAVideoItAskedForAndItsBannerHonoursTheAdsSetting) {
    writeStandardContent();
    openQuest();
    hud()->getPopUpManager()->LoadPopUp(8, 0);
    auto* levelUp = dynamic_cast<LevelUpPopUp*>(shown());
    ASSERT_NE(levelUp, nullptr);
    setCoins(50);
    // A success meant for someone else pays nothing here.
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getCoinCount(), 50);
    EXPECT_EQ(me_iRewardCoin, 10);
    // Of the three success events, one comes before this request and one after it has been paid,
    // so a single payment of 20 is due: 50 coins become 70 and the reward goes from 10 to 30.
    levelUp->OnEarnCoinButtonPressed();
    dispatchCustom("VideoAdsSucceed");
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getCoinCount(), 70);
    EXPECT_EQ(me_iRewardCoin, 30);
    stepFrames(1);
    Node* flying = findByName(levelUp, "CoinAddUpLabel");
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(textOf(flying), "+20");
    EXPECT_NEAR(flying->getPositionY(), 260.5f, 4.f);
    // At 2.6 s the banner is asked through the ad wrapper: ads are off
    // while an ad-free period runs.
    me_eTimeStampIncentive = Globals::millisecondNow() + 3600 * 1000;
    const int banners = bridge->count("ShowBanner");
    stepSeconds(3.f);
    EXPECT_EQ(bridge->count("ShowBanner"), banners);
    EXPECT_GT(bridge->count("HideBanner"), 0);
}

TEST_F(QuestPopUpsTest, TheLevelShownByGameAndLanguage) {
    struct Case {
        int game;
        const char* language;
        const char* key;
        int stored;
        int shown;
    };
    // The first four rows read their level back from the key for that game and language. Game 2 in
    // PUNJABI and game 3 in ENGLISH have a stored level too, yet the answer is 1. In the last row
    // game 0 has no ENGLISH level in the store and gives 0.
    const Case cases[] = {{0, "HINDI", "LEVEL_HINDI_PLAYER", 5, 5}, {1, "TAMIL", "WS_TAMIL_PLAYER", 7, 7},
                          {2, "BANGLA", "QUILO_BANGLA_PLAYER", 3, 3}, {4, "ODIA", "QZ_ODIA_PLAYER", 9, 9},
                          {2, "PUNJABI", "QUILO_PUNJABI_PLAYER", 8, 1}, {3, "ENGLISH", "LEVEL_ENGLISH_PLAYER", 6, 1},
                          {0, "ENGLISH", "LEVEL_NOBODY", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        me_iGame = c.game;
        me_Language = c.language;
        store()->setIntegerForKey(c.key, c.stored);
        // The row before left 6 under this key; without the delete the last row would not be
        // testing a missing level.
        if (c.stored == 0) store()->deleteValueForKey("LEVEL_ENGLISH_PLAYER");
        EXPECT_EQ(LevelUpPopUp::getThelevelCountDiffGame(), c.shown);
    }
    for (int i = 1; i <= 20; ++i) {
        // Durations mirror around the middle of the 20 bands, in pairs from each end: band 7 falls
        // through to i <= 8 and band 14 to i >= 13, both 0.7, and bands 9 to 12 get 0.6.
        const float expected = i <= 2 || i >= 19 ? 1.f : i <= 4 || i >= 17 ? 0.9f : i <= 6 || i >= 15 ? 0.8f
                                                  : i <= 8 || i >= 13 ? 0.7f : 0.6f;
        EXPECT_FLOAT_EQ(LevelUpPopUp::bandDuration(i), expected) << i;
    }
}

TEST_F(QuestPopUpsTest, TheDaysFreeSkipPaidWithCoinsSkipsThePuzzle) {
    writeStandardContent();
    openQuest();
    setCoins(hud()->getSkipCoinCount());
    const int price = hud()->getSkipCoinCount();
    tapButton(hud()->getSkipButton());
    stepSeconds(0.6f);
    auto* skip = dynamic_cast<ZD_SkipPopUp*>(shown());
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->getPrice(), price);
    EXPECT_EQ(textOf(findByName(skip, "Price")), std::to_string(price));
    // The flush settles pending writes, so the text read next is the puzzle count on disk before
    // the skip.
    store()->flushNow();
    const std::string solved = engine::test::committedText("TotalPuzzlePlayed");
    {
        // The price is taken in the commit that passes the puzzle over, half
        // a second after the answer: at every commit the disk holds both or
        // neither, so a kill never takes the coins and deals it again.
        engine::test::CommitWatch watch({"Coins", "TotalPuzzlePlayed"});
        press(findByName(skip, "CoinButton"));
        EXPECT_EQ(skip->m_ResultName, "Skip");
        EXPECT_EQ(skip->charge(), price);
        EXPECT_EQ(textOf(findByName(skip, "CoinAddUpLabel")), "-" + std::to_string(price));
        // The decline link after the answer calls nothing more.
        press(findByName(skip, "DeclineLink"));
        EXPECT_EQ(skip->m_ResultName, "Skip");
        stepSeconds(1.f);
        // With a price of 100, a commit may hold 100 coins with the old puzzle count or 0 coins
        // with a new one. Zero coins with the old count, or 100 with a new count, fails the last
        // check, and any other amount fails the one before it.
        for (const auto& held : watch.commits()) {
            const bool charged = held.at("Coins") == "0";
            EXPECT_EQ(held.at("Coins"), charged ? "0" : std::to_string(price));
            EXPECT_EQ(held.at("TotalPuzzlePlayed") != solved, charged) << held.at("TotalPuzzlePlayed");
        }
    }
    EXPECT_FALSE(store()->getBoolForKey("FREE_SKIP"));
    EXPECT_TRUE(hud()->IsContinue());
    EXPECT_EQ(wallet()->getCoinCount(), 0);
    EXPECT_EQ(engine::test::committedText("Coins"), "0");
}

TEST_F(QuestPopUpsTest, TooFewCoinsForTheSkipChargeNothingAndAskForMore) {
    writeStandardContent();
    openQuest();
    const int price = hud()->getSkipCoinCount();
    setCoins(price - 1);
    tapButton(hud()->getSkipButton());
    stepSeconds(0.6f);
    auto* skip = dynamic_cast<ZD_SkipPopUp*>(shown());
    ASSERT_NE(skip, nullptr);
    press(findByName(skip, "CoinButton"));
    press(findByName(skip, "CoinButton"));
    EXPECT_EQ(skip->m_ResultName, "NotEnoughZandri");
    EXPECT_EQ(wallet()->getCoinCount(), price - 1);
    stepSeconds(1.2f);
    EXPECT_EQ(openedPopUps(), std::vector<int>{13});
    EXPECT_TRUE(store()->getBoolForKey("FREE_SKIP"));
}

TEST_F(QuestPopUpsTest, AVideoSkipsWithoutCoinsAndTheDeclineKeepsThePuzzle) {
    writeStandardContent();
    openQuest();
    setCoins(500);
    tapButton(hud()->getSkipButton());
    stepSeconds(0.6f);
    auto* skip = dynamic_cast<ZD_SkipPopUp*>(shown());
    ASSERT_NE(skip, nullptr);
    // A stray success before the request does nothing.
    dispatchCustom("VideoAdsSucceed");
    EXPECT_FALSE(skip->hasAnswered());
    press(findByName(skip, "VideoButton"));
    // The popup is locked against removal while the video is pending. A failure must unlock it and
    // leave it unanswered, so that the video can be asked for again.
    EXPECT_FALSE(me_bIsPopUpCanRemove);
    dispatchCustom("VideoAdsFailed");
    EXPECT_TRUE(me_bIsPopUpCanRemove);
    EXPECT_FALSE(skip->hasAnswered());
    press(findByName(skip, "VideoButton"));
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(skip->m_ResultName, "Skip");
    stepSeconds(1.2f);
    EXPECT_EQ(wallet()->getCoinCount(), 500);
    EXPECT_FALSE(store()->getBoolForKey("FREE_SKIP"));
}

TEST_F(QuestPopUpsTest, TheSkipLayoutByNetworkAdsAndLanguage) {
    struct Case {
        bool online;
        const char* language;
        float headerY;
        bool tip;
        std::size_t underscores;
    };
    const Case cases[] = {{true, "ENGLISH", 928.f, false, 8}, {false, "KANNADA", 864.f, true, 12},
                          {false, "TELUGU", 864.f, true, 12}, {false, "HINDI", 864.f, true, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        bridge->numbers["isNetworkAvailable"] = c.online;
        store()->setBoolForKey("ADVERTISEMENTS", true);
        me_Language = c.language;
        ZD_SkipPopUp skip(nullptr, 100);
        EXPECT_EQ(skip.isNativeAdLayout(), c.online);
        // The table's figures lie 512 above the header's own position: 928 means a local y of 416,
        // and 864 one of 352.
        EXPECT_FLOAT_EQ(findByName(&skip, "Header")->getPositionY() + 512.f, c.headerY);
        EXPECT_FLOAT_EQ(findByName(&skip, "Body")->getScaleX(), c.online ? 1.237f : 1.f);
        EXPECT_EQ(findByName(&skip, "GameTip") != nullptr, c.tip);
        EXPECT_EQ(textOf(findByName(&skip, "Underline")), std::string(c.underscores, '_'));
    }
}

}  // namespace
}  // namespace wordhunt_test
