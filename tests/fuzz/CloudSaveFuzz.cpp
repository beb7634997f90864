// The cloud save text the platform hands the saved-game popup when a sync
// is done: the statistics file's shape ("Stats" with per-language records
// and counters). Input: the text. It is read whatever it holds, and never
// takes progress away: every counter keeps at least what it had.

#include "base/Globals.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "popups/SavedGamePopUp.h"
#include "stats/StatsManager.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TestBridge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::startRun();
    auto* bridge =
        dynamic_cast<engine::test::TestBridge*>(InterfaceManagerInstance::getInstance()->getInterfaceManager());
    fuzz::check(bridge != nullptr, "the runs use the scripted bridge");
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const char* const keys[] = {"LEVEL_PLAYER", "XPCount", "JackpotsWon", "MiniRollCount", "TotalPuzzlePlayed",
                                "TotalSessionPlayed"};
    int* const globals[] = {&me_iLevelNumber, &me_iXPCount, &me_iJackpotsWon, &me_iMiniRollCount,
                            &me_iTotalPuzzlePlayed, &me_iTotalSessionPlayed};
    for (int i = 0; i < 6; ++i) {
        *globals[i] = 7;
        store->setIntegerForKey(keys[i], 7);
    }
    StatsManager::getInstance();
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    auto* popup = new SavedGamePopUp([] {});
    popup->OnDataSyncButtonPressed();
    bridge->texts["getDataFromCloud"] = text;
    popup->OnDataSyncSucceed();
    for (int i = 0; i < 6; ++i) {
        fuzz::check(store->getIntegerForKey(keys[i]) >= 7, "a cloud copy never lowers a stored counter");
        fuzz::check(*globals[i] >= 7, "nor the figure in play");
    }
    popup->release();
    fuzz::endRun();
    return 0;
}
