#pragma once
// The rules every game keeps, checked over a table of every game's screens.
// Each game's screens are driven by a small driver built on that game's own
// test fixture (in its own file here, so the fixtures do not meet); the
// drivers register themselves, and a rule's test walks the whole table, a
// fresh engine for each screen and case.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayerController.h"
#include "common/PopUp.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "tests/support/TestBridge.h"

namespace every_game {

// The drivers of one kind, each under its name, in the order they
// registered (at start-up, from their files).
template <typename Driver>
struct Entry {
    std::string name;
    std::function<std::unique_ptr<Driver>()> make;
};

template <typename Driver>
std::vector<Entry<Driver>>& table() {
    static std::vector<Entry<Driver>> entries;
    return entries;
}

template <typename Driver>
const Entry<Driver>* find(const std::string& name) {
    for (const Entry<Driver>& e : table<Driver>())
        if (e.name == name) return &e;
    return nullptr;
}

// Registers the driver class `Made` (built with `args`) as a `Driver`.
template <typename Driver>
struct Register {
    template <typename Made, typename... Args>
    static Register of(const std::string& name, Args... args) {
        return Register(name, [args...] { return std::unique_ptr<Driver>(new Made(args...)); });
    }
    Register(const std::string& name, std::function<std::unique_ptr<Driver>()> make) {
        table<Driver>().push_back({name, std::move(make)});
    }
};

// A screen or popup that may ask for a rewarded video, on a fresh engine.
class VideoAsker {
public:
    virtual ~VideoAsker() = default;
    // Puts the asker on screen, as a player reaches it (again, after it
    // went).
    virtual void open() = 0;
    // Whether the player can ask it for a video at all (a HUD without a video
    // button is still checked: it must take none that others asked for).
    virtual bool asks() const { return true; }
    // The player's press that asks for a video.
    virtual void ask() {}
    // Whether a closed partner coupon stands for the video it asked for.
    virtual bool takesCoupon() const { return false; }
    // The player leaves the asker (its screen goes, or the popup closes).
    virtual void leave() = 0;
    // Whether a video answered after it went is still paid (into the
    // wallet): a popup's coins or hints are; a revive, a skip or a screen's
    // own offer mean nothing once it is gone.
    virtual bool paysWhenGone() const { return false; }
    // What it has paid so far, in its own unit (hints, coins, a revive), and
    // what one video pays.
    virtual int paid() = 0;
    virtual int reward() const = 0;
    // Frames on the engine clock.
    virtual void frames(int n) = 0;
};

// A game and mode whose start and end the stats and analytics record.
enum class Ending { kStarted, kWon, kLost, kQuit };

class GamePlayer {
public:
    virtual ~GamePlayer() = default;
    // From the game's own start press (or the screen that starts it) to play,
    // set up for the ending to come.
    virtual void start(Ending toCome) = 0;
    // On from start() to the given ending, as a player gets there (a win or a
    // loss through the result, a quit through the game's way out), until
    // its records are all sent.
    virtual void finish(Ending ending) = 0;
    // Whether the mode can end that way at all.
    virtual bool ends(Ending) const { return true; }
};

// The analytics events sent so far that name a game mode, each as its name
// and the mode ("Snakes_LaddersQuit GameMode=VS Comp").
std::vector<std::string> modeEvents();

// A game screen (or a popup over it) in one of its states, for the back key.
class BackKeyScreen {
public:
    virtual ~BackKeyScreen() = default;
    // Puts the screen in its state, as a player gets there.
    virtual void open() = 0;
    // The device back key, and the frames for what it starts to settle.
    virtual void back() = 0;
    // Where the player is: "exit question", "lobby", "home", the screen's own
    // name while nothing changed, or "elsewhere".
    virtual std::string where() = 0;
    // The back key alone, and frames on the engine clock, for presses timed
    // within what a press starts.
    virtual void pressBack() = 0;
    virtual void frames(int n) = 0;
    // A tap where the player sees the thing at that point now.
    virtual void tapAt(const engine::Vec2& point) = 0;
};

// While it lives, every game's way back to the hub builds a plain scene
// named "hub" (the hub itself is its own tests' matter).
class HubStandIn {
public:
    HubStandIn() {
        auto hub = [] {
            engine::Scene* scene = engine::Scene::create();
            scene->setName("hub");
            return scene;
        };
        PopUpManager::setHubSceneFactory(hub);
    }
    ~HubStandIn() {
        PopUpManager::setHubSceneFactory(nullptr);
    }
    HubStandIn(const HubStandIn&) = delete;
    HubStandIn& operator=(const HubStandIn&) = delete;
    static bool shown() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene != nullptr && scene->getName() == "hub";
    }
};

// A clock a game counts whole seconds on, frame by frame.
class SecondClock {
public:
    virtual ~SecondClock() = default;
    // Puts its screen up and its clock running.
    virtual void open() = 0;
    // The whole seconds it has counted (or counted down: then the seconds
    // left, begun ones too, as a negative number).
    virtual int counted() = 0;
    virtual void frames(int n) = 0;
    // The most seconds it counts from open() (a countdown ends at 0).
    virtual int lasts() const { return 24 * 3600; }
};

// A Challenge whose clock warns the player, by a message, when ten seconds
// are left.
class ClockWarning {
public:
    virtual ~ClockWarning() = default;
    // The Challenge up and its clock running (in English: the test then
    // switches the language its messages are in).
    virtual void open() = 0;
    virtual void frames(int n) = 0;
};

// The recording bridge the running fixture installed.
inline engine::test::TestBridge* recorder() {
    return dynamic_cast<engine::test::TestBridge*>(InterfaceManagerInstance::getInstance()->getInterfaceManager());
}

// A game fixture run outside the test runner: set up when made, torn down
// when it goes.
template <typename Fixture>
class Run : public Fixture {
public:
    Run() { Fixture::SetUp(); }
    ~Run() override { Fixture::TearDown(); }
    void TestBody() override {}

protected:
    // Steps frames until the condition holds, at most `seconds` of them.
    template <typename F>
    bool waitUntil(F condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f) && !condition(); ++i) this->stepFrames(1);
        return condition();
    }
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

// The offers a popup asker's popups paid: each popup whose result turned
// to the one that pays ("Video" for a revive by video, "Skip"), once,
// noted frame by frame while the popup is up.
class PaidResults {
public:
    explicit PaidResults(const char* paying) : m_paying(paying) {}
    void note(const PopUp* shown) {
        if (shown != m_noted) {
            m_noted = shown;
            m_counted = false;
        }
        if (shown != nullptr && !m_counted && shown->m_ResultName == m_paying) {
            m_counted = true;
            ++m_count;
        }
    }
    int count() const { return m_count; }

private:
    std::string m_paying;
    const PopUp* m_noted = nullptr;
    bool m_counted = false;
    int m_count = 0;
};

// A popup offer on a game fixture that pays by its result, one offer a
// video, noted on every frame.
template <typename Fixture>
class OfferAskerOn : public AskerOn<Fixture> {
public:
    explicit OfferAskerOn(const char* paying) : m_paid(paying) {}
    int paid() override {
        m_paid.note(offer());
        return m_paid.count();
    }
    int reward() const override { return 1; }
    void frames(int n) override {
        for (int i = 0; i < n; ++i) {
            this->stepFrames(1);
            m_paid.note(offer());
        }
    }

protected:
    // The offer on screen, or null.
    virtual PopUp* offer() = 0;

private:
    PaidResults m_paid;
};

// A revive offer: it pays a revive by video, takes the partner's coupon for
// its own video, and is left when it goes by itself.
template <typename Fixture>
class ReviveAskerOn : public OfferAskerOn<Fixture> {
public:
    ReviveAskerOn() : OfferAskerOn<Fixture>("Video") {}
    bool takesCoupon() const override { return true; }
    void leave() override {
        for (int i = 0; i < 15 * 60 && this->offer() != nullptr; ++i) this->frames(1);
        ASSERT_EQ(this->offer(), nullptr);
    }
};

// The states a game screen is put in for the back key, in the order play
// reaches them.
enum class At { kHome, kPlaying, kExitQuestion, kReviveOffer, kResult };

// A screen under the back key on a game fixture: the key, then two seconds
// for what it starts; the way back to the hub builds the stand-in.
template <typename Fixture>
class BackKeyOn : public BackKeyScreen, public Run<Fixture> {
public:
    void back() override {
        this->backKey();
        this->stepSeconds(2.f);
    }
    void pressBack() override { this->backKey(); }
    void frames(int n) override { this->stepFrames(n); }
    void tapAt(const engine::Vec2& point) override { this->tap(point); }

protected:
    // Where a Challenge's screen leaves the player, by the popup it shows
    // (0: none) and whether its play runs: `name` while it does.
    static std::string challengeWhere(int popUpType, bool playing, const std::string& name) {
        switch (popUpType) {
        case 0: return playing ? name : "elsewhere";
        case 6: return "exit question";
        case 15: return "revive offer";
        case 16: return "result";
        default: return "elsewhere";
        }
    }

private:
    HubStandIn m_hub;
};

}  // namespace every_game
