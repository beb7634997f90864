#pragma once
// The rules every game keeps, checked over a table of every game's screens.
// Each game's screens are driven by a small driver built on that game's own
// test fixture (in its own file here, so the fixtures do not meet); the
// drivers register themselves, and a rule's test walks the whole table, a
// fresh engine for each screen and case.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayerController.h"

namespace every_game {

// A screen or popup that may ask for a rewarded video, on a fresh engine.
class VideoAsker {
public:
    virtual ~VideoAsker() = default;
    // Puts the asker on screen, as a player reaches it.
    virtual void open() = 0;
    // Whether the player can ask it for a video at all (a HUD without a video
    // button is still checked: it must take none that others asked for).
    virtual bool asks() const { return true; }
    // The player's press that asks for a video.
    virtual void ask() {}
    // The player leaves the asker (its screen goes, or the popup closes).
    virtual void leave() = 0;
    // What it has paid so far, in its own unit (hints, coins, a revive), and
    // what one video pays.
    virtual int paid() = 0;
    virtual int reward() const = 0;
    // Frames on the engine clock.
    virtual void frames(int n) = 0;
};

struct VideoAskerEntry {
    std::string name;
    std::function<std::unique_ptr<VideoAsker>()> make;
};

std::vector<VideoAskerEntry>& videoAskers();

struct RegisterVideoAsker {
    RegisterVideoAsker(const std::string& name, std::function<std::unique_ptr<VideoAsker>()> make) {
        videoAskers().push_back({name, std::move(make)});
    }
};

// A game fixture run outside the test runner: set up when made, torn down
// when it goes.
template <typename Fixture>
class Run : public Fixture {
public:
    Run() { Fixture::SetUp(); }
    ~Run() override { Fixture::TearDown(); }
    void TestBody() override {}
};

// An asker on a game fixture: it leaves by the scene going, steps the
// fixture's frames, and pays hints, three a video, unless it says otherwise.
template <typename Fixture>
class AskerOn : public VideoAsker, public Run<Fixture> {
public:
    void leave() override {
        this->runScene();
        this->stepFrames(2);
    }
    int paid() override { return PlayerController::sharedController()->getHintCount(); }
    int reward() const override { return 3; }
    void frames(int n) override { this->stepFrames(n); }
};

}  // namespace every_game
