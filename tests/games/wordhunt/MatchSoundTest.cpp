// What a player hears of a word-hunt match, through the desktop's sound
// device on SDL's disk driver: the clock ticks each second of a puzzle
// under the sounds the player's own taps make, as every clock of the set
// runs under the effects of its round.

#include "tests/games/wordhunt/MatchTest.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/desktop/SdlAudio.h"
#include "tests/support/SoundOutput.h"

using namespace engine;

namespace wordhunt_test {
namespace {

// The loudness of the loudest 50 ms of interleaved samples (the RMS of that
// stretch, in dBFS): how loud a short sound is heard, whatever silence
// stands around it.
double loudestMoment(const std::vector<std::int16_t>& samples, int channels, int rate) {
    const std::size_t window = static_cast<std::size_t>(rate / 20) * static_cast<std::size_t>(channels);
    double loudest = 0;
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 4) {
        double power = 0;
        for (std::size_t i = start; i < start + window; ++i) power += static_cast<double>(samples[i]) * samples[i];
        loudest = std::max(loudest, power / static_cast<double>(window));
    }
    return loudest > 0 ? 10 * std::log10(loudest / (32767.0 * 32767.0)) : -INFINITY;
}

class MatchSoundTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        output = std::make_unique<test::SoundOutput>(writablePath());
        if (!output->isOpen()) GTEST_SKIP() << "no disk sound device: " << output->why();
        smallMatch();
        // The opponent's first click comes long after the puzzle's time.
        writeOpponentPlays(3, {"Add,0,3600000"});
        me_bSound = true;
    }
    void TearDown() override {
        AudioEngine::getInstance()->stopAllEffects();
        output.reset();
        MatchTest::TearDown();
    }
    // How loud what the output plays from `before` on is heard, over `seconds`.
    double heardFrom(std::size_t before, float seconds) {
        return loudestMoment(output->frames(before, seconds), output->device()->channels(), output->rate());
    }
    std::unique_ptr<test::SoundOutput> output;
};

TEST_F(MatchSoundTest, TheClockTicksUnderTheSoundOfALetterTapped) {
    MultiplayerHud* hud = openPuzzle({2, 3, 4, 5, 6, 7, 8}, 0);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(waitForClock(hud, "00:18"));
    // The shutter and the first ticks have died away: what follows is one
    // second of the clock, then a letter tapped between two ticks.
    ASSERT_TRUE(output->waitForSilence(0.1f));
    std::size_t before = output->mark();
    ASSERT_TRUE(waitForClock(hud, "00:17"));
    const double tick = heardFrom(before, 0.9f);
    ASSERT_TRUE(output->waitForSilence(0.1f));
    before = output->mark();
    std::vector<std::string> units;
    for (const std::string& w : matchBoard()->getAnswerGrid()->getWordArray()) LevelManager::split(w, ',', units);
    ASSERT_FALSE(units.empty());
    tapBoardLetter(matchBoard(), units.front());
    ASSERT_EQ(engine::test::textOf(hud->getTimerLabel()), "00:17");
    const double letter = heardFrom(before, 0.5f);
    // Both heard, the tick well under the tap, as far under as the other
    // games' clocks stand under their rounds' effects.
    EXPECT_GT(tick, -60.0);
    EXPECT_GT(letter, -60.0);
    EXPECT_LE(tick, letter - 4.0) << "tick " << tick << " dBFS, letter " << letter << " dBFS";
}

}  // namespace
}  // namespace wordhunt_test
