// The shared services' answers to the layers below common/: the round state
// and the translations for the platform layer (platform/PlatformHooks.h),
// attribution and the daily timer for the wallet (backend/BackendHooks.h).

#include "backend/BackendHooks.h"
#include "common/AppsFlyerManager.h"
#include "common/GameManager.h"
#include "common/LanguageTranslator.h"
#include "common/TimerClass.h"
#include "platform/PlatformHooks.h"

namespace {

const bool s_installed = [] {
    PlatformHooks& platform = platformHooks();
    platform.resumeRound.install([] { GameManager::getInstance()->SetGameState(eGameState_Playing); });
    platform.translate.install([](const std::string& tag) {
        return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
    });

    BackendHooks& backend = backendHooks();
    backend.playerLoggedIn.install([] {
        AppsFlyerManager::getInstance()->startTracking();
        AppsFlyerManager::getInstance()->postLoginEvent();
    });
    backend.levelReached.install(
        [](int game, int level) { AppsFlyerManager::getInstance()->postLevelUpEvent(game, level); });
    backend.rewardProgressDayEnded.install(
        [] { return TimerClass::getInstance()->checkForProgressResetForNewDay(); });
    return true;
}();

}  // namespace
