// The daily quiz's readers, one target each (DAILY_READER):
//   0 the day's text from the Java side, input: text \0 challenge id. The
//     text refused or kept, what the board gets is a question of four
//     options with its answer among them, in UTF-8; the scene comes up.
//   1 the stored list of rewarded challenges, input: list \0 challenge id.
//     A finished run pays at most once: the same challenge finished again
//     pays nothing, and the wallet never goes down.

#include <cstdio>

#include "base/Globals.h"
#include "backend/PlayerController.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/base/Utf8.h"
#include "engine/storage/UserDefault.h"
#include "games/quiz/daily/CH_GameScene.h"
#include "games/quiz/daily/CH_HudLayer.h"
#include "tests/fuzz/FuzzSupport.h"

#ifndef DAILY_READER
#error "DAILY_READER selects the reader"
#endif

namespace {

#if DAILY_READER != 0
const char* const kOneQuestion =
    R"([{"title":"Monday quiz","questions":[{"id":21,"question":"Which is a fruit?","answer":1,)"
    R"("options":["Brick","Mango","Spoon","Chair"]}]}])";
#endif

CH_GameScene* showDay(const std::string& text, const std::string& id) {
    me_eStrDailyChallengeStr = text;
    me_eStrDailyChallengeId = id;
    auto* scene = new CH_GameScene();
    scene->autorelease();
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene() == nullptr) {
        director->runWithScene(scene);
    } else {
        director->replaceScene(scene);
    }
    return scene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> in = fuzz::parts(data, size, 2);
    fuzz::startRun();
#if DAILY_READER == 0
    // The scene writes a parse error to the standard output, as on the
    // phone; here it would only bury the run's report.
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    const CH_DailyQuiz quiz = parseDailyQuiz(in[0]);
    fuzz::check(quiz.valid == quiz.refused.empty(), "a refused text says why");
    for (const CH_DailyQuestion& q : quiz.questions) {
        fuzz::check(q.options.size() == 4, "four options");
        fuzz::check(q.answer >= 0 && q.answer < 4, "the answer is among them");
        fuzz::check(engine::isValidUtf8(q.text), "a question in UTF-8");
        for (const std::string& o : q.options) fuzz::check(engine::isValidUtf8(o), "an option in UTF-8");
    }
    CH_GameScene* scene = showDay(in[0], in[1]);
    const auto& options = scene->getGameLayer()->getoptionsManager()->getOptions();
    fuzz::check(options.empty() || options.size() == 4, "a board of four options or none");
#else
    me_iDailyRewradCoins = 10;
    me_iDailyRewradHints = 5;
    engine::UserDefault::getInstance()->setStringForKey("ChallengeRewarded_ENGLISH", in[0]);
    PlayerController* wallet = PlayerController::sharedController();
    int coins = wallet->getCoinCount();
    int hints = wallet->getHintCount();
    for (int run = 0; run < 2; ++run) {
        CH_GameScene* scene = showDay(kOneQuestion, in[1]);
        scene->getHud()->ChallengeGameOver();
        fuzz::check(wallet->getCoinCount() >= coins && wallet->getHintCount() >= hints, "a run never takes");
        if (run == 1) {
            fuzz::check(wallet->getCoinCount() == coins && wallet->getHintCount() == hints,
                        "the same challenge finished again pays nothing");
        }
        coins = wallet->getCoinCount();
        hints = wallet->getHintCount();
    }
#endif
    engine::AutoreleasePool::getInstance()->clear();
    fuzz::endRun();
    return 0;
}
