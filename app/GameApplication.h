#pragma once
// The one application object of the game library. The engine calls its four
// hooks: the GL context attributes, the end of launching, going to the
// background and returning to the foreground. The launch runs the start-up
// sequence (stats, session, view and layout globals, first-launch defaults,
// wallet, splash); the background and foreground hooks close and reopen the
// session and apply the time-away rule.

#include <memory>
#include <string>

#include "engine/base/Application.h"

class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // --- first-launch defaults --------------------------------------------
    void zandriInitializers();
    // Coin values of the games from the bridge.
    void getZandriValues();
    // Referral rewards, hint-claim delay and hints per video from the bridge.
    void getTimeForBonus();
    // Daily-quiz availability from a digit string (position 0 unused, then
    // ENGLISH, BANGLA, GUJARATI, HINDI, KANNADA, MALAYALAM, MARATHI, ODIA,
    // TAMIL, TELUGU).
    void setQzEnable(const std::string& digits);
    // 0 BANGLA .. 9 TELUGU, 10 BANGLADESH; "" for any other index.
    std::string getLanguageName(int index);

    void loadZandriInitializers();
    void loadQuiloInitializers();
    void loadWSInitializers();
    void loadQZInitializers();
    void loadSnakeInitializers();
    void LoadLudoInitializers();
    void LoadPloxelInitializers();
    void LoadRetroSnakeInitializers();
    // Hint-experiment check (no caller in the library).
    void checkForExperimentationConditions();

    // Seconds since local midnight of now.
    static int timeOfDayNow();
    // The C library's asctime text of the local time with the day of the
    // month lowered by one and not normalised (day 0 on the first).
    static std::string yesterdayText();
};

// The process-wide owner of the application object, as the platform's entry
// point uses it when the library is loaded: creating a new one deletes any
// earlier instance.
GameApplication* createGameApplication();
// The current object, or null.
GameApplication* getGameApplication();
// Deletes the current object (process end, tests).
void destroyGameApplication();
