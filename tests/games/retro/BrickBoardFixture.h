/*
 * Runs the falling-blocks board and piece without the game screen, by standing in as the owner
 * they call back. The fixture builds that owner on a layer with make(), which has to come before
 * the board, piece and fall helpers, since these go through the owner. Tests then light squares,
 * spawn a chosen piece and step frames, and read the result from the board, the game-over count or
 * the audio log.
 */
#pragma once
// A small owner for the falling-blocks board and piece: the four displays,
// the board and the piece manager on a layer of the running scene, stepped
// a frame at a time in the game screen's order (piece, then board).

#include <memory>

#include "engine/2d/SpriteBatchNode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Layer.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/BrickG1_Owner.h"
#include "games/retro/BrickG1_ShapeManager.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/Brick_LedTileManager1.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

class BrickTestOwner : public BrickG1_Owner {
public:
    // The displays come first and the board before the pieces, because the last two receive this
    // owner and can ask it for what is already built. The node keeps the digits batch as its
    // child; m_digits only borrows it.
    explicit BrickTestOwner(engine::Node* node) : m_node(node) {
        m_digits = engine::SpriteBatchNode::create("Numbers2.png");
        node->addChild(m_digits, 3);
        m_score = std::make_unique<Brick_DigitValues>(m_digits, engine::Vec2(500, 1232), 6);
        m_high = std::make_unique<Brick_DigitValues>(m_digits, engine::Vec2(501, 1164), 6);
        m_level = std::make_unique<Brick_DigitValues>(m_digits, engine::Vec2(499, 931), 6);
        m_speed = std::make_unique<Brick_DigitValues>(m_digits, engine::Vec2(499, 856), 6);
        m_board = std::make_unique<Brick_LedTileManager1>(this);
        m_pieces = std::make_unique<BrickG1_ShapeManager>(this);
    }
    // The pieces go first, while the board and displays can still be reached through the owner.
    ~BrickTestOwner() override {
        m_pieces.reset();
        m_board.reset();
    }

    engine::Node* ownerNode() override { return m_node; }
    Brick_LedTileManager1* getTileManager() override { return m_board.get(); }
    BrickG1_ShapeManager* getG1_ShapeManager() override { return m_pieces.get(); }
    Brick_DigitValues* getScore() override { return m_score.get(); }
    Brick_DigitValues* getHighScore() override { return m_high.get(); }
    Brick_DigitValues* getLebel() override { return m_level.get(); }
    Brick_DigitValues* getSpeed() override { return m_speed.get(); }
    // Only sets a flag. The piece manager is destroyed at the next frame(), not inside the call
    // that asks for the stop.
    void doSetStop(bool stop) override { m_stopped = stop; }
    bool doGetStop() const override { return m_stopped; }
    void OnGameOver() override { ++gameOvers; }

    // The first stopped frame drops the pieces for good, and getG1_ShapeManager() gives null from
    // then on; the board still gets its frames. A new game needs a new owner.
    void frame(float dt) {
        if (m_stopped)
            m_pieces.reset();
        else
            m_pieces->onUpdateFrame(dt);
        m_board->onUpdateFrame(dt);
    }

    // A count, not a flag, so a test can tell one game over from a repeated one.
    int gameOvers = 0;

private:
    engine::Node* m_node;
    engine::SpriteBatchNode* m_digits = nullptr;
    std::unique_ptr<Brick_DigitValues> m_score, m_high, m_level, m_speed;
    std::unique_ptr<Brick_LedTileManager1> m_board;
    std::unique_ptr<BrickG1_ShapeManager> m_pieces;
    bool m_stopped = false;
};

class BrickBoardTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
        engine::UserDefault::getInstance()->setIntegerForKey("Level", 1);
        engine::UserDefault::getInstance()->setIntegerForKey("Speed", 1);
    }
    void TearDown() override {
        // The owner borrows nodes of the scene, so it has to go before the engine is torn down.
        owner.reset();
        EngineTest::TearDown();
    }
    // Builds the owner; a test sets "Level" and "Speed" before.
    BrickTestOwner& make() {
        engine::Scene* scene = runScene();
        layer = engine::Layer::create();
        scene->addChild(layer);
        owner = std::make_unique<BrickTestOwner>(layer);
        return *owner;
    }
    Brick_LedTileManager1& board() { return *owner->getTileManager(); }
    BrickG1_ShapeManager& pieces() { return *owner->getG1_ShapeManager(); }
    // Puts a piece of this kind in play at its spawn squares.
    void spawn(int kind) {
        // The kind must be set first, as doCreateShape() takes no argument to choose it.
        pieces().setNextKind(kind);
        pieces().doCreateShape();
    }
    void light(int c, int r) { board().setTileOn(true, engine::Vec2(float(c), float(r))); }
    // Lights columns 0 to 9. The default -1 matches no column and fills the row; lightRow(0, 4)
    // lights nine squares and leaves a gap at column 4.
    void lightRow(int r, int except = -1) {
        for (int c = 0; c < 10; ++c)
            if (c != except) light(c, r);
    }
    // One fall step of the piece (and the board's frame after it).
    void fall() { owner->frame(pieces().getFallInterval()); }
    int played(const std::string& file) const {
        int n = 0;
        // Adds 1 for each playEffect entry with exactly this file name; a test after one sound
        // compares the counts before and after it.
        for (const auto& e : engine::AudioEngine::getInstance()->getLog())
            n += e.call == "playEffect" && e.file == file;
        return n;
    }

    engine::test::TestBridge* bridge = nullptr;
    engine::Layer* layer = nullptr;
    // Null until make() is called.
    std::unique_ptr<BrickTestOwner> owner;
};
