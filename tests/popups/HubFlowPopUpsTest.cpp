// The consent popup and the onboarding chain, opened by the hub's popup
// manager.
#include <gtest/gtest.h>

#include "popups/ConsentPopup.h"
#include "popups/ZD_InstructionsPopUp.h"
#include "popups/ZD_NewUser_Tutor_1.h"
#include "popups/ZD_OldUser_Tutor_1.h"
#include "popups/ZD_TutorialGamesPopUp.h"
#include "base/LanguageNames.h"
#include "tests/popups/FlowPopUpTest.h"
#include "tests/support/LabelInk.h"

using namespace engine;
using engine::test::findAllByName;
using engine::test::findByName;
using engine::test::textOf;

namespace {

// Walks the hub's popup chain: consent, what's new, games tour, compensation and the new player's
// welcome. A test opens one popup, presses its button, often twice to prove that the second press
// does nothing, and steps time until the popup manager opens the next one or calls the owner.
// Results are read from the owner's log, the stored keys, the wallet and the counters. The log is
// cumulative, so tests that loop clear it at the start of each pass.
class HubFlowPopUpsTest : public FlowPopUpTest {
protected:
    void SetUp() override {
        FlowPopUpTest::SetUp();
        makeOwner(eScreenType_Hub);
    }
    // Counts the counters that contain both strings, in any order. The comparisons bind before &&
    // and that before +=, so each match adds 1.
    int countersWith(const std::string& a, const std::string& b) const {
        int n = 0;
        for (const std::string& c : counters()) n += c.find(a) != std::string::npos && c.find(b) != std::string::npos;
        return n;
    }
};

TEST_F(HubFlowPopUpsTest, ConsentIsStoredWithItsTextVersionAndTimeThenTheLanguageChoiceOpens) {
    owner->newPlayer = true;
    // Fixes the clock so that the stored consent time can be compared exactly.
    Clock::setNow(1710496800);
    me_Language = "HINDI";
    auto* consent = open<ConsentPopup>(19);
    ASSERT_NE(consent, nullptr);
    // Fixed English whatever the language.
    EXPECT_EQ(textOf(findByName(consent, "Title")), "Welcome To Zandri");
    EXPECT_EQ(findAllByName(consent, "ConsentText").size(), 2u);
    EXPECT_EQ(countersWith("show", "consent_popup"), 1);
    press(consent->getOkButton());
    // The second press must not record the consent again: the claim counter below stays at 1.
    press(consent->getOkButton());
    EXPECT_EQ(consent->m_ResultName, "Close");
    EXPECT_EQ(store()->getIntegerForKey(ConsentPopup::kVersionKey), ConsentPopup::kConsentTextVersion);
    EXPECT_EQ(store()->getStringForKey(ConsentPopup::kTimeKey), Clock::ctimeText(1710496800));
    EXPECT_EQ(countersWith("claim", "consent_popup"), 1);
    stepSeconds(1.3f);
    EXPECT_EQ(popups()->getPopUp(), nullptr);
    // The hub's next step runs only after the consent popup has closed, and once in spite of the
    // double press.
    EXPECT_EQ(owner->countOf("showLanguagePopup"), 1);
    EXPECT_EQ(countersWith("hide", "consent_popup"), 1);
}

TEST_F(HubFlowPopUpsTest, TheChainFromWhatsNewPaysEachGrantOnceAndEndsAtTheTutorialCheck) {
    setCoins(0);
    // The second pass runs the same chain with every grant already paid, so the wallet must stay
    // at 5200 throughout.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        owner->log.clear();
        auto* news = open<ZD_OldUser_Tutor_1>(31);
        ASSERT_NE(news, nullptr);
        press(news->getButton());
        press(news->getButton());
        // First pass: 0 + 100 for the news. Later steps add 100 for the tour and 5000 for the
        // compensation, 5200 in all, which is what the second pass starts with.
        EXPECT_EQ(wallet()->getCoinCount(), pass == 1 ? 100 : 5200);
        Node* flight = findByName(news, "CoinAddUpLabel");
        // The flying label appears only when coins were really paid, so the second pass has none.
        EXPECT_EQ(flight != nullptr, pass == 1);
        if (flight != nullptr) {
            EXPECT_EQ(textOf(flight), "+100");
        }
        // The answer comes a second later; then the games tour.
        stepSeconds(0.9f);
        EXPECT_FALSE(news->hasAnswered());
        stepSeconds(1.3f);
        auto* games = shown<ZD_TutorialGamesPopUp>();
        ASSERT_NE(games, nullptr);
        stepSeconds(0.3f);
        press(games->getButton());
        EXPECT_EQ(wallet()->getCoinCount(), pass == 1 ? 200 : 5200);
        // The tour pays its 100 without a flying label, even on the first pass.
        EXPECT_EQ(findByName(games, "CoinAddUpLabel"), nullptr);
        stepSeconds(1.2f);
        auto* compensation = shown<ZD_InstructionsPopUp>();
        ASSERT_NE(compensation, nullptr);
        stepSeconds(0.3f);
        // Set once the popup is already open: the amount must follow the level at the time of the
        // press.
        me_iLevelNumber = 50;
        press(compensation->getButton());
        // Level 50 and above: 5000.
        EXPECT_EQ(wallet()->getCoinCount(), 5200);
        EXPECT_EQ(compensation->m_ResultName, "ZDInsPop");
        stepSeconds(2.f);
        // The log was cleared at the start of the pass, so 1 means the chain reached the tutorial
        // check once in this pass.
        EXPECT_EQ(owner->countOf("checkForTutorial"), 1);
        EXPECT_EQ(popups()->getPopUp(), nullptr);
    }
}

TEST_F(HubFlowPopUpsTest, TheCompensationFollowsTheTableOnThePopUp) {
    // Both sides of each band edge are listed: 19 still gives 750 and 20 gives 1000. A negative
    // level falls into the lowest band.
    const std::pair<int, int> cases[] = {{-3, 500},  {9, 500},   {10, 750},  {19, 750},  {20, 1000},
                                         {29, 1000}, {30, 3000}, {49, 3000}, {50, 5000}, {51, 5000}};
    for (const auto& c : cases) {
        me_iLevelNumber = c.first;
        EXPECT_EQ(ZD_InstructionsPopUp::getCompnsationCoins(), c.second) << c.first;
    }
    // The table on the popup reads the same bands.
    auto* compensation = open<ZD_InstructionsPopUp>(29);
    ASSERT_NE(compensation, nullptr);
    const std::string table = textOf(findByName(compensation, "Literal"));
    for (const char* line : {"LEVEL < 10 -------- 500 ZANDRI", "LEVEL 10 TO 19 -------- 750 ZANDRI",
                             "LEVEL 20 TO 29 -------- 1000 ZANDRI", "LEVEL 30 TO 49 -------- 3000 ZANDRI",
                             "LEVEL 50 AND ABOVE -------- 5000 ZANDRI"}) {
        EXPECT_NE(table.find(line), std::string::npos) << line;
    }
}

TEST_F(HubFlowPopUpsTest, TheWelcomeAsksForThePlayersDataWithoutWaitingAndOkayGoesOnWhenItComes) {
    // The two passes take the two ways out of the wait: the player's data arrives, or the time
    // limit runs out.
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        owner->log.clear();
        // Data left from the first pass would answer the second one immediately, so it is emptied
        // before the popup opens.
        me_StringStatsJson.clear();
        auto* welcome = open<ZD_NewUser_Tutor_1>(32);
        ASSERT_NE(welcome, nullptr);
        EXPECT_GE(bridge->count("fetchJsonData"), 1);
        // The button's own x is 100; adding 384, the middle of the design's width, gives 484.
        EXPECT_FLOAT_EQ(welcome->getButton()->getPositionX() + 384.f, 484.f);
        press(welcome->getButton());
        press(welcome->getButton());
        if (answered) {
            stepSeconds(0.5f);
            EXPECT_FALSE(welcome->hasAnswered());
            // Okay was pressed before the data came, so the popup keeps the press in mind and
            // answers on the first frame that finds the text filled.
            me_StringStatsJson = "{\"Stats\":{}}";
            stepFrames(1);
            EXPECT_EQ(welcome->m_ResultName, "ZDNewUserOkay");
        } else {
            // Brackets the limit: no answer 0.1 s before kDataWait, an answer 0.1 s after it.
            stepSeconds(ZD_NewUser_Tutor_1::kDataWait - 0.1f);
            EXPECT_FALSE(welcome->hasAnswered());
            stepSeconds(0.2f);
            EXPECT_TRUE(welcome->hasAnswered());
        }
        stepSeconds(1.5f);
        // Both ways lead to the tutorial, once, although Okay was pressed twice.
        EXPECT_EQ(owner->countOf("showTutorForNewUser"), 1);
    }
}

// The welcome's orange line of words and the rule drawn under it part it
// from the invitation below: in every language its letters stay above the
// rule, however many lines its words take (TAMIL's three ran through it).
TEST_F(HubFlowPopUpsTest, TheWelcomesWordsStayAboveTheRuleUnderThem) {
    // A phone's 9:16 frame draws the popup's rows closer together than the
    // design's 3:4 does; the words are broken into lines as the window
    // shapes them.
    me_fScaleY = 0.75f;
    // Kept alive for the whole loop, so that every language's popup is built and measured under
    // the same text shaping.
    const engine::test::ShapedLabels shaped;
    for (const std::string& language : allLanguageNames()) {
        SCOPED_TRACE(language);
        me_Language = language;
        auto* welcome = open<ZD_NewUser_Tutor_1>(32);
        ASSERT_NE(welcome, nullptr);
        auto* text = dynamic_cast<Label*>(findByName(welcome, "NewUserPopUpText1"));
        auto* rule = dynamic_cast<Label*>(findByName(welcome, "Literal"));
        ASSERT_NE(text, nullptr);
        ASSERT_NE(rule, nullptr);
        // The boxes are in world space with y growing upwards: the lowest ink of the words must
        // lie above the highest ink of the rule.
        EXPECT_GT(engine::test::worldInkBox(text).getMinY(), engine::test::worldInkBox(rule).getMaxY());
        // Each language needs a newly built popup, so the old one is unloaded and given a second
        // to go.
        popups()->UnLoadPopUp();
        stepSeconds(1.f);
    }
}

TEST_F(HubFlowPopUpsTest, TheGameTilesShowOneNameInEnglishAndTwoElsewhere) {
    for (const char* language : {"ENGLISH", "GUJARATI"}) {
        me_Language = language;
        // Built directly, without a manager or an owner screen, as only the layout and the names
        // are examined.
        ZD_TutorialGamesPopUp games(nullptr);
        const auto tiles = findAllByName(&games, "GameTile");
        ASSERT_EQ(tiles.size(), 5u);
        // Each row is centred; the names of tiles side by side keep apart,
        // and the longest English name is drawn at its size, not shrunk.
        EXPECT_FLOAT_EQ(tiles[1]->getPositionX(), EconomyPopUp::at(384.f, 0.f).x);
        // The second row has two tiles and none in the middle, so their x positions must add up to
        // twice the centre.
        EXPECT_FLOAT_EQ(tiles[3]->getPositionX() + tiles[4]->getPositionX(), 2.f * EconomyPopUp::at(384.f, 0.f).x);
        // Tiles 0 to 2 form the first row and 3 to 4 the second. Index 2 is left out because its
        // successor starts the next row.
        for (int left : {0, 1, 3}) {
            for (int tag : {1, 2}) {
                const auto* a = dynamic_cast<const Label*>(tiles[left]->getChildByTag(tag));
                const auto* b = dynamic_cast<const Label*>(tiles[left + 1]->getChildByTag(tag));
                ASSERT_NE(a, nullptr);
                ASSERT_NE(b, nullptr);
                EXPECT_LT(engine::test::worldLinesBox(a).getMaxX(), engine::test::worldLinesBox(b).getMinX()) << left << " " << tag;
            }
        }
        const auto* snakes = dynamic_cast<const Label*>(tiles[2]->getChildByTag(1));
        ASSERT_NE(snakes, nullptr);
        // Equal sizes mean the label was not scaled down to fit its width.
        EXPECT_FLOAT_EQ(snakes->getRenderingFontSize(), snakes->getSystemFontSize());
        Node* english = tiles[2]->getChildByTag(1);
        Node* translated = tiles[2]->getChildByTag(2);
        EXPECT_EQ(textOf(english), "SNAKE AND LADDER");
        EXPECT_EQ(textOf(translated), tr("Snake&Ladder"));
        // Tag 1 is the fixed English name and tag 2 the translated one. When the language is
        // English both read the same, so the first is hidden.
        EXPECT_EQ(english->isVisible(), std::string(language) != "ENGLISH");
        // There are five tiles, so 6 names no game and gives an empty string; the translated name
        // still reads as Ludo afterwards.
        EXPECT_EQ(games.getNameOfthegame(6), "");
        EXPECT_EQ(games.getTranslatedName(), tr("Ludo"));
    }
}

}  // namespace
