#include "host/HostScreens.h"

#include "backend/UserConfiguration.h"
#include "common/Globals.h"
#include "common/LanguageNames.h"
#include "common/SessionManager.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/BrickG1_Scene.h"
#include "games/retro/Brick_MainMenuScene.h"
#include "wordhunt/GameLayer.h"
#include "wordhunt/ModeHuds.h"
#include "wordhunt/progression/ProgressionGameScene.h"

void useHostLanguage(const std::string& language) {
    if (!isKnownLanguageName(language)) return;
    me_Language = language;
    engine::UserDefault::getInstance()->setStringForKey("Language", language);
}

namespace {

engine::Scene* quest(const std::string& language) { return GameScene::createForLanguage(language); }

engine::Scene* home(const std::string& language) {
    useHostLanguage(language);
    me_iGame = 0;
    auto* scene = new MenuScene();
    scene->autorelease();
    return scene;
}

// A Challenge run as the home screen starts one, without its entry fee.
engine::Scene* challenge(const std::string& language) {
    useHostLanguage(language);
    me_iGame = 0;
    me_bIsShutter = false;
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    SessionManager::getInstance()->ResetSession();
    auto* scene = new RushGameScene();
    scene->autorelease();
    return scene;
}

// A match as the home screen opens one after the stake of 50 coins.
engine::Scene* multiplayer(const std::string& language) {
    useHostLanguage(language);
    me_iGame = 0;
    me_bIsShutter = false;
    me_bMultiPlayerComplete = false;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("PLAYER_STATE", 2);
    store->setIntegerForKey("WinsDecide", 4);
    store->setIntegerForKey("BetEntryFee", 50);
    store->setIntegerForKey("WinAmount", 100);
    SessionManager::getInstance()->ResetSession();
    auto* scene = new MultiplayerGamescene();
    scene->autorelease();
    return scene;
}

// The progression scene as the home screen's Play opens it; a language
// without a progression (BANGLADESH, PUNJABI) plays the plain quest, as
// Play does.
engine::Scene* progression(const std::string& language) {
    useHostLanguage(language);
    me_iGame = 0;
    if (engine::Scene* scene = ProgressionGameScene::create()) return scene;
    return GameScene::createForLanguage(me_Language);
}

engine::Scene* map(const std::string& language) {
    useHostLanguage(language);
    me_iGame = 0;
    if (engine::Scene* scene = ProgressionGameScene::createOnMap()) return scene;
    return GameScene::createForLanguage(me_Language);
}

// The screen between levels as finishing the first level shows it.
engine::Scene* betweenLevels(const std::string& language) {
    useHostLanguage(language);
    me_iGame = 0;
    UserConfiguration* saved = UserConfiguration::getInstance();
    if (saved->getCurrentLevelId() < 2) saved->setCurrentLevelId(2);
    if (engine::Scene* scene = ProgressionGameScene::createBetweenLevels()) return scene;
    return GameScene::createForLanguage(me_Language);
}

// The brick console's game as its menu starts one, at level and speed 1.
engine::Scene* brickGame(const std::string& language) {
    useHostLanguage(language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("Level", 1);
    store->setIntegerForKey("Speed", 1);
    store->setIntegerForKey("BRICK_STARTLEVELNO", 1);
    return BrickG1_Scene::create();
}

// The brick console's menu as the hub's tile opens it.
engine::Scene* brickMenu(const std::string& language) {
    useHostLanguage(language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("MenuLevelNumber", 1);
    store->setIntegerForKey("MenuSpeedNumber", 1);
    return Brick_MainMenuScene::create();
}

}  // namespace

const std::vector<HostScreen>& hostScreens() {
    static const std::vector<HostScreen> screens = {
        {"quest", "the word-hunt quest screen (board, clue, hints, skips)", &quest, eScreenType_QuestHud},
        {"home", "the word-hunt home screen (Play, Challenge, Multiplayer)", &home, eScreenType_Menu},
        {"challenge", "a word-hunt Challenge run (20-second words, revives)", &challenge, eScreenType_ChallengeHud},
        {"multiplayer", "a word-hunt multiplayer match for a stake of 50 coins", &multiplayer, eScreenType_MultiplayerHud},
        {"progression", "the progression game screen at the saved level and question", &progression, eScreenType_QuestHud},
        {"map", "the progression map of levels and regions", &map, eScreenType_TopBar},
        {"between-levels", "the progression's screen between levels after the first level", &betweenLevels,
         eScreenType_TopBar},
        {"brick-menu", "the retro brick console's menu (demo, speed and level, Start)", &brickMenu},
        {"brick-game", "the retro brick console's game (arrow keys and space press its buttons)", &brickGame},
    };
    return screens;
}

const HostScreen* findHostScreen(const std::string& name) {
    for (const HostScreen& s : hostScreens())
        if (name == s.name) return &s;
    return nullptr;
}
