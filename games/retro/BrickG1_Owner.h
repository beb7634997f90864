#pragma once
// What the falling-blocks board and piece manager need of the screen that
// owns them: the node they draw into, the number displays, the stop switch
// and the way out once the game-over curtain has run.

namespace engine {
class Node;
}
class Brick_DigitValues;
class Brick_LedTileManager1;
class BrickG1_ShapeManager;

class BrickG1_Owner {
public:
    virtual ~BrickG1_Owner() = default;
    virtual engine::Node* ownerNode() = 0;
    virtual Brick_LedTileManager1* getTileManager() = 0;
    virtual BrickG1_ShapeManager* getG1_ShapeManager() = 0;
    virtual Brick_DigitValues* getScore() = 0;
    virtual Brick_DigitValues* getHighScore() = 0;
    virtual Brick_DigitValues* getLebel() = 0;
    virtual Brick_DigitValues* getSpeed() = 0;
    virtual void doSetStop(bool stop) = 0;
    virtual bool doGetStop() const = 0;
    // The curtain has run: the screen hands over to the console menu.
    virtual void OnGameOver() = 0;
};
