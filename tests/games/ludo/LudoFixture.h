#pragma once
// A ludo board without pictures: seats, coins and dice on a running scene,
// coins placed by local index, rolls given by value.

#include <string>
#include <vector>

#include "games/ludo/NLD_GameManager.h"
#include "tests/support/EngineTest.h"

namespace ludo {
namespace test {

struct SeatSpec {
    BoardZone zone;
    PlayerType type;
    std::vector<int> coins = {-1, -1, -1, -1};
};

class LudoTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_scene = runScene();
    }

    // Builds the seats with their coins placed, then the referee, and
    // starts the game.
    NLD_GameManager* start(int gameType, const std::vector<SeatSpec>& specs) {
        std::vector<NLD_Player*> seats;
        for (size_t i = 0; i < specs.size(); ++i) {
            const SeatSpec& s = specs[i];
            auto* layer = engine::Node::create();
            m_scene->addChild(layer);
            std::vector<NLD_PlayerCoin*> coins;
            int yard = 0, finished = 0;
            for (int idx : s.coins) {
                auto* c = NLD_PlayerCoin::create(static_cast<int>(i), s.zone);
                c->setPosition(engine::Vec2(-200.f, 200.f));
                c->setIndex(idx);
                if (idx >= 0) {
                    const auto& p = NLD_PlayerCoin::pathPositions()[static_cast<size_t>(idx)];
                    c->engine::Node::setPosition(p.x, p.y);
                }
                yard += idx == kYard;
                finished += idx == kFinish;
                layer->addChild(c);
                coins.push_back(c);
            }
            auto* dice = NLD_Dice::create();
            layer->addChild(dice);
            auto* seat = NLD_Player::create(static_cast<int>(i), s.zone, s.type, coins, dice,
                                            s.type == COMPUTER ? AI_RANKED : AI_NONE, gameType);
            seat->m_yardCount = yard;
            seat->m_finishedCount = finished;
            m_scene->addChild(seat);
            seats.push_back(seat);
        }
        m_gm = NLD_GameManager::create(
            gameType, seats, [this](int w) { m_winners.push_back(w); },
            [this](BoardZone z) { m_turnStarts.push_back(z); }, [this]() { ++m_moveStarts; });
        m_scene->addChild(m_gm);
        m_gm->startGame();
        return m_gm;
    }

    NLD_Player* seat(int i) const { return m_gm->getSeats()[static_cast<size_t>(i)]; }
    NLD_PlayerCoin* coin(int s, int c) const { return seat(s)->getCoins()[static_cast<size_t>(c)]; }

    // The human seat's roll comes out as n (what the dice's roll delivers).
    void humanRolls(int s, int n) {
        NLD_Player* p = seat(s);
        ASSERT_FALSE(p->isComputer());
        p->getDice()->highLight(false);
        p->getDice()->setFaceValue(n);
        p->highLightCoins();
    }

    // The computer seat's roll comes out as n, in place of its own.
    void computerRolls(int s, int n) {
        NLD_Player* p = seat(s);
        ASSERT_TRUE(p->isComputer());
        p->stopAllActions();
        p->getDice()->cancelRoll();
        p->m_rolled = true;
        p->getDice()->setFaceValue(n);
        m_gm->setNextPlayerTurn();
    }

    // Enough frames for a walk of `steps` squares to end.
    void walk(int steps) { stepSeconds(0.2f * static_cast<float>(steps) + 0.1f); }

    std::vector<int> indices(int s) const {
        std::vector<int> out;
        for (auto* c : seat(s)->getCoins()) out.push_back(c->getIndex());
        return out;
    }

    int glowing(int s) const {
        int n = 0;
        for (auto* c : seat(s)->getCoins()) n += c->isHighlighted();
        return n;
    }

    engine::Scene* m_scene = nullptr;
    NLD_GameManager* m_gm = nullptr;
    std::vector<int> m_winners;
    std::vector<BoardZone> m_turnStarts;
    int m_moveStarts = 0;
};

}  // namespace test
}  // namespace ludo
