#pragma once
// Fixture of the daily quiz tests: the day's text delivered as the Java side
// delivers it, its scene run, and the options found by their texts.

#include <string>

#include "games/quiz/daily/CH_GameScene.h"
#include "games/quiz/daily/CH_HudLayer.h"
#include "tests/games/quiz/QuizTest.h"

namespace quiz_test {

// One question of a day's text: four options "A<id>".."D<id>", `answer` the
// right one's place.
inline std::string question(int id, const std::string& text, int answer) {
    return "{\"id\":" + std::to_string(id) + ",\"question\":\"" + text + "\",\"answer\":" + std::to_string(answer) +
           ",\"options\":[\"A" + std::to_string(id) + "\",\"B" + std::to_string(id) + "\",\"C" + std::to_string(id) +
           "\",\"D" + std::to_string(id) + "\"]}";
}

class DailyQuizTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        bridge->texts["getDailyChallengeRewards"] = "10_5";
        me_Language = "ENGLISH";
    }
    void deliver(const std::string& text, const std::string& id) {
        me_eStrDailyChallengeStr = text;
        me_eStrDailyChallengeId = id;
        me_eStrImageUrl = "http://example.invalid/picture.png";
    }
    CH_GameScene* daily() { return dynamic_cast<CH_GameScene*>(runningScene()); }
    CH_HudLayer* dhud() { return daily() != nullptr ? daily()->getHud() : nullptr; }
    bool waitUntilLive(CH_HudLayer* previous, float limit = 12.f) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (dhud() != nullptr && dhud() != previous && dhud()->isClockRunning() && state() == eGameState_Playing)
                return true;
            if (dhud() != nullptr && dhud()->isGameOver()) return true;
            stepFrames(1);
        }
        return false;
    }
    CH_Option* option(const std::string& text) {
        for (CH_Option* o : daily()->getGameLayer()->getoptionsManager()->getOptions())
            if (o->getText() == text) return o;
        return nullptr;
    }
};

}  // namespace quiz_test
