// The first-time player of snakes and ladders: the lobby's welcome with its
// rules, shown once and closed only by its Okay; and the cards of the first
// game against the computer with the completion gift, which run only while
// the program's tutorial switch is on.

#include <algorithm>

#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/platform/FileUtils.h"
#include "games/snakes/Snake_RGameCompletePopUp.h"
#include "games/snakes/Snake_TutorialGame.h"
#include "games/snakes/Snake_TutorialPopUp.h"
#include "tests/games/snakes/SnakesFixture.h"

namespace {

using engine::Vec2;
using engine::test::findByName;
using engine::test::worldCenter;

class SnakesTutorialTest : public snakes_test::SnakesTest {
protected:
    void SetUp() override {
        SnakesTest::SetUp();
        // A fresh install: the lobby has never welcomed anyone.
        store()->deleteValueForKey("SNAKEVERYFIRSTTUT");
    }
    void TearDown() override {
        me_bIsEnableTutorial = false;
        me_Language = "ENGLISH";
        SnakesTest::TearDown();
    }
    Snake_TutorialPopUp* welcome() const {
        Snake_MenuScene* menu = lobby();
        if (menu == nullptr) return nullptr;
        return dynamic_cast<Snake_TutorialPopUp*>(menu->getMenuLayer()->getPopUpManager()->getPopUp());
    }
    static std::string tr(const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }
    engine::Label* label(engine::Node* root, const char* name) const {
        return dynamic_cast<engine::Label*>(findByName(root, name));
    }
    static const std::vector<const char*>& tutorialKeys() {
        static const std::vector<const char*> keys = {
            "Snake_TutorialGame1",          "Snake_TutorialGame1_removed",      "Snake_TutorialGame2_shown",
            "Snake_TutorialGame2_removed",  "Snake_TutorialGame3_shown",        "Snake_TutorialGame3_removed",
            "Snake_TutorialGameComplete_shown", "Snake_TutorialGameComplete_removed", "FIRSTTIME"};
        return keys;
    }
};

TEST_F(SnakesTutorialTest, TheFirstVisitWelcomesOnceHoldsTheLobbyUntilOkayAndShowsNoInterstitial) {
    me_iAdsDisplayCount = 0;  // an interstitial would be due at once
    store()->setBoolForKey("showBoardAd", true);
    const int coins = wallet()->getCoinCount();
    runScene(Snake_MenuScene::create());
    stepSeconds(0.3f);
    EXPECT_TRUE(store()->getBoolForKey("SNAKEVERYFIRSTTUT"));
    EXPECT_TRUE(lobby()->getMenuLayer()->isTutorialPending());
    // Before the welcome is up the lobby's buttons wait.
    press(findByName(lobby(), "SnakePlayvsComp"));
    stepSeconds(0.6f);
    ASSERT_NE(lobby(), nullptr);
    ASSERT_NE(welcome(), nullptr);
    // No interstitial over a first visit, and the banner is hidden.
    EXPECT_TRUE(store()->getBoolForKey("showBoardAd"));
    EXPECT_FALSE(bridge->named("HideBanner").empty());
    EXPECT_EQ(label(welcome(), "SnakeTutorialWelcome")->getString(), tr("Welcome"));
    EXPECT_EQ(label(welcome(), "SnakeRule2")->getString(), tr("SnakeRule2"));
    // Taps beside it reach nothing.
    press(findByName(lobby(), "SnakeLocal"));
    stepSeconds(1.f);
    ASSERT_NE(welcome(), nullptr);
    EXPECT_EQ(lobby()->getMenuLayer()->getPopUpManager()->getPopUpType(), Snake_TutorialPopUp::kType);

    bridge->clearCalls();
    Snake_TutorialPopUp* popup = welcome();
    press(findByName(popup, "SnakeTutorialOkay"));
    press(findByName(popup, "SnakeTutorialOkay"));
    stepSeconds(1.f);
    EXPECT_EQ(welcome(), nullptr);
    EXPECT_FALSE(bridge->named("HideBanner").empty());
    EXPECT_TRUE(bridge->named("HideNativeAds").empty());
    EXPECT_FALSE(m_backbutton);
    EXPECT_EQ(wallet()->getCoinCount(), coins);
    // The lobby is the player's again: the back key would leave it, the
    // computer button plays.
    press(findByName(lobby(), "SnakePlayvsComp"));
    stepSeconds(1.f);
    ASSERT_NE(game(), nullptr);

    // A later visit goes straight to the buttons, with its interstitial.
    runScene(Snake_MenuScene::create());
    stepSeconds(2.f);
    EXPECT_EQ(welcome(), nullptr);
    EXPECT_FALSE(lobby()->getMenuLayer()->isTutorialPending());
    EXPECT_FALSE(store()->getBoolForKey("showBoardAd"));
    press(findByName(lobby(), "SnakeLocal"));
    stepSeconds(0.8f);
    EXPECT_EQ(lobby()->getMenuLayer()->getPopUpManager()->getPopUpType(), Snake_ChoosePlayerPopUp::kType);
}

// The back key on the welcome is its "Okay": pressed before the welcome is
// up, it acts once the welcome rests, and the lobby is the player's again,
// with no coin paid or taken and no game started.
TEST_F(SnakesTutorialTest, TheBackKeyOnTheWelcomeClosesItAsItsOkayDoes) {
    for (float pressedAt : {0.3f, 1.5f}) {
        SCOPED_TRACE(pressedAt);
        store()->setBoolForKey("SNAKEVERYFIRSTTUT", false);
        const int coins = wallet()->getCoinCount();
        runScene(Snake_MenuScene::create());
        stepSeconds(pressedAt);
        backKey();
        stepSeconds(2.f);
        ASSERT_NE(lobby(), nullptr);
        EXPECT_EQ(welcome(), nullptr);
        EXPECT_FALSE(lobby()->getMenuLayer()->isTutorialPending());
        EXPECT_FALSE(m_backbutton);
        EXPECT_EQ(game(), nullptr);
        EXPECT_EQ(wallet()->getCoinCount(), coins);
    }
}

// The welcome's art is this game's own picture, the one its hub tile shows,
// and not the retro snake console's; the title under it keeps an edge of
// the picture's green.
TEST_F(SnakesTutorialTest, TheWelcomeShowsTheSnakesAndLaddersPictureOfItsHubTile) {
    runScene(Snake_MenuScene::create());
    stepSeconds(1.5f);
    ASSERT_NE(welcome(), nullptr);
    auto* art = dynamic_cast<engine::Sprite*>(findByName(welcome(), "SnakeTutorialTitleArt"));
    ASSERT_NE(art, nullptr);
    auto pixelsOf = [](const std::string& path) {
        engine::Image image;
        EXPECT_TRUE(image.initWithImageFile(path, true)) << path;
        return image.getPixels() != nullptr ? *image.getPixels() : std::vector<unsigned char>();
    };
    auto* files = engine::FileUtils::getInstance();
    const auto shown = pixelsOf(art->getTexture()->getPath());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown, pixelsOf(files->fullPathForFilename("LobbyIcons/LobbyIconsSnakeAndLadders.png")));
    EXPECT_NE(shown, pixelsOf(files->fullPathForFilename("LobbyIcons/LobbyIconsSnakes.png")));
    EXPECT_TRUE(label(welcome(), "SnakeTutorialTitle")->isOutlineEnabled());
}

TEST_F(SnakesTutorialTest, TheWelcomeSpeaksEachLanguageAndMakesRoomForTheLongerScripts) {
    struct Case {
        const char* language;
        float rule2Size, rule2Y, rule3Size, rule3Y, invitationY, titleSize;
    };
    const Case cases[] = {
        {"ENGLISH", 30.f, 404.f, 28.f, 354.f, 267.f, 35.f},   {"HINDI", 30.f, 404.f, 28.f, 354.f, 267.f, 35.f},
        {"BANGLA", 30.f, 404.f, 28.f, 354.f, 267.f, 35.f},    {"BANGLADESH", 30.f, 404.f, 28.f, 354.f, 267.f, 35.f},
        {"GUJARATI", 30.f, 404.f, 28.f, 354.f, 267.f, 35.f},  {"MARATHI", 30.f, 404.f, 28.f, 354.f, 267.f, 35.f},
        {"ODIA", 30.f, 404.f, 28.f, 354.f, 267.f, 35.f},      {"PUNJABI", 30.f, 404.f, 28.f, 354.f, 267.f, 35.f},
        {"TAMIL", 25.f, 384.f, 25.f, 322.f, 247.f, 35.f},     {"TELUGU", 25.f, 404.f, 25.f, 352.f, 267.f, 35.f},
        {"KANNADA", 25.f, 404.f, 25.f, 352.f, 267.f, 35.f},   {"MALAYALAM", 30.f, 404.f, 25.f, 352.f, 267.f, 28.f},
    };
    std::set<std::string> rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        me_Language = c.language;
        LanguageTranslator::getInstance()->LoadTranslationFile();
        store()->deleteValueForKey("SNAKEVERYFIRSTTUT");
        runScene(Snake_MenuScene::create());
        stepSeconds(1.5f);
        Snake_TutorialPopUp* popup = welcome();
        ASSERT_NE(popup, nullptr);
        for (const char* tag : {"SnakeRule1", "SnakeRule2", "SnakeRule3"}) {
            engine::Label* rule = label(popup, tag);
            ASSERT_NE(rule, nullptr);
            EXPECT_FALSE(rule->getString().empty());
            EXPECT_NE(rule->getString(), tag);
            rules.insert(rule->getString());
        }
        engine::Label* invitation = label(popup, "SnakeTutorialInvitation");
        EXPECT_NE(invitation->getString(), "LetsPlayVsComp");
        EXPECT_FLOAT_EQ(label(popup, "SnakeRule2")->getSystemFontSize(), c.rule2Size);
        EXPECT_FLOAT_EQ(label(popup, "SnakeRule3")->getSystemFontSize(), c.rule3Size);
        EXPECT_FLOAT_EQ(label(popup, "SnakeTutorialTitle")->getSystemFontSize(), c.titleSize);
        // Heights as the layout gives them, each lifted by the same amount.
        const float lift = label(popup, "SnakeRule2")->getPositionY() + 512.f - c.rule2Y;
        EXPECT_FLOAT_EQ(label(popup, "SnakeRule3")->getPositionY() + 512.f - c.rule3Y, lift);
        EXPECT_FLOAT_EQ(invitation->getPositionY() + 512.f - c.invitationY, lift);
    }
    // Twelve languages of three rules (Bangladesh shares Bangla's words).
    EXPECT_EQ(rules.size(), 33u);
}

// The cards of the first game, switch on: the computer's first turn puts up
// step 1, its next turn takes it down, then the two cards with buttons; the
// result offers the gift, which pays once however often Claim is pressed.
TEST_F(SnakesTutorialTest, TheFirstGamesCardsFollowEachOtherAndTheGiftPaysOnce) {
    me_bIsEnableTutorial = true;
    engine::Random::seed(3);
    Snake_GameScene* scene = startGame(true, 2);
    Snake_GameLayer* layer = scene->getGameLayer();
    Snake_HudLayer* hud = layer->getHudLayer();
    Snake_PopUpManager* popups = hud->getPopUpManager();
    std::vector<std::string> seen;
    bool heldWhileUp = true;
    for (int frame = 0; frame < 900 * 60 && popups->getPopUpType() != 16; ++frame) {
        for (const char* card : {"SnakeTutorialCard2", "SnakeTutorialCard3", "SnakeTutorialCard4"}) {
            engine::Node* up = layer->getChildByName(card);
            if (up == nullptr || std::find(seen.begin(), seen.end(), card) != seen.end()) continue;
            seen.push_back(card);
        }
        engine::Node* gotIt = findByName(layer, "SnakeTutorialGotIt");
        engine::Node* okay = findByName(layer, "SnakeTutorialOkay");
        engine::Node* button = gotIt != nullptr ? gotIt : okay;
        if (button != nullptr) {
            // Once the card has come to rest the player reads it and presses.
            if (button->getParent()->getParent()->getNumberOfRunningActions() == 0 &&
                button->getParent()->getParent()->getPositionY() == 0.f) {
                heldWhileUp = heldWhileUp && !hud->areButtonsEnabled() && m_backbutton;
                // The back key waits for the card.
                backKey();
                stepFrames(1);
                EXPECT_EQ(popups->getPopUpType(), 0);
                tap(worldCenter(button));
            }
        } else if (layer->getTurn() == 0 && layer->isDiceTouchEnabled() && layer->isPlayEnabled()) {
            tap(worldCenter(layer->getHolder(1)));
        }
        stepFrames(1);
    }
    ASSERT_EQ(popups->getPopUpType(), 16);
    EXPECT_EQ(seen, (std::vector<std::string>{"SnakeTutorialCard2", "SnakeTutorialCard3", "SnakeTutorialCard4"}));
    EXPECT_TRUE(heldWhileUp);
    for (const char* key : tutorialKeys()) {
        if (std::string(key).rfind("Snake_TutorialGameComplete", 0) == 0) continue;
        EXPECT_TRUE(store()->getBoolForKey(key)) << key;
    }

    // The result: the gift card over it, its buttons held until Claim.
    const int winReward = store()->getIntegerForKey("WINNER") == 1 ? me_iSnakeValue : 0;
    stepSeconds(1.5f);
    auto* result = dynamic_cast<Snake_RGameCompletePopUp*>(popups->getPopUp());
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->getTutorial(), nullptr);
    EXPECT_TRUE(store()->getBoolForKey("Snake_TutorialGameComplete_shown"));
    const int before = wallet()->getCoinCount();
    const std::string economyBefore = economy();
    press(findByName(result, "SnakeResultHome"));
    stepFrames(5);
    EXPECT_EQ(popups->getPopUpType(), 16);
    engine::Node* claim = findByName(result, "SnakeTutorialClaim");
    ASSERT_NE(claim, nullptr);
    press(claim);
    press(claim);
    stepSeconds(0.2f);
    ASSERT_NE(findByName(result, "SnakeTutorialCoinAmount"), nullptr);
    EXPECT_EQ(label(result, "SnakeTutorialCoinAmount")->getString(), "+100");
    press(claim);
    stepSeconds(2.f);
    EXPECT_EQ(wallet()->getCoinCount() - before, Snake_TutorialGame::kReward);
    const std::string records = economy().substr(std::min(economy().size(), economyBefore.size()));
    EXPECT_EQ(occurrences(records, "UNKNOWN"), 1) << records;
    EXPECT_EQ(findByName(result, "SnakeTutorialCard5"), nullptr);
    EXPECT_TRUE(store()->getBoolForKey("Snake_TutorialGameComplete_removed"));
    EXPECT_FALSE(m_backbutton);
    (void)winReward;

    // The result's buttons are free again; a second game shows no card.
    press(findByName(result, "SnakeResultPlayAgain"));
    stepSeconds(1.5f);
    ASSERT_NE(game(), nullptr);
    Snake_GameLayer* second = game()->getGameLayer();
    const std::vector<int> turns = playToTheResult(second, 900.f);
    EXPECT_FALSE(turns.empty());
    EXPECT_EQ(findByName(second, "SnakeTutorialBand"), nullptr);
    stepSeconds(1.5f);
    auto* again = dynamic_cast<Snake_RGameCompletePopUp*>(second->getHudLayer()->getPopUpManager()->getPopUp());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTutorial(), nullptr);
}

// A card left up to the end of the game holds the back key only as long as
// the game lasts: the result still leads home, and the lobby is the
// player's.
TEST_F(SnakesTutorialTest, ACardLeftUpToTheResultGivesTheBackKeyBackWhenTheGameIsLeft) {
    me_bIsEnableTutorial = true;
    store()->setBoolForKey("SNAKEVERYFIRSTTUT", true);
    store()->setBoolForKey("Snake_TutorialGame1", true);
    store()->setBoolForKey("Snake_TutorialGame1_removed", true);
    engine::Random::seed(3);
    Snake_GameScene* scene = startGame(true, 2);
    Snake_GameLayer* layer = scene->getGameLayer();
    stepFrames(2);
    ASSERT_NE(layer->getChildByName("SnakeTutorialCard3"), nullptr);
    EXPECT_TRUE(m_backbutton);
    playToTheResult(layer, 900.f);
    ASSERT_EQ(layer->getHudLayer()->getPopUpManager()->getPopUpType(), 16);
    EXPECT_NE(layer->getChildByName("SnakeTutorialCard3"), nullptr);
    EXPECT_FALSE(store()->getBoolForKey("FIRSTTIME"));
    stepSeconds(1.5f);
    press(findByName(scene, "SnakeResultHome"));
    stepSeconds(1.5f);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_FALSE(m_backbutton);
    press(findByName(lobby(), "SnakeLocal"));
    stepSeconds(0.8f);
    EXPECT_EQ(lobby()->getMenuLayer()->getPopUpManager()->getPopUpType(), Snake_ChoosePlayerPopUp::kType);
}

TEST_F(SnakesTutorialTest, WithTheSwitchOffAFirstGameShowsNoCardAndWritesNoTutorialKey) {
    ASSERT_FALSE(me_bIsEnableTutorial);
    engine::Random::seed(3);
    Snake_GameScene* scene = startGame(true, 2);
    Snake_GameLayer* layer = scene->getGameLayer();
    bool anyCard = false;
    Snake_PopUpManager* popups = layer->getHudLayer()->getPopUpManager();
    for (int frame = 0; frame < 900 * 60 && popups->getPopUpType() != 16; ++frame) {
        anyCard = anyCard || findByName(layer, "SnakeTutorialBand") != nullptr;
        if (layer->getTurn() == 0 && layer->isDiceTouchEnabled() && layer->isPlayEnabled())
            tap(worldCenter(layer->getHolder(1)));
        stepFrames(1);
    }
    ASSERT_EQ(popups->getPopUpType(), 16);
    stepSeconds(1.5f);
    EXPECT_FALSE(anyCard);
    EXPECT_EQ(findByName(popups->getPopUp(), "SnakeTutorialBand"), nullptr);
    for (const char* key : tutorialKeys()) EXPECT_FALSE(store()->getBoolForKey(key)) << key;
}

}  // namespace
