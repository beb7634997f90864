// One video, one payer, on the hub: its own video button takes only the
// answer to its own request, once, in every case the games' askers are
// tried in.

#include "tests/games/VideoCases.h"
#include "tests/hub/HubTest.h"

namespace {

// The hub's video button, three hints a video; the hub goes when another
// scene replaces it.
class HubVideoButton : public every_game::AskerOn<HubTest> {
public:
    void open() override { m_hub = showHub(); }
    void ask() override {
        tap(engine::test::worldCenter(engine::test::findByName(m_hub, "WatchVideoButton")));
        stepFrames(1);
    }

private:
    GamesVembaLayer* m_hub = nullptr;
};

TEST(HubVideoTest, TheHubsVideoButtonIsPaidOnlyForItsOwnVideoAndOnlyOnce) {
    if (!engine::test::Jvm::start()) {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "no JVM under AddressSanitizer: " << engine::test::Jvm::startError();
#else
        FAIL() << "the JVM did not start: " << engine::test::Jvm::startError();
#endif
    }
    every_game::expectOnePayer("hub video button", [] { return std::make_unique<HubVideoButton>(); });
}

}  // namespace
