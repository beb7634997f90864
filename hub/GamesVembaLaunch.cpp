// The hub's game launch: a tile's events, the game's colours, pictures and
// level data, and its home screen.
#include "hub/GamesVemba.h"

#include <cstdio>

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/Touch.h"
#include "engine/base/Transition.h"
#include "engine/platform/FileUtils.h"
#include "games/shared_word/WordGameLaunch.h"
#include "hub/GamesVembaShared.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/InterfaceManager.h"

using namespace engine;
using namespace hubshared;

// ---- the launch -----------------------------------------------------------------------------

void GamesVembaLayer::goToGameByGameTag(GamePlayType tag) {
    // Entry for a touch on a tile, and the one place in the launch code here that checks
    // m_bIsGameLaunchEnabled. While the flag is off a touch has no effect at all: no click, no
    // counter, and touch stays as it was.
    if (!m_bIsGameLaunchEnabled) return;
    clickSound();
    setTouchOnStatus(false);
    launchGame(tag);
}

void GamesVembaLayer::postGameEvents(const HubTile& tile) {
    // Without an eventAction a tile posts neither event, even if its eventName is set.
    if (tile.eventAction == nullptr) return;
    auto game = [&]() { bridge()->PostAnalyticsEvents("GAME", tile.eventAction, me_Language, 0); };
    auto games = [&]() {
        bridge()->PostFirBaseAnalyticsEvents("Games", "GameName", tile.eventName, "", "", "", "", "", 0, "", 0, "", 0,
                                             "", 0, "", 0, 0, false);
    };
    // The table decides which of the two events goes first. Both lambdas capture by reference,
    // which holds because they run before this method returns.
    if (tile.gamesEventFirst) {
        games();
        game();
    } else {
        game();
        games();
    }
}

void GamesVembaLayer::replaceWith(Scene* scene) {
    // The hub is replaced, not pushed, so it is not kept on the scene stack for the game to pop
    // back to.
    Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, scene));
}

void GamesVembaLayer::runLoader(HubLoader loader) {
    // There is no default branch, so a compiler with switch warnings on can point out a new
    // HubLoader value that has no case here.
    switch (loader) {
        case HubLoader::WordGames: loadGameAssetsForZandri(); break;
        case HubLoader::Quilo: loadGameAssetsForQuilo(); break;
        case HubLoader::WordSearch: loadGameAssetsForWS(); break;
        case HubLoader::Quiz: loadGameAssetsForQZ(); break;
        case HubLoader::SnakeLadder: loadGameAssetsForSnake(); break;
        case HubLoader::RetroBricks: loadGameAssetsForPloxel(); break;
        case HubLoader::RetroSnake: loadGameAssetsForRetroSnake(); break;
        case HubLoader::None: break;
    }
}

void GamesVembaLayer::launchGame(const GameInfo& game) {
    PlayerController* wallet = PlayerController::sharedController();
    const HubTile& tile = game.tile;
    // In variant 2 Ludo stops here, before the theme, me_iGame or any level data change. The lobby
    // counter goes out once in the life of this layer, the toast on each launch: three touches
    // give one counter and three toasts.
    if (game.game == eGame_Ludo && variant("zandri_remove_ludo") == 2) {
        if (m_bLudoCounterPending) {
            m_bLudoCounterPending = false;
            wallet->sendLobbyButtonCounter(tile.lobbyCounter, "");
        }
        bridge()->ShowToastMessage("New Ludo coming soon!");
        return;
    }
    wallet->sendLobbyButtonCounter(tile.lobbyCounter, "");
    applyGameTheme(game.game);
    // The side of the loader matters to what is posted: postGameEvents sends me_Language, and a
    // loader such as Quilo's sets me_Language from the store. Events posted first carry the
    // language as it stood before that.
    if (tile.eventsBeforeLoader) postGameEvents(tile);
    me_iGame = game.game;
    runLoader(tile.loader);
    if (!tile.eventsBeforeLoader) postGameEvents(tile);
    if (game.game == eGame_WordHunt) {
        me_bIsNewUser = false;
        m_bShowHintsPopUp = false;
    }
    // The home screen is created last, once the theme, me_iGame and the loader's globals and
    // stored keys are set, so its construction can already read them.
    Scene* home = createHomeScene(game.game);
    if (home == nullptr) {
        std::fprintf(stderr, "hub: no home screen installed for game %d\n", game.game);
        return;
    }
    // Only a game that opens counts as played: not a store link, a popup of
    // a tile or a game that is not offered.
    wallet->sessionGamesPlayed += 1;
    replaceWith(home);
}

bool GamesVembaLayer::openGameAsFromTile(int game) {
    // This path skips the click sound, the touch switch and the m_bIsGameLaunchEnabled test of
    // goToGameByGameTag. True means the table holds the game, not that a scene opened: Ludo
    // stopped by its toast also gives true.
    const GameInfo* info = gameInfo(game);
    if (info == nullptr) return false;
    launchGame(*info);
    return true;
}

void GamesVembaLayer::launchGame(GamePlayType tag) {
    // Games of the table come first, then the promoted store page, then tiles that open a popup. A
    // tag that fits none of these does nothing.
    if (const GameInfo* game = gameOfTile(tag)) {
        launchGame(*game);
        return;
    }
    if (tag == GamePlayType_DabrinWorld) {
        PlayerController::sharedController()->sendLobbyButtonCounter("show_dabrin_world", "");
        // Only a store page is opened: the link is a remote value.
        const std::string link = DeviceInfoInterface::getInstance()->getDabrinPromoLink();
        Application* app = Application::getInstance();
        if (app != nullptr && isStoreLink(link)) app->openURL(link);
        return;
    }
    // The range test relies on the order of GamePlayType: a value added between History and Maths
    // is taken for a popup tile too.
    if (tag == GamePlayType_NewGame || (tag >= GamePlayType_History && tag <= GamePlayType_Maths)) {
        setEnableUIButtons(false);
        onLoadOtherPopUpByGamePlayButtonTag(tag);
    }
}

bool GamesVembaLayer::isStoreLink(const std::string& link) {
    static const char* const kPrefixes[] = {"market://details?id=", "https://play.google.com/store/apps/details?id="};
    for (const char* prefix : kPrefixes) {
        const std::string p(prefix);
        // The length must exceed the prefix, so a link with an empty package id is refused. The
        // first prefix has 20 characters: a link of just those fails, while one with the id "a.b"
        // has 23 and goes on to the character check.
        if (link.size() > p.size() && link.compare(0, p.size(), p) == 0) {
            // The package id: letters, digits, '.' and '_' only.
            for (std::size_t i = p.size(); i < link.size(); ++i) {
                const char c = link[i];
                const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '.' || c == '_';
                // One other character refuses the whole link, so an id followed by "&" and more
                // parameters does not pass. The second prefix need not be tried, as no link can
                // begin with both.
                if (!ok) return false;
            }
            return true;
        }
    }
    return false;
}

void GamesVembaLayer::loadGameAssetsForZandri() { games::loadWordHuntLaunch(); }

void GamesVembaLayer::loadGameAssetsForQuilo() {
    me_ScreenshotPath = FileUtils::getInstance()->getWritablePath() + "screenshot.png";
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS");
    me_Language = safeLanguageName(store()->getStringForKey("Language"));
    me_bSound = store()->getBoolForKey("Sound");
    store()->setFloatForKey("MESSAGEFONT", 65.f);
    loadLevelGlobals(eGame_Quilo);
}

void GamesVembaLayer::loadGameAssetsForWS() { games::loadWordSearchLaunch(); }

void GamesVembaLayer::loadGameAssetsForQZ() {
    // Unlike the Quilo loader, this one leaves me_Language, me_bSound and me_bAds as they are.
    me_ScreenshotPath = FileUtils::getInstance()->getWritablePath() + "screenshot.png";
    me_bShareAchievement = false;
    me_bIsMiniRollStart = false;
    me_bShowAds = false;
    store()->setFloatForKey("MESSAGEFONT", 65.f);
    loadLevelGlobals(eGame_Quiz);
}

void GamesVembaLayer::loadGameAssetsForSnake() {
    me_bIsMiniRollStart = false;
    me_bShowAds = false;
    store()->setBoolForKey("showBoardAd", false);
    store()->flush();
}

void GamesVembaLayer::loadGameAssetsForPloxel() {
    // These keys are overwritten on each launch, so a score or level stored earlier does not carry
    // over. The retro snake loader writes many of the same keys, such as "Level" and "Speed", so
    // the two games share those entries.
    const std::pair<const char*, int> keys[] = {{"G1_GameNumber", 1}, {"G2_GameNumber", 2}, {"G3_GameNumber", 3},
                                                {"G4_GameNumber", 4}, {"Score", 0},         {"Level", 1},
                                                {"Speed", 1},         {"MenuLevelNumber", 1}, {"MenuSpeedNumber", 1},
                                                {"PAGE_NUMBER", 1}};
    for (const auto& k : keys) store()->setIntegerForKey(k.first, k.second);
}

void GamesVembaLayer::loadGameAssetsForRetroSnake() {
    // The score has its own key here, "RetroScore", so this reset leaves the "Score" of the brick
    // game alone. "Lives" starts at 4.
    const std::pair<const char*, int> keys[] = {{"G1_GameNumber", 1}, {"G2_GameNumber", 2}, {"G3_GameNumber", 3},
                                                {"G4_GameNumber", 4}, {"RetroScore", 0},    {"Level", 1},
                                                {"Speed", 1},         {"Lives", 4},         {"MenuLevelNumber", 1},
                                                {"MenuSpeedNumber", 1}};
    for (const auto& k : keys) store()->setIntegerForKey(k.first, k.second);
    AudioEngine* audio = AudioEngine::getInstance();
    // Effects are loaded ahead so that the first play of each does not have to wait for its file.
    for (const char* effect : {"BRICK_FINISHEDMOVE.mp3", "NEW_LEVEL.mp3", "MOVE_SOUND.mp3", "ROTATE_SOUND.mp3",
                               "GAME_OVER.mp3", "REMOVE_LINE.mp3", "PHYSICAL_BUTTON_SOUND.mp3"}) {
        audio->preloadEffect(effect);
    }
}
