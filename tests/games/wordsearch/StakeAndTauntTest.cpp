// The match set-up and the match's taunts, played from the home screen: the
// six stakes of the stake popup each lead to the matching popup and charge
// their fee once, and every other way out of the popup (closing it, the
// back key, a stake button without a stake, no network, too few coins)
// charges nothing; on the match screen the taunt picker is built when first
// opened by touch and shows the player's pick, and the opponent never taunts.

#include <algorithm>

#include "engine/base/Director.h"
#include "games/shared_word/MatchResultCard.h"
#include "games/shared_word/MultiPlayerBettingLayer.h"
#include "games/shared_word/TauntPanel.h"
#include "games/wordsearch/WS_MultiplayerHud.h"
#include "popups/BetSelectionPopup.h"
#include "popups/Tonts.h"
#include "tests/games/wordsearch/WordSearchTest.h"
#include "tests/support/ReadyPictures.h"

namespace wordsearch_test {
namespace {

class StakeTest : public WordSearchTest {
protected:
    WS_MultiplayerHud* hud() { return first<WS_MultiplayerHud>(); }
    WS_MenuLayer* home() {
        auto* scene = dynamic_cast<WS_MenuScene*>(runningScene());
        return scene ? scene->getMenuLayer() : nullptr;
    }
    // The stake buttons from the top (Bet1, 50 coins) to the bottom (Bet6).
    std::vector<engine::Node*> stakes() {
        auto all = engine::test::findAllByName(runningScene(), "StakeButton");
        std::sort(all.begin(), all.end(), [](engine::Node* a, engine::Node* b) {
            return engine::test::worldCenter(a).y > engine::test::worldCenter(b).y;
        });
        return all;
    }
    void openStakes() {
        runScene(WS_MenuScene::create());
        stepSeconds(1.f);
        tapNode(named("MultiplayerButton"));
        ASSERT_TRUE(waitFor([this] { return stakes().size() == 6; }, 2.f));
        stepSeconds(1.f);
    }
    // Back on the home screen with nothing over it and its buttons on.
    bool homeIsFree() {
        return home() != nullptr && home()->getBettingLayer() == nullptr &&
               static_cast<engine::MenuItem*>(named("QuestButton"))->isEnabled();
    }
    std::string textOfWin() {
        auto* label = dynamic_cast<engine::Label*>(named("WinAmount"));
        return label ? label->getString() : std::string();
    }
    int shownPopUp() {
        if (home() == nullptr || home()->getPopUpManager()->getPopUp() == nullptr) return 0;
        return home()->getPopUpManager()->getPopUpType();
    }
};

TEST_F(StakeTest, EachStakeLeadsToItsMatchAndChargesItsFeeOnce) {
    const struct {
        int fee;
        int win;
    } table[] = {{50, 100}, {250, 500}, {500, 1000}, {1000, 2000}, {5000, 10000}, {10000, 20000}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        // The first stake is played with exactly its fee in the wallet.
        const int coins = i == 0 ? table[i].fee : 30000;
        setCoins(coins);
        openStakes();
        tapNode(stakes()[static_cast<size_t>(i)]);
        EXPECT_EQ(store()->getIntegerForKey("BetEntryFee"), table[i].fee);
        EXPECT_EQ(store()->getIntegerForKey("WinAmount"), table[i].win);
        ASSERT_TRUE(waitFor([this] { return hud() != nullptr; }, 20.f));
        stepSeconds(1.f);
        EXPECT_EQ(wallet()->getCoinCount(), coins - table[i].fee);
        EXPECT_EQ(textOfWin(), std::to_string(table[i].win));
    }
}

TEST_F(StakeTest, EveryOtherWayOutOfTheStakePopupChargesNothing) {
    const struct {
        const char* what;
        int coins;
        bool online;
        int popupAfter;    // on the home screen afterwards (0: none)
        const char* toast;  // "" none
    } cases[] = {
        {"the close button", 200, true, 0, ""},
        {"the back key", 200, true, 0, ""},
        {"a stake button without a stake", 200, true, 0, ""},
        {"the network gone when the stake is chosen", 200, false, 0, "CheckingInternet"},
        {"a coin short of the fee", 49, true, 13, "NotEnoughZandri"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string what = c.what;
        setCoins(c.coins);
        bridge->setOnline(true);
        openStakes();
        const size_t toastsBefore = bridge->toasts().size();
        if (what == "the close button") {
            engine::Node* popup = first<BetSelectionPopup>();
            ASSERT_NE(popup, nullptr);
            tapNode(engine::test::findByName(popup, "CloseButton"));
        } else if (what == "the back key") {
            backKey();
        } else if (what == "a stake button without a stake") {
            engine::Node* button = stakes()[0];
            button->setTag(0);
            tapNode(button);
            stepSeconds(2.f);
            // Nothing was chosen: the popup waits for a real choice.
            EXPECT_NE(first<BetSelectionPopup>(), nullptr);
            EXPECT_EQ(wallet()->getCoinCount(), c.coins);
            backKey();
        } else {
            bridge->setOnline(c.online);
            tapNode(stakes()[0]);
        }
        ASSERT_TRUE(waitFor([this, &c] { return c.popupAfter != 0 ? shownPopUp() == c.popupAfter : homeIsFree(); }, 3.f));
        stepSeconds(12.f);
        EXPECT_EQ(wallet()->getCoinCount(), c.coins);
        EXPECT_EQ(hud(), nullptr);
        EXPECT_NE(home(), nullptr);
        const auto toasts = bridge->toasts();
        if (std::string(c.toast).empty()) {
            EXPECT_EQ(toasts.size(), toastsBefore);
        } else {
            ASSERT_GT(toasts.size(), toastsBefore);
            EXPECT_EQ(toasts.back(), games::tr(c.toast));
        }
    }
}

// The stake popup readies its pictures on the workers as it opens, where it
// comes to rest: once the workers have had the time, no frame of its slide
// decodes or resamples a picture on the engine thread, and it comes to rest
// with its six stakes.
TEST_F(StakeTest, TheStakePopupSlidesInFromPicturesReadiedAsItOpens) {
    setCoins(1000);
    engine::Renderer renderer;
    engine::FrameBuffer frame{1, 1};
    runScene(WS_MenuScene::create());
    stepSeconds(1.f);
    renderer.renderRunningScene(frame);
    tapNode(named("MultiplayerButton"));
    ASSERT_TRUE(waitFor([this] { return home()->getBettingLayer() != nullptr; }, 2.f));
    EXPECT_EQ(engine::test::pictureWorkWhileDrawing(renderer, frame, 60, [this] { stepFrames(1); }), "");
    EXPECT_EQ(stakes().size(), 6u);
    EXPECT_TRUE(home()->getBettingLayer()->getBetPopUp()->isVisible());
    EXPECT_EQ(home()->getBettingLayer()->getBetPopUp()->getPosition(), engine::Vec2(384.f, 512.f));
}

class TauntTest : public StakeTest {};

TEST_F(TauntTest, TheTauntPickerOpensByTouchShowsThePickAndTheOpponentNeverTaunts) {
    engine::Random::seed(42);
    setCoins(200);
    openStakes();
    tapNode(stakes()[0]);
    ASSERT_TRUE(waitFor([this] { return hud() != nullptr && state() == eGameState_Playing; }, 20.f));
    stepSeconds(1.f);
    engine::Node* button = named("TauntButton");
    ASSERT_NE(button, nullptr);
    // Nothing of the picker is built before the player first opens it.
    EXPECT_EQ(named("TauntPanel"), nullptr);
    EXPECT_EQ(named("TauntItem"), nullptr);

    // Open it, then a touch on the board closes it without a taunt.
    tapNode(button);
    Tonts* tonts = hud()->getTaunts()->getTonts();
    ASSERT_NE(tonts, nullptr);
    EXPECT_TRUE(tonts->isPickerOpen());
    tap(cellCentre(0, 0));
    stepFrames(2);
    EXPECT_FALSE(tonts->isPickerOpen());
    EXPECT_FALSE(tonts->getPlayerText()->isVisible());

    // Open it again and pick the second taunt: its text slides in for the
    // opponent to read, and goes after six seconds.
    tapNode(button);
    ASSERT_TRUE(tonts->isPickerOpen());
    std::vector<engine::Node*> items = engine::test::findAllByName(tonts, "TauntItem");
    auto pick = std::find_if(items.begin(), items.end(), [](engine::Node* n) { return n->getTag() == 2; });
    ASSERT_NE(pick, items.end());
    tapNode(*pick);
    EXPECT_FALSE(tonts->isPickerOpen());
    stepSeconds(0.5f);
    EXPECT_TRUE(tonts->getPlayerText()->isVisible());
    EXPECT_EQ(tonts->getPlayerText()->getString(), Tonts::getTontDescription(2));
    EXPECT_NEAR(tonts->getPlayerText()->getPositionX(), 384.f, 1.f);
    stepSeconds(7.f);
    EXPECT_LT(tonts->getPlayerText()->getPositionX(), 0.f);

    // A point turns the button off until the next word's shutter opens; the
    // opponent's bubble never comes in over the whole match.
    bool buttonOffAfterPoint = false, opponentTaunted = false;
    int before = hud()->getWordsDone();
    for (int guard = 0; guard < 3000 && !hud()->getResultCard()->wasShown(); ++guard) {
        if (state() == eGameState_Playing && guard % 90 == 0) {
            if (WS_AnswerObject* word = list()->getCurrentWord()) dragWord(word);
        }
        if (hud()->getWordsDone() != before) {
            before = hud()->getWordsDone();
            buttonOffAfterPoint = buttonOffAfterPoint || !static_cast<engine::MenuItem*>(button)->isEnabled();
        }
        opponentTaunted = opponentTaunted ||
                          (tonts->getOpponentText()->isVisible() && tonts->getOpponentText()->getPositionX() < 768.f);
        stepFrames(1);
    }
    EXPECT_TRUE(hud()->getResultCard()->wasShown());
    EXPECT_TRUE(buttonOffAfterPoint);
    EXPECT_FALSE(opponentTaunted);
}

}  // namespace
}  // namespace wordsearch_test
