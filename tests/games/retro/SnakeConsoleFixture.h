#pragma once
// The snake console's game screen as a player has it: the scene running,
// the arrow keys pressing the direction pad, frames stepped one at a time,
// and what the LED field shows read back square by square.

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventKeyboard.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/G4_EnemyManager.h"
#include "games/retro/G4_Scene.h"
#include "games/retro/G4_SnakeManager.h"
#include "games/retro/LedTileManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

class SnakeConsoleTest : public engine::test::EngineTest {
protected:
    using Key = engine::EventKeyboard::KeyCode;

    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
        me_fScaleY = 1.f;
        me_Language = "ENGLISH";
        LanguageTranslator::getInstance()->LoadTranslationFile();
        store()->setIntegerForKey("SNAKES_START_LEVELNUM", 1);
        store()->setBoolForKey("RETROSNAKEVERYFIRSTTUT", true);
    }
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    // The game as the menu starts it at this level and speed.
    void open(int level = 1, int speed = 15) {
        store()->setIntegerForKey("Level", level);
        store()->setIntegerForKey("Speed", speed);
        scene = G4_Scene::create();
        runScene(scene);
    }
    G4_Layer& game() { return *scene->gameLayer(); }
    G4_SnakeManager& snake() { return *game().doGetG4_SnakeManager(); }
    LedTileManager& field() { return *game().getTileManager(); }
    bool lit(int c, int r) {
        const LedTile* led = field().getTileAtIndex(engine::Vec2(float(c), float(r)));
        return led && led->isOn();
    }
    engine::Vec2 head() { return snake().getSnakeHead()->square(); }
    // The square of the food the player sees blinking.
    engine::Vec2 food() {
        const engine::Vec2 p = snake().doGetG4_SnakeBonus()->doGetPosition();
        return engine::Vec2((p.x - 183.f) / 30.f, (p.y - 685.f) / 30.f);
    }
    bool onGame() { return director()->getRunningScene() == scene; }
    int played(const std::string& file) const {
        int n = 0;
        for (const auto& e : engine::AudioEngine::getInstance()->getLog())
            n += e.call == "playEffect" && e.file == file;
        return n;
    }

    // Steps frames until the head moves (at most `limit` frames).
    bool stepUntilMoved(int limit = 30) {
        const engine::Vec2 from = head();
        for (int i = 0; i < limit; ++i) {
            stepFrames(1);
            if (!onGame() || head() != from) return true;
        }
        return false;
    }

    // Steers by the arrow keys toward the food, around lit squares, until
    // the score rises by 10; false when the snake lost a life or got stuck.
    bool eatOneFood() {
        const int score = snake().score();
        const int lost = snake().getSnakeHead()->livesLost();
        for (int step = 0; step < 200; ++step) {
            steerTowards(food());
            if (!stepUntilMoved()) return false;
            if (snake().score() > score) return true;
            if (snake().getSnakeHead()->livesLost() != lost) {
                ADD_FAILURE() << "life lost at " << head().x << "," << head().y << " food " << food().x << "," << food().y;
                return false;
            }
        }
        ADD_FAILURE() << "no food reached: head " << head().x << "," << head().y << " food " << food().x << "," << food().y;
        return false;
    }

    // One key press that turns toward the target over the wrapped field,
    // never into a lit square when another way is free.
    void steerTowards(const engine::Vec2& target) {
        const engine::Vec2 h = head();
        const engine::Vec2 d = snake().getSnakeHead()->appliedDirection();
        struct Way {
            Key key;
            int dx, dy;
        };
        const Way ways[] = {{Key::KEY_UP_ARROW, 0, 1},
                            {Key::KEY_DOWN_ARROW, 0, -1},
                            {Key::KEY_LEFT_ARROW, -1, 0},
                            {Key::KEY_RIGHT_ARROW, 1, 0}};
        auto wrapped = [](int v, int n) { return ((v % n) + n) % n; };
        // Squares to the food over unlit squares, the field wrapping round.
        int far[20][10];
        for (auto& row : far)
            for (int& v : row) v = 1 << 20;
        std::deque<std::pair<int, int>> open{{int(target.x), int(target.y)}};
        far[int(target.y)][int(target.x)] = 0;
        while (!open.empty()) {
            const auto [c, r] = open.front();
            open.pop_front();
            for (const Way& w : ways) {
                const int nc = wrapped(c + w.dx, 10), nr = wrapped(r + w.dy, 20);
                if (far[nr][nc] <= far[r][c] + 1 || lit(nc, nr)) continue;
                far[nr][nc] = far[r][c] + 1;
                open.emplace_back(nc, nr);
            }
        }
        auto distance = [&](int c, int r) { return far[r][c]; };
        // Room left from a square: a way into a pocket shorter than the
        // snake is a trap.
        const int length = int(snake().squares().size());
        auto room = [&](int c0, int r0) {
            bool seen[20][10] = {};
            std::deque<std::pair<int, int>> q{{c0, r0}};
            seen[r0][c0] = true;
            int n = 0;
            while (!q.empty() && n <= length) {
                const auto [c, r] = q.front();
                q.pop_front();
                ++n;
                for (const Way& w : ways) {
                    const int nc = wrapped(c + w.dx, 10), nr = wrapped(r + w.dy, 20);
                    if (seen[nr][nc] || lit(nc, nr)) continue;
                    seen[nr][nc] = true;
                    q.emplace_back(nc, nr);
                }
            }
            return n;
        };
        const Way* best = nullptr;
        int bestScore = 1 << 30;
        for (const Way& w : ways) {
            if (w.dx == -int(d.x) && w.dy == -int(d.y)) continue;  // no reversing
            const int c = wrapped(int(h.x) + w.dx, 10), r = wrapped(int(h.y) + w.dy, 20);
            const int score = distance(c, r) + (lit(c, r) ? 1 << 22 : 0) + (room(c, r) <= length ? 1 << 21 : 0) +
                              (w.dx == int(d.x) && w.dy == int(d.y) ? 0 : 1);
            if (score < bestScore) {
                bestScore = score;
                best = &w;
            }
        }
        if (best && !(best->dx == int(d.x) && best->dy == int(d.y))) keyPress(best->key);
    }

    engine::test::TestBridge* bridge = nullptr;
    G4_Scene* scene = nullptr;
};
