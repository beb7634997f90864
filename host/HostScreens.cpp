#include "host/HostScreens.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/PlayerMatchLayer.h"
#include "games/shared_board/BoardGameNames.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ImageView.h"
#include "stats/StatsManager.h"
#include "common/LanguageTranslator.h"
#include "games/ludo/NLD_GameCompletePopup.h"
#include "games/ludo/NLD_GameManager.h"
#include "games/ludo/NLD_GameScene.h"
#include "games/ludo/NLD_MenuScene.h"
#include "games/quilo/Quilo_AnswerObjectManager.h"
#include "games/quilo/Quilo_GameLayer.h"
#include "games/quilo/Quilo_LevelData.h"
#include "games/quilo/Quilo_LevelManager.h"
#include "games/quilo/Quilo_OptionObjectManager.h"
#include "games/quilo/Quilo_MenuLayer.h"
#include "games/quilo/Quilo_MultiplayerGamescene.h"
#include "games/quilo/Quilo_RushGameScene.h"
#include "games/snakes/Snake_GameLayer.h"
#include "games/snakes/Snake_GameScene.h"
#include "games/snakes/Snake_HudLayer.h"
#include "games/snakes/Snake_PopUpManager.h"
#include "games/snakes/Snake_ExitPopUp.h"
#include "games/snakes/Snake_RGameCompletePopUp.h"
#include "games/snakes/Snake_MenuScene.h"
#include "games/snakes/Snake_MultiplayerGameScene.h"
#include "games/retro/BrickG1_Scene.h"
#include "games/retro/Brick_MainMenuScene.h"
#include "games/wordconnect/WC_GameScene.h"
#include "games/wordconnect/WC_MenuScene.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/MultiplayerGamescene.h"
#include "games/wordhunt/RushGameScene.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/progression/ProgressionGameScene.h"
#include "popups/social/InboxScene.h"
#include "games/retro/G4_Scene.h"
#include "games/retro/RSnake_MainMenuScene.h"
#include "games/wordsearch/WS_AnswerObject.h"
#include "games/wordsearch/WS_Common.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_MenuScene.h"
#include "games/wordsearch/WS_MultiplayerHud.h"
#include "games/wordsearch/WS_OptionObjectmanager.h"
#include "games/wordsearch/WS_RushHudLayer.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/platform/FileUtils.h"
#include "games/quiz/QZ_GameLayer.h"
#include "games/quiz/QZ_HudLayer.h"
#include "games/quiz/QZ_MenuLayer.h"
#include "games/quiz/QZ_PopUpManager.h"
#include "games/wordsearch/WS_PopUpManager.h"
#include "popups/PopUpManager.h"
#include "games/quiz/QZ_MultiplayerHud.h"
#include "games/quiz/QZ_Questions.h"
#include "games/quiz/daily/CH_GameScene.h"
#include "hub/GamesVemba.h"

void useHostLanguage(const std::string& language) {
    if (!isKnownLanguageName(language)) return;
    me_Language = language;
    engine::UserDefault::getInstance()->setStringForKey("Language", language);
}

namespace {

// A game's screens under its own colours and as its current game, as the
// hub's tile leaves them.
void enterAsFromTile(int game, const std::string& language) {
    useHostLanguage(language);
    applyGameTheme(game);
    me_iGame = game;
}

// The opponent as the matching screen's roulette leaves it before a match:
// a name drawn from the name file of the language in play, so a row never
// shows a fixed Latin name, nor one an earlier row left in another language.
std::string matchedOpponent() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string name = AvatarsLayer::getNameOfTheOpponent();
    store->setStringForKey("OpponentName", name);
    store->setStringForKey("QZ_OpponentName", name);
    if (store->getIntegerForKey("OpponentAvatarNumber") == 0) store->setIntegerForKey("OpponentAvatarNumber", 3);
    return name;
}

engine::Scene* home(const std::string& language) {
    enterAsFromTile(eGame_WordHunt, language);
    auto* scene = new MenuScene();
    scene->autorelease();
    return scene;
}

// A language without word-hunt puzzles (PUNJABI) offers no mode on its
// home screen: the home, with its note, is all of word hunt such a player
// sees, and a board asked of it would only be an empty one.
bool withoutWordHunt(const std::string& language) {
    useHostLanguage(language);
    return LevelManager::levelCounterOf(me_Language) == nullptr;
}

engine::Scene* quest(const std::string& language) {
    if (withoutWordHunt(language)) return home(language);
    enterAsFromTile(eGame_WordHunt, language);
    return GameScene::createForLanguage(language);
}

// The quest at the puzzle of the language's quest list whose clue draws
// the widest on one line: the one that wraps to the most lines and so
// tests whether a clue keeps to the room between the header and the answer
// rows. The stored place in the list is moved to it, as playing up to it
// would, and no saved board stands in for it.
// Store keys a row sets for itself alone (the tutorial flags of a
// returning player), each remembered as it was before the row first set
// it: the row's leave puts them back.
class KeptKeys {
public:
    void setBool(const char* key, bool value) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        if (!kept(key)) m_kept.push_back({key, true, store->getBoolForKey(key), 0});
        store->setBoolForKey(key, value);
    }
    void setInt(const char* key, int value) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        if (!kept(key)) m_kept.push_back({key, false, false, store->getIntegerForKey(key)});
        store->setIntegerForKey(key, value);
    }
    void restore() {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        for (const Kept& k : m_kept) {
            if (k.isBool) {
                store->setBoolForKey(k.key.c_str(), k.flag);
            } else {
                store->setIntegerForKey(k.key.c_str(), k.number);
            }
        }
        m_kept.clear();
    }

private:
    struct Kept {
        std::string key;
        bool isBool;
        bool flag;
        int number;
    };
    bool kept(const char* key) const {
        for (const Kept& k : m_kept)
            if (k.key == key) return true;
        return false;
    }
    std::vector<Kept> m_kept;
};

KeptKeys& longClueKeys() {
    static KeptKeys keys;
    return keys;
}

// The place in the language's quest list of the puzzle whose clue draws
// the widest on one line (-1 when no puzzle has a clue), found once a
// process for each language: measuring every clue of the list takes longer
// than a frame.
int widestClueAt(const std::string& language) {
    static std::map<std::string, int> found;
    const auto known = found.find(language);
    if (known != found.end()) return known->second;
    StatsManager* stats = StatsManager::getInstance();
    const std::vector<int> ids = wordhunt::readIdList(LevelManager::getQuestListName(),
                                                      stats->getMaximumPuzzleCountNewProgress(), "HostScreens");
    int widestAt = -1;
    float widest = 0.f;
    // Each puzzle file is read once, however many of the list's ids it holds.
    std::map<int, std::vector<PuzzleRecord>> files;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] < 1) continue;
        const int fileNumber = (ids[i] - 1) / 100 + 1;
        auto file = files.find(fileNumber);
        if (file == files.end()) {
            file = files.emplace(fileNumber, std::vector<PuzzleRecord>()).first;
            LevelManager::readPuzzleFile(fileNumber, file->second);
        }
        const std::size_t position = static_cast<std::size_t>((ids[i] - 1) % 100);
        if (position >= file->second.size()) continue;
        const PuzzleRecord& record = file->second[position];
        if (record.answerWords.empty() || !record.hasClue) continue;
        engine::Label* measure = engine::Label::createWithSystemFont(record.clue, "", 45.f);
        if (measure->getContentSize().width > widest) {
            widest = measure->getContentSize().width;
            widestAt = static_cast<int>(i);
        }
    }
    found[language] = widestAt;
    return widestAt;
}

void findLongClue(const std::string& language) {
    if (withoutWordHunt(language)) return;
    widestClueAt(me_Language);
}

engine::Scene* questLongClue(const std::string& language) {
    if (withoutWordHunt(language)) return home(language);
    enterAsFromTile(eGame_WordHunt, language);
    // A player this far along finished the first puzzle's tutorials long ago.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    longClueKeys().setBool("TUTORIAL_COMPLTE", true);
    longClueKeys().setBool("ISFIRSTNEWTUT", true);
    const int widestAt = widestClueAt(me_Language);
    if (widestAt >= 0) {
        me_StringWHJson = "{\"PlayedIds\":{\"" + me_Language + "\":{\"Ids\":[],\"PuzzleCount\":" +
                          std::to_string(widestAt) + ",\"PuzzleCountMulti\":0}}}";
        StatsManager::getInstance()->updateDataFromPermanentMem();
        store->setBoolForKey(("ACTIVE_GAME_" + me_Language).c_str(), false);
    }
    return GameScene::createForLanguage(language);
}

void leaveQuestLongClue() { longClueKeys().restore(); }

// A Challenge run as the home screen starts one, without its entry fee.
engine::Scene* challenge(const std::string& language) {
    if (withoutWordHunt(language)) return home(language);
    enterAsFromTile(eGame_WordHunt, language);
    me_bIsShutter = false;
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    SessionManager::getInstance()->ResetSession();
    auto* scene = new RushGameScene();
    scene->autorelease();
    return scene;
}

// A match as the home screen opens one after the stake of 50 coins.
engine::Scene* multiplayer(const std::string& language) {
    if (withoutWordHunt(language)) return home(language);
    enterAsFromTile(eGame_WordHunt, language);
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
// without a progression (BANGLADESH) plays the plain quest, as Play does.
engine::Scene* progression(const std::string& language) {
    if (withoutWordHunt(language)) return home(language);
    enterAsFromTile(eGame_WordHunt, language);
    if (engine::Scene* scene = ProgressionGameScene::create()) return scene;
    return GameScene::createForLanguage(me_Language);
}

engine::Scene* map(const std::string& language) {
    if (withoutWordHunt(language)) return home(language);
    enterAsFromTile(eGame_WordHunt, language);
    if (engine::Scene* scene = ProgressionGameScene::createOnMap()) return scene;
    return GameScene::createForLanguage(me_Language);
}

// The screen between levels as finishing the first level shows it.
engine::Scene* betweenLevels(const std::string& language) {
    if (withoutWordHunt(language)) return home(language);
    enterAsFromTile(eGame_WordHunt, language);
    UserConfiguration* saved = UserConfiguration::getInstance();
    if (saved->getCurrentLevelId() < 2) saved->setCurrentLevelId(2);
    if (engine::Scene* scene = ProgressionGameScene::createBetweenLevels()) return scene;
    return GameScene::createForLanguage(me_Language);
}

// The brick console's game as its menu starts one, at level and speed 1.
engine::Scene* brickGame(const std::string& language) {
    enterAsFromTile(eGame_RetroBricks, language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("Level", 1);
    store->setIntegerForKey("Speed", 1);
    store->setIntegerForKey("BRICK_STARTLEVELNO", 1);
    return BrickG1_Scene::create();
}

// The brick console's menu as the hub's tile opens it.
// A returning player's console menu, or a first visit's under its
// controls help.
engine::Scene* brickMenuOf(const std::string& language, bool firstVisit) {
    enterAsFromTile(eGame_RetroBricks, language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("MenuLevelNumber", 1);
    store->setIntegerForKey("MenuSpeedNumber", 1);
    store->setBoolForKey("BRICKVERYFIRSTTUT", !firstVisit);
    return Brick_MainMenuScene::create();
}
engine::Scene* brickMenu(const std::string& language) { return brickMenuOf(language, false); }

// Ludo under its own colours, as the hub's tile opens it.
void ludoHome(const std::string& language) { enterAsFromTile(eGame_Ludo, language); }

engine::Scene* ludoLobby(const std::string& language) {
    ludoHome(language);
    return ludo::NLD_MenuScene::create();
}

std::string translated(const char* tag) {
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

// Snakes and ladders under its own colours, as the hub's tile opens it.
void snakesHome(const std::string& language) { enterAsFromTile(eGame_SnakeLadder, language); }

// The lobby of a returning player, its buttons free at once.
engine::Scene* snakesLobby(const std::string& language) {
    snakesHome(language);
    engine::UserDefault::getInstance()->setBoolForKey("SNAKEVERYFIRSTTUT", true);
    return Snake_MenuScene::create();
}

// The lobby of a returning player who chose a game on one device.
engine::Scene* snakesPlayers(const std::string& language) {
    auto* scene = dynamic_cast<Snake_MenuScene*>(snakesLobby(language));
    if (scene != nullptr) scene->getMenuLayer()->onPlayerSelected();
    return scene;
}

// A first visit: the lobby opens its welcome with the rules.
engine::Scene* snakesWelcome(const std::string& language) {
    snakesHome(language);
    engine::UserDefault::getInstance()->deleteValueForKey("SNAKEVERYFIRSTTUT");
    return Snake_MenuScene::create();
}

// A game as the lobby starts it: against the computer, or four players on
// one device with the choose-players popup's default names.
engine::Scene* snakesGame(const std::string& language, bool computer) {
    snakesHome(language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("WITHMULTIPLAYER", false);
    store->setBoolForKey("WITHCOMP", computer);
    store->setIntegerForKey("PLAYERS_NUM", computer ? 2 : 4);
    me_PlayerRed = computer ? translated("You") : "PLAYER 1";
    me_PlayerBlue = computer ? translated("Computer") : "PLAYER 2";
    me_PlayerGreen = "PLAYER 3";
    me_PlayerYellow = "PLAYER 4";
    return Snake_GameScene::create();
}
engine::Scene* snakesComputer(const std::string& language) { return snakesGame(language, true); }
engine::Scene* snakesLocal(const std::string& language) { return snakesGame(language, false); }

// A game just won: the token mover has stored the winner and asked for the
// result popup.
engine::Scene* snakesResultOf(const std::string& language, bool computer, int winner) {
    auto* scene = dynamic_cast<Snake_GameScene*>(snakesGame(language, computer));
    if (scene == nullptr || scene->getHudLayer() == nullptr || scene->getHudLayer()->getPopUpManager() == nullptr)
        return scene;
    engine::UserDefault::getInstance()->setIntegerForKey("WINNER", winner);
    scene->getHudLayer()->getPopUpManager()->LoadPopUp(Snake_RGameCompletePopUp::kType);
    return scene;
}
engine::Scene* snakesResult(const std::string& language) { return snakesResultOf(language, true, 1); }
engine::Scene* snakesResultLocal(const std::string& language) { return snakesResultOf(language, false, 3); }

// A game against the computer whose player asked to quit.
engine::Scene* snakesExit(const std::string& language) {
    auto* scene = dynamic_cast<Snake_GameScene*>(snakesGame(language, true));
    if (scene == nullptr || scene->getHudLayer() == nullptr || scene->getHudLayer()->getPopUpManager() == nullptr)
        return scene;
    scene->getHudLayer()->getPopUpManager()->LoadPopUp(Snake_ExitPopUp::kType);
    return scene;
}

// A coin-bet match as the lobby opens it once the opponent is matched, at
// the first stake.
engine::Scene* snakesMatch(const std::string& language) {
    snakesHome(language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("WITHMULTIPLAYER", true);
    store->setBoolForKey("WITHCOMP", false);
    store->setIntegerForKey("PLAYERS_NUM", 2);
    store->setIntegerForKey("PLAYER_STATE", 2);
    store->setIntegerForKey("BetEntryFee", 50);
    store->setIntegerForKey("WinAmount", 100);
    me_PlayerRed = store->getStringForKey("PlayerProfileName", "Guest");
    if (me_PlayerRed.empty()) me_PlayerRed = "Guest";
    me_PlayerBlue = boundedPlayerName(matchedOpponent());
    return Snake_MultiplayerGameScene::create();
}

// A game against the computer as the lobby's first button starts it.
engine::Scene* ludoComputer(const std::string& language) {
    ludoHome(language);
    const ludo::SeatList seats = {ludo::makeSeat(0, translated("You"), ludo::BLUE, ludo::HUMAN, ludo::AI_NONE),
                                  ludo::makeSeat(1, translated("Computer"), ludo::GREEN, ludo::COMPUTER,
                                                 ludo::AI_RANKED)};
    return ludo::NLD_GameScene::create(ludo::kGameTypeComputer, seats);
}

// Four players on one device with the choose-players popup's names.
engine::Scene* ludoLocal(const std::string& language) {
    ludoHome(language);
    const ludo::SeatList seats = {ludo::makeSeat(0, "PLAYER 1", ludo::BLUE, ludo::HUMAN, ludo::AI_NONE),
                                  ludo::makeSeat(1, "PLAYER 2", ludo::RED, ludo::HUMAN, ludo::AI_NONE),
                                  ludo::makeSeat(2, "PLAYER 3", ludo::GREEN, ludo::HUMAN, ludo::AI_NONE),
                                  ludo::makeSeat(3, "PLAYER 4", ludo::YELLOW, ludo::HUMAN, ludo::AI_NONE)};
    return ludo::NLD_GameScene::create(ludo::kGameTypeLocal, seats);
}

// A coin-bet match as the matching screen opens it, for a stake of 50.
engine::Scene* ludoMatch(const std::string& language) {
    ludoHome(language);
    me_bMultiPlayerComplete = false;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("PLAYER_STATE", 2);
    store->setIntegerForKey("BetEntryFee", 50);
    store->setIntegerForKey("WinAmount", 100);
    store->setIntegerForKey("OpponentAvatarNumber", 3);
    const std::string player = store->getStringForKey("PlayerProfileName", "");
    const ludo::SeatList seats = {
        ludo::makeSeat(0, player.empty() ? translated("You") : player, ludo::BLUE, ludo::HUMAN, ludo::AI_NONE),
        ludo::makeSeat(1, boundedPlayerName(matchedOpponent()), ludo::GREEN, ludo::COMPUTER,
                       ludo::AI_RANKED)};
    SessionManager::getInstance()->ResetSession();
    return ludo::NLD_GameScene::create(ludo::kGameTypeMatch, seats);
}

// The inbox as the hub's inbox button opens it (signed out until the player
// signs in with the host's test account).
engine::Scene* inbox(const std::string& language) {
    useHostLanguage(language);
    return InboxScene::create();
}

// A four-player game just won by yellow: its result popup over the board.
engine::Scene* ludoResult(const std::string& language) {
    auto* scene = static_cast<ludo::NLD_GameScene*>(ludoLocal(language));
    scene->getGameManager()->gameOver();
    scene->getCompletePopup()->show(3);
    return scene;
}

// A coin-bet match the player has just won: the match's result popup, with
// its avatars, coin fields and the prize flying to the player.
engine::Scene* ludoMatchResult(const std::string& language) {
    auto* scene = static_cast<ludo::NLD_GameScene*>(ludoMatch(language));
    scene->getGameManager()->gameOver();
    scene->getCompletePopup()->show(0);
    return scene;
}

// A game against the computer with its exit popup open.
engine::Scene* ludoExit(const std::string& language) {
    auto* scene = static_cast<ludo::NLD_GameScene*>(ludoComputer(language));
    scene->onBackButtonPressed();
    return scene;
}

// Word search as the hub opens it: its theme, the game number and the
// Quest levels of every language.
void enterWordSearch(const std::string& language) {
    enterAsFromTile(eGame_WordSearch, language);
    me_bIsShutter = false;
    wordsearch::loadQuestLevels();
}

engine::Scene* wordSearchHome(const std::string& language) {
    enterWordSearch(language);
    return WS_MenuScene::create();
}

// The home of a returning player: the welcome seen, the home's own buttons
// free. What the store held before is put back when the atlas leaves it.
struct ReturningBefore {
    bool kept = false;
    bool value = false;
    const char* key = nullptr;
};
ReturningBefore& returningBefore() {
    static ReturningBefore before;
    return before;
}
void markReturning(const char* key) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    ReturningBefore& before = returningBefore();
    if (!before.kept) before = {true, store->getBoolForKey(key), key};
    store->setBoolForKey(key, true);
}
void leaveReturning() {
    ReturningBefore& before = returningBefore();
    if (!before.kept) return;
    engine::UserDefault::getInstance()->setBoolForKey(before.key, before.value);
    before = {};
}

engine::Scene* wordSearchHomeReturning(const std::string& language) {
    enterWordSearch(language);
    markReturning("Is_First_Launch_WS");
    return WS_MenuScene::create();
}

// A Quest board of the saved level, past the guided first word.
engine::Scene* wordSearchQuest(const std::string& language) {
    enterWordSearch(language);
    engine::UserDefault::getInstance()->setBoolForKey("Is_First_Launch_WS_Game", true);
    return WS_GameScene::create();
}

// A Challenge run as the home screen starts one, without its entry fee.
engine::Scene* wordSearchChallenge(const std::string& language) {
    enterWordSearch(language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setFloatForKey("WS_CURRENT_SESSION_TIME", 20.f);
    store->setIntegerForKey("WS_SCORE", 0);
    store->setIntegerForKey("WS_WORD_FOUND", 0);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    return WS_RushGameScene::create();
}

// A match as the home screen opens one after the stake of 50 coins.
engine::Scene* wordSearchMultiplayer(const std::string& language) {
    enterWordSearch(language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("WS_PLAYER_STATE", 2);
    store->setIntegerForKey("BetEntryFee", 50);
    store->setIntegerForKey("WinAmount", 100);
    matchedOpponent();
    return WS_MultiplayerGamescene::create();
}

// The first shown node of type T under node, depth first: the board a
// finder below names tiles of.
template <class T>
T* findShown(engine::Node* node) {
    if (node == nullptr || !node->isVisible()) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren())
        if (T* found = findShown<T>(child)) return found;
    return nullptr;
}

// "WordSearchWord<k>From" and "WordSearchWord<k>To": the tiles under the
// first and last letters of the k-th word (from 1) of the board's list,
// while the player can find it: shown in the list and not found yet on a
// Quest board, the word asked for now on a guided board, in a Challenge or
// in a match. A script drags from one to the other as a finger does.
engine::Node* wordSearchWordEndOf(engine::Node* root, const std::string& name) {
    static const std::string prefix = "WordSearchWord";
    if (name.compare(0, prefix.size(), prefix) != 0) return nullptr;
    std::size_t digits = prefix.size();
    int k = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])) && k < 1000)
        k = k * 10 + (name[digits++] - '0');
    const std::string end = name.substr(digits);
    if (k < 1 || (end != "From" && end != "To")) return nullptr;
    WS_GameLayer* board = findShown<WS_GameLayer>(root);
    WS_AnswerObjectManager* list = board != nullptr ? board->getAnswerManagerObject() : nullptr;
    WS_OptionObjectmanager* grid = board != nullptr ? board->getOptionsManagerObject() : nullptr;
    if (list == nullptr || grid == nullptr) return nullptr;
    const auto& words = list->getAnswers();
    const int i = k - 1;
    if (i >= static_cast<int>(words.size()) || words[static_cast<std::size_t>(i)]->getIsanswered()) return nullptr;
    const bool oneAtATime = board->IsTutorial() || me_eGameMode != 1;
    const bool findable = oneAtATime ? i == list->getCurrentWordIndex() : i < 6 || i < list->getNextHiddenWordIndex();
    const auto& cells = words[static_cast<std::size_t>(i)]->getCells();
    if (!findable || cells.empty()) return nullptr;
    const WS_Cell& cell = end == "From" ? cells.front() : cells.back();
    WS_OptionsObject* tile = grid->getTile(cell[0], cell[1]);
    return tile != nullptr ? tile->getLetterTileSprite() : nullptr;
}

// The option tile holding the next unit of a word of the Quilo board on
// screen, after what the answer row already holds: a script clicks it four
// times to solve the puzzle, whatever the shuffle dealt.
engine::Node* quiloNextTile(engine::Node* root, const std::string& name) {
    if (name != "QuiloNextTile") return nullptr;
    Quilo_GameLayer* board = findShown<Quilo_GameLayer>(root);
    Quilo_LevelManager* level = board != nullptr ? board->getLevelManager() : nullptr;
    Quilo_AnswerObjectManager* answers = level != nullptr ? level->getAnswerManager() : nullptr;
    Quilo_OptionObjectManager* options = level != nullptr ? level->getOptionManager() : nullptr;
    if (answers == nullptr || options == nullptr) return nullptr;
    std::vector<Quilo_OptionsObject*> free;
    for (Quilo_OptionsObject* tile : options->getOptionObjects()) {
        if (tile->isHintLocked() || tile->getOptionLetter().empty() || !tile->getLetterLabel()->isVisible()) continue;
        free.push_back(tile);
    }
    // A unit can begin another (क and कि): the tile named is one from which
    // the tiles left still spell the whole rest of the word, or a click
    // would take a unit no answer continues with.
    std::vector<bool> used(free.size(), false);
    std::function<bool(const std::string&)> spells = [&](const std::string& rest) {
        if (rest.empty()) return true;
        for (std::size_t i = 0; i < free.size(); ++i) {
            const std::string unit = free[i]->getOptionLetter();
            if (used[i] || rest.compare(0, unit.size(), unit) != 0) continue;
            used[i] = true;
            const bool ok = spells(rest.substr(unit.size()));
            used[i] = false;
            if (ok) return true;
        }
        return false;
    };
    const std::string answered = answers->getAnsweredString();
    for (const std::string& word : answers->getWords()) {
        if (word.size() <= answered.size() || word.compare(0, answered.size(), answered) != 0) continue;
        const std::string rest = word.substr(answered.size());
        for (std::size_t i = 0; i < free.size(); ++i) {
            const std::string unit = free[i]->getOptionLetter();
            if (rest.compare(0, unit.size(), unit) != 0) continue;
            used[i] = true;
            const bool ok = spells(rest.substr(unit.size()));
            used[i] = false;
            if (ok) return free[i]->getTileSprite();
        }
    }
    return nullptr;
}

// Whether a node called name shows under node.
bool showsNamed(engine::Node* node, const std::string& name) {
    if (node == nullptr || !node->isVisible()) return false;
    if (node->getName() == name) return true;
    for (engine::Node* child : node->getChildren())
        if (showsNamed(child, name)) return true;
    return false;
}

// "SnakeTurnHolder": the dice holder a person taps now, while a tap on it
// rolls (the dice armed, play on, no popup on the board, the game not
// over). A script clicks it once each time it is named: clicks never fall
// while the dice rolls or a result slides in over the holders' row.
engine::Node* snakesTurnHolder(engine::Node* root, const std::string& name) {
    if (name != "SnakeTurnHolder") return nullptr;
    Snake_GameLayer* board = findShown<Snake_GameLayer>(root);
    if (board == nullptr || board->isGameOver() || !board->isPlayEnabled() || !board->isDiceTouchEnabled()) return nullptr;
    if (showsNamed(root, "SnakePopUpDim")) return nullptr;
    const int turn = board->getTurn();
    // Against the computer or a matched opponent only the first seat is a
    // person here.
    if ((board->isWithComputer() || board->isMatch()) && turn != 0) return nullptr;
    if (turn < 0 || turn >= board->getPlayerCount()) return nullptr;
    return board->getHolder(turn + 1);
}

// "LudoTurnTap": what a person taps now on a ludo board, their blinking
// dice or else the first of their coins that glow, while play goes on under
// no popup. A script clicks it once each time it is named. A coin is named
// by itself, not by its picture, which beats while it glows: the picture's
// centre, scaled on a shared square, need not come to rest to the pixel.
engine::Node* ludoTurnTap(engine::Node* root, const std::string& name) {
    using namespace ludo;
    if (name != "LudoTurnTap") return nullptr;
    NLD_GameLayer* board = findShown<NLD_GameLayer>(root);
    if (board == nullptr || showsNamed(root, "NLD_GameCompletePopup") || showsNamed(root, "NLD_ExitPopup")) return nullptr;
    for (NLD_Player* p : board->getPlayers()) {
        if (p->isComputer()) continue;
        NLD_Dice* dice = p->getDice();
        if (dice->isTouchArmed() && dice->getFace()->getScale() > 0.5f) return dice->getFace();
        for (NLD_PlayerCoin* c : p->getCoins())
            if (c->isHighlighted() && c->isTouchArmed()) return c;
    }
    return nullptr;
}

// Quilo as the hub opens it: its colours, and a returning player (the
// welcome popup seen), so the screen asked for is the one shown.
void enterQuilo(const std::string& language) {
    enterAsFromTile(eGame_Quilo, language);
    me_bIsShutter = false;
    engine::UserDefault::getInstance()->setBoolForKey("Quilo_WelcomePopUp_shown", true);
}

engine::Scene* quiloHome(const std::string& language) {
    enterQuilo(language);
    return Quilo_MenuScene::create();
}

// A Challenge run as the home screen starts one, without its entry fee.
engine::Scene* quiloChallenge(const std::string& language) {
    enterQuilo(language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The home clears these when it opens, and a run the row before left
    // unfinished would hand its clock on: "ISFIRST" says the clock goes on
    // from an earlier word of the same run.
    for (const char* key :
         {"FL_ISREVIVE", "FL_ISREVIVE_SECOND", "FL_VIDEO_BUTTON_REVIVE", "FL_COIN_BUTTON_REVIVE", "ISFIRST"}) {
        store->setBoolForKey(key, false);
    }
    store->setIntegerForKey("QUILO_XP_VALUE", 0);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    auto* scene = new Quilo_RushGameScene();
    scene->autorelease();
    return scene;
}

// A match as the home screen opens one after the stake of 50 coins.
engine::Scene* quiloMultiplayer(const std::string& language) {
    enterQuilo(language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("QUILO_PLAYER_STATE", 2);
    // As the home starts a match: nothing of an earlier row's match left.
    for (const char* key : {"QUILO_WRONG_CONDITION", "OPPONENT_WRONG_CONDITION", "Quilo_PlayerWins", "Quilo_OppoWins"}) {
        store->setIntegerForKey(key, 0);
    }
    store->setBoolForKey("ISFIRST", false);
    store->setBoolForKey("Quilo_READMULTIPLAYERDATA", true);
    store->setIntegerForKey("BetEntryFee", 50);
    store->setIntegerForKey("WinAmount", 100);
    store->setFloatForKey("QUILO_PLAYERSCALE", 50.f);
    store->setFloatForKey("QUILO_OPPONENTSCALE", 50.f);
    matchedOpponent();
    store->setIntegerForKey("OpponentAvatarNumber", 3);
    me_bMultiPlayerComplete = false;
    auto* scene = new Quilo_MultiplayerGamescene();
    scene->autorelease();
    return scene;
}

engine::Scene* quiloQuest(const std::string& language) {
    enterQuilo(language);
    // The home reads the saved counter into the language's puzzle count
    // before its Quest opens; a Quest opened without the home reads it too,
    // or the puzzle solved would count on from the first and the saved
    // level would go back to the second puzzle.
    if (const QuiloLanguage* row = quiloLanguage(me_Language))
        *row->levelGlobal = engine::UserDefault::getInstance()->getIntegerForKey(quiloLevelKey(me_Language).c_str());
    auto* scene = new Quilo_GameScene();
    scene->autorelease();
    return scene;
}

// The first node called name that shows under node, or null.
engine::Node* shownNamed(engine::Node* node, const std::string& name) {
    if (node == nullptr || !node->isVisible()) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = shownNamed(child, name)) return found;
    return nullptr;
}

// A finger's tap at the middle of what the node draws, as a player's
// finger lands on the glass: through the frame's pixels and the view.
void tapNode(engine::Node* node, const std::function<void(float)>& wait) {
    if (node == nullptr) return;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Rect box = node->getBoundingBox();
    engine::Vec2 middle(box.getMidX(), box.getMidY());
    if (node->getParent() != nullptr) middle = node->getParent()->convertToWorldSpace(middle);
    const engine::Vec2 at = view->designPointToFrame(middle);
    const std::intptr_t id = 0;
    float x = at.x, y = at.y;
    view->handleTouchesBegin(1, &id, &x, &y);
    wait(0.1f);
    view->handleTouchesEnd(1, &id, &x, &y);
    wait(0.1f);
}

// A stored hint to take, whatever the rows drawn before spent: the hint
// button then reveals, rather than offering more hints.
void holdAHint() {
    PlayerController* wallet = PlayerController::sharedController();
    if (wallet->getHintCount() < 1) wallet->addHints(1, HINT_REWARD_UNKNOWN, "");
}

// A Quilo word in play: a hint taken from the hint button that shows, then
// the next unit tapped into the row, each come to rest.
void playQuiloBoard(engine::Node* root, const std::function<void(float)>& wait) {
    holdAHint();
    engine::Node* hint = shownNamed(root, "HintButton");
    tapNode(hint != nullptr ? hint : shownNamed(root, "FreeHintButton"), wait);
    wait(1.f);
    tapNode(quiloNextTile(root, "QuiloNextTile"), wait);
    wait(1.f);
}

// A word-search Quest board after a hint: the letter it reveals marked.
void playWordSearchHint(engine::Node* root, const std::function<void(float)>& wait) {
    holdAHint();
    engine::Node* hint = shownNamed(root, "HintButton");
    tapNode(hint != nullptr ? hint : shownNamed(root, "FreeHintButton"), wait);
    wait(3.f);
}

// The word-hunt opponent search: Multiplayer on the home screen, the
// first stake, and the reel turning in its window.
void playMatching(engine::Node* root, const std::function<void(float)>& wait) {
    tapNode(shownNamed(root, "MultiplayerButton"), wait);
    wait(1.5f);
    tapNode(shownNamed(engine::Director::getInstance()->getRunningScene(), "StakeButton"), wait);
    wait(2.f);
}

// A Quest puzzle of a returning player, the first-play tutorial behind
// them; leaveQuiloQuestBoard puts back what the rows after it expect.
KeptKeys& quiloQuestKeys() {
    static KeptKeys keys;
    return keys;
}
engine::Scene* quiloQuestBoard(const std::string& language) {
    quiloQuestKeys().setBool("Is_first_launch_GL_Quilo", true);
    quiloQuestKeys().setInt("m_iTutCount", 3);
    return quiloQuest(language);
}
void leaveQuiloQuestBoard() { quiloQuestKeys().restore(); }

// The snake console's game as its menu starts one, at level and speed 1.
engine::Scene* snakeGame(const std::string& language) {
    enterAsFromTile(eGame_RetroSnake, language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("Level", 1);
    store->setIntegerForKey("Speed", 1);
    store->setIntegerForKey("SNAKES_START_LEVELNUM", 1);
    return G4_Scene::create();
}

// The snake console's menu as the hub's tile opens it.
engine::Scene* snakeMenuOf(const std::string& language, bool firstVisit) {
    enterAsFromTile(eGame_RetroSnake, language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("MenuLevelNumber", 1);
    store->setIntegerForKey("MenuSpeedNumber", 1);
    store->setBoolForKey("RETROSNAKEVERYFIRSTTUT", !firstVisit);
    return MainMenuScene::create();
}
engine::Scene* snakeMenu(const std::string& language) { return snakeMenuOf(language, false); }

// A console's first visit: its menu opens the controls help.
engine::Scene* brickWelcome(const std::string& language) { return brickMenuOf(language, true); }
engine::Scene* snakeWelcome(const std::string& language) { return snakeMenuOf(language, true); }

// Word connect's screens, with its colours and current game set as the
// hub sets them.
void wordConnectGame(const std::string& language) {
    enterAsFromTile(eGame_WordConnect, language);
    me_bIsShutter = false;
}

engine::Scene* wcLobby(const std::string& language) {
    wordConnectGame(language);
    return WC_MenuScene::create();
}

engine::Scene* wcQuest(const std::string& language) {
    wordConnectGame(language);
    return WC_GameScene::create(eGameType_Play);
}

// A Challenge as the lobby starts one, without its entry fee.
engine::Scene* wcChallenge(const std::string& language) {
    wordConnectGame(language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("WC_VIDEO_BUTTON_REVIVE", false);
    store->setBoolForKey("WC_COIN_BUTTON_REVIVE", false);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    return WC_GameScene::create(eGameType_Challenge);
}

// A match for a stake of 50 coins, as the matching screen leaves it.
engine::Scene* wcMultiplayer(const std::string& language) {
    wordConnectGame(language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("WC_PLAYER_STATE", 2);
    store->setIntegerForKey("BetEntryFee", 50);
    store->setIntegerForKey("WinAmount", 100);
    matchedOpponent();
    return WC_GameScene::create(eGameType_Multiplayer);
}

std::string& dailyQuizFile() {
    static std::string path;
    return path;
}

void (*s_deliverDailyQuiz)(const std::string&, const std::string&, const std::string&) = nullptr;

// The quiz as the hub's tile opens it: the theme and the counters the hub
// loads first.
void quizGlobals(const std::string& language) {
    enterAsFromTile(eGame_Quiz, language);
    me_bIsShutter = false;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const char* l : {"BANGLA", "BANGLADESH", "ENGLISH", "HINDI", "GUJARATI", "KANNADA", "MALAYALAM", "MARATHI",
                          "TAMIL", "TELUGU", "ODIA", "PUNJABI"}) {
        if (int* g = quiz::levelGlobalFor(l)) *g = store->getIntegerForKey(quiz::counterKeyFor(l).c_str());
    }
}

engine::Scene* quizHome(const std::string& language) {
    quizGlobals(language);
    return QZ_MenuScene::create();
}

engine::Scene* quizHomeReturning(const std::string& language) {
    quizGlobals(language);
    markReturning("QZ_WelcomePopUp_shown_new");
    return QZ_MenuScene::create();
}

// A Challenge run as the home screen starts one, on its first question.
engine::Scene* quizChallenge(const std::string& language) {
    quizGlobals(language);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("QZ_WelcomePopUp_shown_new", true);
    store->setBoolForKey("Is_first_launch_GL_QZ_new", true);
    auto* scene = new QZ_GameScene();
    scene->autorelease();
    return scene;
}

// A match as the betting flow opens one after a stake of 50 coins.
engine::Scene* quizMultiplayer(const std::string& language) {
    quizGlobals(language);
    me_bMultiPlayerComplete = false;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("QZ_PLAYER_STATE", 2);
    store->setIntegerForKey("BetEntryFee", 50);
    store->setIntegerForKey("WinAmount", 100);
    store->setIntegerForKey("QZ_PlayerWins", 0);
    store->setIntegerForKey("QZ_OppoWins", 0);
    matchedOpponent();
    return quiz::newMultiplayerScene();
}

// The daily quiz as the Java side starts it: the text goes through the
// library's JNI entry point, and the hub opens the quiz on its next frame.
engine::Scene* dailyQuiz(const std::string& language) {
    useHostLanguage(language);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string text;
    if (!dailyQuizFile().empty()) {
        text = files->getStringFromFile(dailyQuizFile());
    } else {
        text = files->getStringFromFile(quiz::dailySampleFileFor(me_Language));
    }
    // A language the quiz is not offered in has no daily quiz to deliver:
    // its player keeps the hub.
    if (text.empty()) {
        auto* hub = new GamesVemba(false);
        hub->autorelease();
        return hub;
    }
    // The Java side delivers the day's quiz to a player past the first
    // run's language choice, which would otherwise hold the hub.
    engine::UserDefault::getInstance()->setBoolForKey("ISFIRSTLANGUAGESEL", true);
    const std::string id = "host-sample-" + me_Language;
    if (s_deliverDailyQuiz != nullptr) {
        s_deliverDailyQuiz(text, id, "");
    } else {
        me_eStrDailyChallengeStr = text;
        me_eStrDailyChallengeId = id;
        me_eStrImageUrl.clear();
        m_bIsChallengeStarted = true;
    }
    auto* hub = new GamesVemba(false);
    hub->autorelease();
    return hub;
}

// The packaged sample's question whose options are the longest to show:
// the one that tests whether every option fits its button.
int longestDailyQuestion(const std::string& text) {
    const CH_DailyQuiz quiz = parseDailyQuiz(text);
    int best = 0;
    std::size_t longest = 0;
    for (std::size_t q = 0; q < quiz.questions.size(); ++q)
        for (const std::string& o : quiz.questions[q].options)
            if (o.size() > longest) {
                longest = o.size();
                best = static_cast<int>(q);
            }
    return best;
}

// The daily quiz at a stored position of its run: the hub opens it as the
// Java side starts it, and the run goes on from there.
engine::Scene* dailyQuizAt(const std::string& language, bool finished) {
    engine::Scene* hub = dailyQuiz(language);
    if (me_eStrDailyChallengeStr.empty()) return hub;
    const std::string l = safeLanguageName(me_Language);
    const CH_DailyQuiz quiz = parseDailyQuiz(me_eStrDailyChallengeStr);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(("ChallengeId_" + l).c_str(), me_eStrDailyChallengeId);
    store->setBoolForKey(("CHALLENGEON_" + l).c_str(), true);
    store->setIntegerForKey(("ChallengeQuesIndex_" + l).c_str(),
                            finished ? static_cast<int>(quiz.questions.size())
                                     : longestDailyQuestion(me_eStrDailyChallengeStr));
    store->setIntegerForKey(("ChallengeScore_" + l).c_str(), finished ? 41250 : 10870);
    store->flush();
    return hub;
}

engine::Scene* dailyQuizLongest(const std::string& language) { return dailyQuizAt(language, false); }
engine::Scene* dailyQuizResult(const std::string& language) { return dailyQuizAt(language, true); }

}  // namespace

void setHostDailyQuizFile(const std::string& path) { dailyQuizFile() = path; }

void setHostDailyQuizDelivery(void (*deliver)(const std::string&, const std::string&, const std::string&)) {
    s_deliverDailyQuiz = deliver;
}

std::string sceneListText() {
    std::size_t width = 0;
    for (const HostScreen& s : hostScreens()) width = std::max(width, std::string(s.name).size());
    std::string text = "Screens --scene knows:\n";
    for (const HostScreen& s : hostScreens()) {
        const std::string name = s.name;
        text += "  " + name + std::string(width - name.size() + 2, ' ') + s.what + "\n";
    }
    return text;
}

const std::vector<HostScreen>& hostScreens() {
    static const std::vector<HostScreen> screens = {
        {"quest", "the word-hunt quest screen (board, clue, hints, skips)", &quest, eScreenType_QuestHud},
        {"quest-long-clue", "the word-hunt quest at the puzzle of the language whose clue is the widest to draw",
         &questLongClue, eScreenType_None, 0.f, &leaveQuestLongClue, nullptr, &findLongClue},
        {"home", "the word-hunt home screen (Play, Challenge, Multiplayer)", &home, eScreenType_Menu},
        {"challenge", "a word-hunt Challenge run (20-second words, revives)", &challenge, eScreenType_ChallengeHud},
        {"multiplayer", "a word-hunt multiplayer match for a stake of 50 coins", &multiplayer, eScreenType_MultiplayerHud},
        {"progression", "the progression game screen at the saved level and question", &progression, eScreenType_QuestHud},
        {"map", "the progression map of levels and regions", &map, eScreenType_TopBar},
        {"between-levels", "the progression's screen between levels after the first level", &betweenLevels,
         eScreenType_TopBar},
        {"quilo-home", "the Quilo home screen (Quest, Challenge, Multiplayer)", &quiloHome, eScreenType_Menu},
        {"quilo-quest", "a Quilo Quest puzzle at the language's counter", &quiloQuest, eScreenType_QuestHud},
        {"wordsearch-home", "the word-search home screen (Quest, Challenge, Multiplayer)", &wordSearchHome},
        {"wordsearch-home-returning", "the word-search home screen of a returning player (its welcome seen)",
         &wordSearchHomeReturning, eScreenType_None, 0.f, &leaveReturning},
        {"wordsearch-quest", "a word-search Quest board of the saved level (drag across the letters)", &wordSearchQuest},
        {"wordsearch-challenge", "a word-search Challenge run (one word at a time against the clock)", &wordSearchChallenge},
        {"wordsearch-multiplayer", "a word-search match of eleven words for a stake of 50 coins", &wordSearchMultiplayer},
        {"quilo-challenge", "a Quilo Challenge run (20-second words, revives)", &quiloChallenge,
         eScreenType_ChallengeHud},
        {"quilo-multiplayer", "a Quilo match for a stake of 50 coins", &quiloMultiplayer, eScreenType_MultiplayerHud},
        {"quilo-quest-board", "a Quilo Quest puzzle of a returning player with a hint taken and the next unit tapped in",
         &quiloQuestBoard, eScreenType_None, 0.f, &leaveQuiloQuestBoard, &playQuiloBoard},
        {"quilo-challenge-board", "a Quilo Challenge word with a hint taken and the next unit tapped into the row",
         &quiloChallenge, eScreenType_None, 0.f, nullptr, &playQuiloBoard},
        {"quilo-multiplayer-board", "a Quilo match's word with a hint taken and the next unit tapped into the row",
         &quiloMultiplayer, eScreenType_None, 0.f, nullptr, &playQuiloBoard},
        {"wordsearch-quest-hint", "a word-search Quest board with a hint taken: its letter marked",
         &wordSearchQuest, eScreenType_None, 0.f, nullptr, &playWordSearchHint},
        {"multiplayer-matching", "the word-hunt opponent search after Multiplayer and the first stake",
         &home, eScreenType_None, 0.f, nullptr, &playMatching},
        {"quiz-home", "the quiz home screen (Challenge, Multiplayer, level)", &quizHome, eScreenType_Menu},
        {"quiz-home-returning", "the quiz home screen of a returning player (its welcome seen)", &quizHomeReturning,
         eScreenType_None, 0.f, &leaveReturning},
        {"quiz-challenge", "a quiz Challenge run (options, 50-50, revives)", &quizChallenge, eScreenType_ChallengeHud},
        {"quiz-multiplayer", "a quiz match for a stake of 50 coins against the simulated opponent", &quizMultiplayer,
         eScreenType_MultiplayerHud},
        {"daily-quiz", "the daily quiz of the packaged sample (or --daily-quiz FILE) through the JNI entry",
         &dailyQuiz, eScreenType_DailyQuizHud},
        {"daily-quiz-options", "the daily quiz's question with the longest options of the sample, its options shown",
         &dailyQuizLongest, eScreenType_None, 4.5f},
        {"daily-quiz-result", "the daily quiz's result card at the end of a run of the sample", &dailyQuizResult},
        {"brick-menu", "the retro brick console's menu (demo, speed and level, Start)", &brickMenu},
        {"brick-welcome", "the retro brick console's menu on a first visit, under its controls help", &brickWelcome},
        {"brick-game", "the retro brick console's game (arrow keys and space press its buttons)", &brickGame},
        {"wordconnect-lobby", "the word-connect lobby (Play, Challenge, Multiplayer)", &wcLobby},
        {"wordconnect-quest", "a word-connect Quest level at the saved level", &wcQuest},
        {"wordconnect-challenge", "a word-connect Challenge (20-second words, revives)", &wcChallenge},
        {"wordconnect-multiplayer", "a word-connect match for a stake of 50 coins", &wcMultiplayer},
        {"ludo-lobby", "the ludo lobby (against the computer, players on one device, the coin-bet match)", &ludoLobby},
        {"ludo-computer", "a ludo game against the computer", &ludoComputer},
        {"ludo-local", "a ludo game of four players on one device", &ludoLocal},
        {"ludo-match", "a ludo coin-bet match for a stake of 50 coins", &ludoMatch},
        {"ludo-result", "the result popup of a four-player ludo game won by yellow", &ludoResult},
        {"ludo-match-result", "the result popup of a coin-bet ludo match the player won", &ludoMatchResult},
        {"ludo-exit", "a ludo game against the computer with its exit popup open", &ludoExit},
        {"inbox", "the inbox of social requests (signed out until its Sign in is tapped)", &inbox},
        {"rsnake-menu", "the retro snake console's menu (demo, speed and level, Start)", &snakeMenu},
        {"rsnake-welcome", "the retro snake console's menu on a first visit, under its controls help", &snakeWelcome},
        {"rsnake-game", "the retro snake console's game (arrow keys steer, space presses the action key)", &snakeGame},
        {"snakes-lobby", "the snakes-and-ladders lobby (against the computer, players on one device, a coin-bet match)", &snakesLobby},
        {"snakes-welcome", "the snakes-and-ladders lobby on a first visit, under its welcome with the rules", &snakesWelcome},
        {"snakes-players", "the snakes-and-ladders lobby with the choose-players popup of a game on one device", &snakesPlayers},
        {"snakes-computer", "a snakes-and-ladders game against the computer", &snakesComputer},
        {"snakes-local", "a snakes-and-ladders game of four players on one device", &snakesLocal},
        {"snakes-exit", "a snakes-and-ladders game against the computer with its exit popup open", &snakesExit},
        {"snakes-result", "the result popup of a snakes-and-ladders game won against the computer", &snakesResult},
        {"snakes-result-local", "the result popup of a four-player snakes-and-ladders game won by the third player",
         &snakesResultLocal},
        {"snakes-match", "a snakes-and-ladders coin-bet match against the simulated opponent", &snakesMatch},
    };
    return screens;
}

const HostScreen* findHostScreen(const std::string& name) {
    for (const HostScreen& s : hostScreens())
        if (name == s.name) return &s;
    return nullptr;
}

const std::vector<HostGamePopUp>& hostGamePopUps() {
    // The revive, the level-up and the result of each Challenge, as its own
    // popup manager opens them over its own board.
    static const std::vector<HostGamePopUp> popups = {
        {"wordsearch-challenge", 15, "the word-search Challenge's revive"},
        {"wordsearch-challenge", 8, "the level-up over a word-search Challenge", 3.f},
        {"wordsearch-challenge", 16, "the result of a word-search Challenge"},
        {"quiz-challenge", 15, "the quiz Challenge's revive"},
        {"quiz-challenge", 8, "the level-up over a quiz Challenge", 3.f},
        {"quiz-challenge", 16, "the result of a quiz Challenge"},
        {"quilo-challenge", 15, "the Quilo Challenge's revive"},
        {"quilo-challenge", 8, "the level-up over a Quilo Challenge", 3.f},
        {"quilo-challenge", 16, "the result of a Quilo Challenge"},
        {"wordconnect-challenge", 15, "the word-connect Challenge's revive"},
        {"wordconnect-challenge", 16, "the result of a word-connect Challenge"},
    };
    return popups;
}

namespace {

// The popup manager of the game screen under root, by the kinds of
// manager the games have: word search's and the quiz's own, or the shared
// one (Quilo, word connect, word hunt).
template <typename F>
bool withGameManager(engine::Node* root, F&& f) {
    if (auto* hud = findShown<WS_RushHudLayer>(root)) return f(hud->getPopUpManager());
    if (auto* hud = findShown<QZ_HudLayer>(root)) return f(hud->getPopUpManager());
    if (auto* manager = findShown<PopUpManager>(root)) return f(manager);
    return false;
}

}  // namespace

bool openHostGamePopUp(engine::Node* root, int type) {
    return withGameManager(root, [type](auto* manager) {
        if (manager == nullptr) return false;
        if constexpr (std::is_same_v<decltype(manager), QZ_PopUpManager*>) {
            manager->LoadPopUp(type);
        } else {
            manager->LoadPopUp(type, 0);
        }
        return true;
    });
}

engine::Node* hostGamePopUpShown(engine::Node* root) {
    engine::Node* shown = nullptr;
    withGameManager(root, [&shown](auto* manager) {
        shown = manager != nullptr ? manager->getPopUp() : nullptr;
        return true;
    });
    return shown;
}

void closeHostGamePopUp(engine::Node* root) {
    withGameManager(root, [](auto* manager) {
        if (manager != nullptr && manager->getPopUp() != nullptr) manager->UnLoadPopUp();
        return true;
    });
}

engine::Node* findHostNamedNode(engine::Node* root, const std::string& name) {
    if (engine::Node* tile = wordSearchWordEndOf(root, name)) return tile;
    if (engine::Node* holder = snakesTurnHolder(root, name)) return holder;
    if (engine::Node* tap = ludoTurnTap(root, name)) return tap;
    return quiloNextTile(root, name);
}
