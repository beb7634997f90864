// The stake picker, the matching screen and the result card of a coin-bet
// match, driven as a betting layer and a match screen drive them: created
// directly, their close callbacks read the result name.
#include <gtest/gtest.h>

#include "base/LanguageNames.h"
#include "common/FitText.h"
#include "common/PlayerMatchLayer.h"
#include "engine/platform/Device.h"
#include "popups/BetSelectionPopup.h"
#include "popups/MGameCompletePopUp.h"
#include "tests/popups/FlowPopUpTest.h"
#include "tests/support/LabelInk.h"

using namespace engine;
using engine::test::findAllByName;
using engine::test::findByName;
using engine::test::textOf;

namespace {

// A screen that holds one popup at a time, as the betting layers and the
// match screens do, and records every answer.
class CoinBetTest : public FlowPopUpTest {
protected:
    // The close callback reads the result through current at the time of closing, not from the new
    // popup, so current must be set before the popup can answer. The callback only records: the
    // popup stays in the scene after it has answered, and a test can go on tapping it.
    template <typename T, typename... Args>
    T* show(Args... args) {
        answers.clear();
        auto* popup = new T([this]() { answers.push_back(current->m_ResultName); }, args...);
        // The scene holds the popup from addChild on; current is a plain pointer that does not
        // keep it alive.
        popup->autorelease();
        popup->setPosition(Vec2(384.f, 512.f));
        runningScene()->addChild(popup, 3);
        current = popup;
        return popup;
    }
    // Pointers taken from the popup must not be used after this. Clearing current makes a second
    // call harmless.
    void drop() {
        if (current != nullptr) current->removeFromParentAndCleanup(true);
        current = nullptr;
    }
    // A failed ASSERT here leaves only this helper, so the calling test runs on. The tap goes to
    // the middle of the node whether or not the button is enabled, which lets tests show that a
    // disabled one ignores it. The one frame lets the tap take effect.
    void pressIn(Node* n) {
        ASSERT_NE(n, nullptr);
        tap(engine::test::worldCenter(n));
        stepFrames(1);
    }
    // All stake buttons share one name and differ by tag. With no match the null result makes
    // pressIn fail.
    Node* stakeButton(int tag) {
        for (Node* n : findAllByName(current, "StakeButton")) {
            if (n->getTag() == tag) return n;
        }
        return nullptr;
    }
    // The search finds an opponent (true) or none (false).
    void opponentAvailable(bool yes) {
        // All three keys are written on both paths, so nothing from an earlier call lingers when a
        // test switches from one outcome to the other.
        store()->setIntegerForKey("OpponentNotAvailableCount", 0);
        store()->setIntegerForKey("OpponentNotAvailable", yes ? 100 : 0);
        store()->setIntegerForKey("OpponentNotAvailableCountCondition", yes ? 0 : -10);
    }
    // Steps until the search has answered.
    void waitForSearch(BetSelectionPopup* matching) {
        // Stops on either outcome, or after 800 frames so that a silent search cannot hang the
        // run. The caller has to check which outcome it got.
        for (int i = 0; i < 800 && !matching->isMatched() && !matching->getMatchingCloseButton()->isVisible(); ++i) {
            stepFrames(1);
        }
    }

    PopUp* current = nullptr;
    std::vector<std::string> answers;
};

TEST_F(CoinBetTest, EachStakeStoresItsFeeAndWinAndOnlyTheFirstTapCounts) {
    for (const BetStake& s : BetSelectionPopup::kStakes) {
        SCOPED_TRACE(s.result);
        // Back to 0 on each pass, so the 4 expected below must come from this pass's pick and not
        // from the one before.
        store()->setIntegerForKey("WinsDecide", 0);
        auto* picker = show<BetSelectionPopup>(BetSelectionPopup::kStakePicker);
        EXPECT_EQ(textOf(findByName(stakeButton(s.tag), "Fee")), std::to_string(s.entryFee));
        pressIn(stakeButton(s.tag));
        // A different stake that is sure to exist: tag 3 is followed by 4, and the last tag, 7,
        // wraps round to 2. If this tap counted, there would be a second answer or another fee in
        // the store.
        pressIn(stakeButton(s.tag == 7 ? 2 : s.tag + 1));
        // Close would set the fee to 0 if it still acted, so the fee check below covers this tap
        // too.
        pressIn(findByName(picker, "CloseButton"));
        EXPECT_EQ(answers, std::vector<std::string>{s.result});
        EXPECT_EQ(store()->getIntegerForKey("BetEntryFee"), s.entryFee);
        EXPECT_EQ(store()->getIntegerForKey("WinAmount"), s.winAmount);
        EXPECT_EQ(store()->getIntegerForKey("WinsDecide"), 4);
        drop();
    }
}

TEST_F(CoinBetTest, ClosingThePickerClearsTheStakeButNotTheDecider) {
    // 3 is neither the 4 that a pick stores nor a cleared 0, so finding it again shows that
    // closing leaves the key alone.
    store()->setIntegerForKey("WinsDecide", 3);
    store()->setIntegerForKey("BetEntryFee", 250);
    auto* picker = show<BetSelectionPopup>(BetSelectionPopup::kStakePicker);
    pressIn(findByName(picker, "CloseButton"));
    EXPECT_EQ(answers, std::vector<std::string>{"Close"});
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(store()->getIntegerForKey("BetEntryFee", -1), 0);
    EXPECT_EQ(store()->getIntegerForKey("WinAmount", -1), 0);
    EXPECT_EQ(store()->getIntegerForKey("WinsDecide"), 3);
}

TEST_F(CoinBetTest, TheNoticeAndTitleFollowTheGameAndLanguage) {
    struct Case {
        int game;
        const char* language;
        const char* tag;  // null: the text itself
        std::string text;
    };
    // Game 2 expects a single space and game 9 an empty text. The text field counts only where the
    // tag is null.
    const Case cases[] = {{0, "ENGLISH", "BetNotify", ""}, {1, "HINDI", "WSBetNotify", ""}, {2, "TAMIL", nullptr, " "},
                          {4, "MALAYALAM", "QZBetNotfy", ""}, {9, "HINDI", nullptr, ""}};
    for (const Case& c : cases) {
        me_iGame = c.game;
        me_Language = c.language;
        auto* picker = show<BetSelectionPopup>(BetSelectionPopup::kStakePicker);
        // tr() runs after me_Language is set, so the expected text is looked up in the same
        // language as the picker's.
        EXPECT_EQ(textOf(findByName(picker, "Notice")), c.tag != nullptr ? tr(c.tag) : c.text) << c.game;
        const bool narrow = me_Language == std::string("TAMIL") || me_Language == std::string("MALAYALAM");
        EXPECT_FLOAT_EQ(static_cast<Label*>(findByName(picker, "Title"))->getSystemFontSize(), narrow ? 35.f : 40.f);
        drop();
    }
    // Guards the comparisons above: if the lookup gave an empty text on both sides, they would
    // match without showing anything.
    EXPECT_FALSE(tr("BetNotify").empty());
}

TEST_F(CoinBetTest, PilesLieAsDrawn) {
    const Vec2 c(100.f, 100.f);
    const auto five = BetSelectionPopup::pilePoints(3, c, 5);
    // Has to be an ASSERT, as the loop below indexes up to 5.
    ASSERT_EQ(five.size(), 6u);  // the top coin, then five
    // The centre comes twice, for the top coin and the first of the five; the other four lie 22
    // away, going up, right, down, left.
    const Vec2 expected[] = {c, c, c + Vec2(0.f, 22.f), c + Vec2(22.f, 0.f), c + Vec2(0.f, -22.f), c + Vec2(-22.f, 0.f)};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(five[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(five[i].y, expected[i].y, 1e-3f) << i;
    }
    const auto two = BetSelectionPopup::pilePoints(2, c, 3);
    EXPECT_EQ(two[1], c + Vec2(5.f, -12.f));
    EXPECT_EQ(two[2], c + Vec2(13.f, 10.5f));
    // Not every pile has the extra top coin in front: the pile of 9 below gives exactly 9 points,
    // while the 5 above gave 6.
    EXPECT_EQ(BetSelectionPopup::pilePoints(4, c, 7).back(), c);
    EXPECT_EQ(BetSelectionPopup::pilePoints(5, c, 9).size(), 9u);
}

TEST_F(CoinBetTest, AFoundOpponentChargesTheFeeOnceThePotFillsAndTheMatchStarts) {
    // The numbers to follow: 300 coins less the fee of 50 leave 250, and two fees of 50 make the
    // pot of 100.
    setCoins(300);
    store()->setIntegerForKey("BetEntryFee", 50);
    store()->setIntegerForKey("WinAmount", 100);
    opponentAvailable(true);
    auto* matching = show<BetSelectionPopup>(BetSelectionPopup::kMatching);
    stepSeconds(0.6f);
    ASSERT_NE(matching->getMatchLayer(), nullptr);
    waitForSearch(matching);
    // The times stepped below count from the moment of the match, so without one there is nothing
    // further to check.
    ASSERT_TRUE(matching->isMatched());
    // The wallet is charged at the match itself, before any coin moves on screen. The labels only
    // catch up later.
    EXPECT_EQ(wallet()->getCoinCount(), 250);
    EXPECT_EQ(me_iMatchStake, 50);
    // The stake keys changing now change neither the pot nor the charge.
    store()->setIntegerForKey("WinAmount", 7777);
    stepSeconds(0.85f);
    // The name stored when the fade-in starts.
    EXPECT_FALSE(store()->getStringForKey("OpponentName").empty());
    EXPECT_EQ(textOf(matching->getOpponentNameLabel()), store()->getStringForKey("OpponentName"));
    // Fade 1 s, then the coins: the first pair arrives 0.5 s after the start.
    stepSeconds(1.f + 0.52f);
    // The first arrival takes the player's fee from 50 to 45 and brings the pot to 5. A second
    // later both fees are at 0 and the pot is at 100, not at the 7777 now in the store.
    EXPECT_EQ(textOf(matching->getPlayerFeeLabel()), "45");
    EXPECT_EQ(textOf(matching->getPotLabel()), "5");
    stepSeconds(1.f);
    EXPECT_EQ(textOf(matching->getPlayerFeeLabel()), "0");
    EXPECT_EQ(textOf(matching->getOpponentFeeLabel()), "0");
    EXPECT_EQ(textOf(matching->getPotLabel()), "100");
    // A full pot does not close the popup yet; the answer "None", which lets the match start,
    // follows within the next 1.5 s.
    EXPECT_TRUE(answers.empty());
    stepSeconds(1.5f);
    EXPECT_EQ(answers, std::vector<std::string>{"None"});
    // Still 250 after the close, so neither the animation nor the answer charges again.
    EXPECT_EQ(wallet()->getCoinCount(), 250);
}

TEST_F(CoinBetTest, NoOpponentOrTooFewCoinsAtTheMatchChargeNothing) {
    // Two causes with one outcome: first 500 coins but no opponent, then an opponent but only 40
    // coins against a fee of 50.
    for (bool available : {false, true}) {
        SCOPED_TRACE(available);
        setCoins(available ? 40 : 500);  // 40 is short of the fee when the match comes
        store()->setIntegerForKey("BetEntryFee", 50);
        opponentAvailable(available);
        // Cleared by hand because it is a global that outlives the popup; a charge on this pass
        // would then show as a value other than 0.
        me_iMatchStake = 0;
        auto* matching = show<BetSelectionPopup>(BetSelectionPopup::kMatching);
        stepSeconds(0.6f);
        waitForSearch(matching);
        EXPECT_FALSE(matching->isMatched());
        EXPECT_TRUE(matching->getMatchingCloseButton()->isVisible());
        EXPECT_EQ(store()->getIntegerForKey("BetEntryFee", -1), 0);
        // Stops short of the delayed close. The 0.5 s after the tap runs past it, so a close that
        // still fired would add a second answer.
        stepSeconds(2.9f);
        EXPECT_TRUE(answers.empty());
        // A tap just before the delayed close answers; the delay adds nothing.
        pressIn(matching->getMatchingCloseButton());
        stepSeconds(0.5f);
        EXPECT_EQ(answers, std::vector<std::string>{"Close"});
        EXPECT_EQ(wallet()->getCoinCount(), available ? 40 : 500);
        EXPECT_EQ(me_iMatchStake, 0);
        drop();
    }
}

TEST_F(CoinBetTest, ABigStakeUsesTheSmallAmountsAndABadAvatarNameTheFirstAvatar) {
    store()->setIntegerForKey("BetEntryFee", 10000);
    // The stored name is not one of the avatar pictures. The popup must still build an avatar, and
    // it counts the event.
    store()->setStringForKey("playerAvatarName", "../../secret.png");
    auto* matching = show<BetSelectionPopup>(BetSelectionPopup::kMatching);
    EXPECT_FLOAT_EQ(matching->getPotLabel()->getSystemFontSize(), 25.f);
    ASSERT_NE(matching->getPlayerAvatar(), nullptr);
    bool counted = false;
    // One hit among the counters is enough, and the name may be part of a longer entry.
    for (const std::string& c : counters()) counted |= c.find("player_frame_issue") != std::string::npos;
    EXPECT_TRUE(counted);
    EXPECT_EQ(FlowPopUp::avatarPicture("../../secret.png"), "Avatar1.png");
}

// ---- the result card -----------------------------------------------------------------------

class MatchResultTest : public CoinBetTest {
protected:
    // The keys are written after the base set-up and before any card is built. me_iMatchStake is
    // not set here: a test that needs a stake sets its own.
    void SetUp() override {
        CoinBetTest::SetUp();
        store()->setIntegerForKey("BetEntryFee", 50);
        store()->setIntegerForKey("WinAmount", 100);
        store()->setStringForKey("OpponentName", "Asha");
        store()->setIntegerForKey("OpponentAvatarNumber", 4);
    }
    // Until the buttons are on (the coin flight and the screenshot).
    void waitForButtons(MGameCompletePopUp* card) {
        // Gives up quietly after 600 frames; the checks that follow the call have to catch a card
        // whose buttons never came on.
        for (int i = 0; i < 600 && !card->getMenu()->isEnabled(); ++i) stepFrames(1);
    }
};

TEST_F(MatchResultTest, AWinPaysTwiceTheChargedStakeOnceWhateverTheKeysHold) {
    setCoins(250);
    me_iMatchStake = 50;
    store()->setIntegerForKey("WinAmount", 5000);  // changed since the match began
    auto* card = show<MGameCompletePopUp>(true, 2, 1);
    // show() steps no frames, so the prize is already paid when the card has been created and
    // added: 250 + 2 x 50 = 350. The 5000 in the store plays no part.
    EXPECT_EQ(wallet()->getCoinCount(), 350);
    // Clearing the stake on payment is what stops a second payout: the later card finds 0, and
    // twice 0 adds nothing to the 350.
    EXPECT_EQ(me_iMatchStake, 0);
    EXPECT_EQ(textOf(card->getWinningsLabel()), "100");
    // The event carries the charged stake although me_iMatchStake is already 0 by now.
    EXPECT_EQ(bridge->argsOf("PostAnalyticsEvents").back()[2], "Session_Win_Bet_50");
    EXPECT_FALSE(card->getMenu()->isEnabled());
    EXPECT_FALSE(me_bIsPopUpCanRemove);
    waitForButtons(card);
    // One click for each round won by either side: 2 + 1 = 3.
    EXPECT_EQ(card->getRoundClicks(), 3);
    // The coin flight moves the figure across: the winnings go from 100 down to 0 while the
    // player's amount rises to 100. The wallet does not wait for it.
    EXPECT_EQ(textOf(card->getPlayerAmountLabel()), "100");
    EXPECT_EQ(textOf(card->getWinningsLabel()), "0");
    EXPECT_TRUE(me_bIsPopUpCanRemove);
    // A second card for the same match pays nothing more.
    drop();
    show<MGameCompletePopUp>(true, 0, 0);
    EXPECT_EQ(wallet()->getCoinCount(), 350);
}

TEST_F(MatchResultTest, ALossPaysNothingAndTheOpponentCountsUp) {
    setCoins(250);
    me_iMatchStake = 50;
    const int updates = bridge->count("ShowBanner");
    (void)updates;
    auto* card = show<MGameCompletePopUp>(false, 0, 0);
    EXPECT_EQ(wallet()->getCoinCount(), 250);
    EXPECT_EQ(card->getWinnerLabel()->getPosition(), EconomyPopUp::at(551.5f, 864.f));
    // The number 4 stored in SetUp picks the picture, whose file name is part of the node's name.
    EXPECT_NE(findByName(card, "OpponentAvatar:Avatar4.png"), nullptr);
    waitForButtons(card);
    // The opponent's 100 is only shown on the card; the wallet checked above stayed at 250.
    EXPECT_EQ(textOf(card->getOpponentAmountLabel()), "100");
    EXPECT_EQ(textOf(card->getPlayerAmountLabel()), "0");
    EXPECT_EQ(bridge->argsOf("PostAnalyticsEvents").back()[2], "Session_Loose_Bet_50");
}

TEST_F(MatchResultTest, TheButtonsAnswerOnceAndSetTheReplayFlag) {
    for (int tag : {2, 3}) {
        SCOPED_TRACE(tag);
        // Set on each pass, because a card that pays out leaves it at 0.
        me_iMatchStake = 50;
        store()->setIntegerForKey("MultiplayerXpCount", 9);
        auto* card = show<MGameCompletePopUp>(true, 0, 0);
        Node* again = findByName(card, "PlayAgainButton");
        Node* home = findByName(card, "HomeButton");
        // Off while the card animates.
        pressIn(tag == 2 ? again : home);
        EXPECT_TRUE(answers.empty());
        waitForButtons(card);
        pressIn(tag == 2 ? again : home);
        pressIn(tag == 2 ? home : again);
        EXPECT_EQ(answers, std::vector<std::string>{tag == 2 ? "Replay" : "Home"});
        // The second pass needs a real write of false, since the first one left the flag true in
        // the store.
        EXPECT_EQ(store()->getBoolForKey("ISREPLAYMULTIPLAYER"), tag == 2);
        EXPECT_TRUE(store()->getBoolForKey("showBoardAd"));
        EXPECT_EQ(store()->getIntegerForKey("MultiplayerXpCount", -1), 0);
        // It was true while the buttons waited for a tap; answering takes it back to false.
        EXPECT_FALSE(me_bIsPopUpCanRemove);
        drop();
    }
}

// The buttons used to come on only when the screen capture taken after the
// coin flight reported back; a capture that never does left the card, and
// the player, without a way on. They come on with the last coin.
TEST_F(MatchResultTest, TheButtonsComeOnWithTheLastCoinWhetherOrNotTheCaptureReports) {
    // The order matters: ending on false leaves the capture working for the tests that run after
    // this one.
    for (bool stalled : {true, false}) {
        SCOPED_TRACE(stalled);
        Device::setCaptureStalled(stalled);
        me_iMatchStake = 50;
        auto* card = show<MGameCompletePopUp>(true, 2, 1);
        Node* home = findByName(card, "HomeButton");
        // Steps for as long as the presence of coins equals the argument: false waits for the
        // first coin to appear, true for the last to go. No frame is added after that, so the
        // buttons must already be on when the last coin is gone.
        auto stepWhileCoins = [&](bool flying) {
            for (int i = 0; i < 600 && (findByName(card, "FlyingCoin") != nullptr) == flying; ++i) stepFrames(1);
        };
        stepWhileCoins(false);
        // Without this, a flight that never began would make the second wait end at once.
        ASSERT_NE(findByName(card, "FlyingCoin"), nullptr);
        EXPECT_FALSE(card->getMenu()->isEnabled());
        stepWhileCoins(true);
        EXPECT_TRUE(card->getMenu()->isEnabled());
        EXPECT_TRUE(me_bIsPopUpCanRemove);
        pressIn(home);
        EXPECT_EQ(answers, std::vector<std::string>{"Home"});
        answers.clear();
        drop();
        stepFrames(2);  // a capture that does report finds the card gone
    }
}

// Each button's caption reads beside its icon, not over it, and keeps off
// the button's rim in every language: TAMIL's Play Again runs to two lines.
TEST_F(MatchResultTest, EachButtonsCaptionStandsBesideItsIconInsideTheButtonInEveryLanguage) {
    // A named object, so that it lives until the loop has ended.
    const engine::test::ShapedLabels shaped;
    struct Button {
        const char* name;
        const char* icon;
        const char* tag;
    };
    const Button buttons[] = {{"PlayAgainButton", "PlayAgainIcon", "PlayAgain"}, {"HomeButton", "HomeIcon", "Home"}};
    for (const std::string& language : allLanguageNames()) {
        SCOPED_TRACE(language);
        me_Language = language;
        me_iMatchStake = 50;
        auto* card = show<MGameCompletePopUp>(true, 0, 0);
        for (const Button& b : buttons) {
            SCOPED_TRACE(b.name);
            Node* button = findByName(card, b.name);
            ASSERT_NE(button, nullptr);
            Node* icon = findByName(button, b.icon);
            // Found by its text in the current language, so me_Language must not change between
            // building the card and this lookup.
            auto* caption = dynamic_cast<Label*>(engine::test::findByText(button, tr(b.tag)));
            ASSERT_NE(icon, nullptr);
            ASSERT_NE(caption, nullptr);
            // Taken in the button's own coordinates, to be compared with its content size and the
            // icon's edge.
            const Rect text = engine::test::textInParent(caption);
            const Size size = button->getContentSize();
            EXPECT_GT(text.getMinX(), iconDrawnRight(icon)) << "the caption runs under the icon";
            EXPECT_LE(text.getMaxX(), size.width - kButtonRimMargin + 1.f) << "the caption reaches the rim";
            EXPECT_GE(text.getMinY(), 0.f);
            EXPECT_LE(text.getMaxY(), size.height);
        }
        drop();
    }
}

// The pot's "Win" and its amount are drawn apart in every language: the
// scripts whose letters run taller than Latin ones (TAMIL's "வெற்றி")
// reached into the figure under it.
TEST_F(MatchResultTest, ThePotsCaptionStandsClearOfItsAmountInEveryLanguage) {
    const engine::test::ShapedLabels shaped;
    for (const std::string& language : allLanguageNames()) {
        SCOPED_TRACE(language);
        me_Language = language;
        me_iMatchStake = 50;
        auto* card = show<MGameCompletePopUp>(true, 0, 0);
        Label* amount = card->getWinningsLabel();
        ASSERT_NE(amount, nullptr);
        // Searching only under the amount's parent keeps the match to the caption that belongs to
        // this figure.
        auto* caption = dynamic_cast<Label*>(engine::test::findByText(amount->getParent(), tr("Win")));
        ASSERT_NE(caption, nullptr);
        // With y running upwards, the caption's lowest ink must lie above the amount's highest.
        // World boxes make the two comparable whatever nodes they hang from.
        EXPECT_GT(engine::test::worldInkBox(caption).getMinY(), engine::test::worldInkBox(amount).getMaxY());
        drop();
    }
}

TEST_F(MatchResultTest, TheRoundsComeFromTheMatchNotFromOldKeys) {
    store()->setIntegerForKey("PlayerWins", 5);
    store()->setIntegerForKey("OppoWins", 5);
    auto* card = show<MGameCompletePopUp>(true, 0, 1);
    stepSeconds(0.5f);
    // One click for the 0 and 1 passed in; the stored 5 and 5 would have given more.
    EXPECT_EQ(card->getRoundClicks(), 1);
}

TEST_F(MatchResultTest, BigStakesAndTheAdLayout) {
    bridge->setNetwork(true);
    store()->setBoolForKey("ADVERTISEMENTS", true);
    // The fee key still holds 50 from SetUp, so the small font checked below follows the charged
    // stake and not the key.
    me_iMatchStake = 5000;
    auto* card = show<MGameCompletePopUp>(true, 0, 0);
    EXPECT_FLOAT_EQ(card->getWinningsLabel()->getSystemFontSize(), 25.f);
    // The tip stands in the ad room, for a player whom no ad is shown.
    ASSERT_NE(findByName(card, "GameTip"), nullptr);
    // The tip's y is relative to a card placed at 512, so 374 on the screen means -138 on the
    // card.
    EXPECT_FLOAT_EQ(findByName(card, "GameTip")->getPositionY() + 512.f, 374.f);
    EXPECT_FLOAT_EQ(findByName(card, "Body")->getScaleX(), 1.237f);
    card->setNativeAdsVisible(true);
    // Must be an ASSERT, as the lines below read the first call. It also shows that only one
    // request was made in all.
    ASSERT_EQ(bridge->argsOf("ShowNativeAds").size(), 1u);
    EXPECT_EQ(bridge->argsOf("ShowNativeAds")[0][0], "4");
    EXPECT_EQ(bridge->argsOf("ShowNativeAds")[0][6], "3");
}

}  // namespace
