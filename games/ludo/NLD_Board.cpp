/*
 * Draws the board from one arm design, turned by 90 degrees times the zone number, and gives each
 * seat a coin layer turned by the same angle. Coins can therefore be placed in the unturned arm's
 * coordinates and still land on their own colour's arm. Dice holders are not turned: they sit
 * directly on the board at a fixed place for each zone. create runs init, which also sets the
 * coins' path positions, before coins can be added through the board.
 */
#include "games/ludo/NLD_Board.h"

#include "engine/2d/Sprite.h"

namespace ludo {

using engine::Color3B;
using engine::Vec2;

namespace {
const Color3B kStarCell(141, 115, 111);
}  // namespace

Color3B boardColour(BoardZone zone) {
    switch (zone) {
    case RED: return Color3B(224, 11, 38);
    case GREEN: return Color3B(33, 154, 65);
    case YELLOW: return Color3B(253, 213, 54);
    case BLUE: return Color3B(14, 48, 128);
    }
    // Reached just for a value outside the four zones, which gets plain white.
    return Color3B(255, 255, 255);
}

Color3B blinkColour(BoardZone zone) {
    switch (zone) {
    case RED: return Color3B(255, 150, 150);
    case GREEN: return Color3B(150, 255, 150);
    case YELLOW: return Color3B(255, 230, 150);
    case BLUE: return Color3B(150, 150, 255);
    }
    return Color3B(255, 255, 255);
}

Vec2 diceHolderPosition(BoardZone zone) {
    switch (zone) {
    case RED: return Vec2(-275.f, 460.f);
    case GREEN: return Vec2(275.f, 460.f);
    case YELLOW: return Vec2(275.f, -430.f);
    case BLUE: return Vec2(-275.f, -430.f);
    }
    return Vec2(0.f, 0.f);
}

const std::vector<Vec2>& yardSpots() {
    // Each spot is the yard centre (-225, 225) moved by 70 to the right, up, left or down, for
    // example -225 + 70 = -155. The circles in createPathUnit use the same centre and offsets, so
    // change both together.
    static const std::vector<Vec2> spots = {Vec2(-155.f, 225.f), Vec2(-225.f, 295.f), Vec2(-295.f, 225.f),
                                            Vec2(-225.f, 155.f)};
    return spots;
}

NLD_Board* NLD_Board::create() {
    auto* board = new NLD_Board();
    if (board->init()) {
        board->autorelease();
        return board;
    }
    // A board that failed init was not yet handed to autorelease, so it is deleted directly.
    delete board;
    return nullptr;
}

bool NLD_Board::init() {
    if (!Node::init()) {
        return false;
    }
    setName("LudoBoard");
    auto* centre = engine::Sprite::create("HomeGrid.png");
    centre->setPosition(Vec2(0.f, 0.f));
    addChild(centre);
    for (int zone = RED; zone <= BLUE; ++zone) {
        engine::Node* arm = createPathUnit(boardColour(static_cast<BoardZone>(zone)));
        // The angle comes from the zone's number, while diceHolderPosition names its places
        // outright; renumbering the zones would part the arms from their dice.
        arm->setRotation(90.f * static_cast<float>(zone));
        addChild(arm);
    }
    NLD_PlayerCoin::setPathPositions();
    return true;
}

engine::Node* NLD_Board::createPathUnit(const Color3B& colour) {
    auto* arm = engine::Node::create();
    arm->setName("LudoArm");
    for (int i = 0; i <= 5; ++i) {
        for (int j = 0; j <= 2; ++j) {
            auto* cell = engine::Sprite::create("particle.png");
            cell->setScale(0.75f);
            // Six columns run outwards from x -100 to -350, and three rows go down from y 50 to
            // -50.
            cell->setPosition(Vec2(-100.f - 50.f * static_cast<float>(i), 50.f - 50.f * static_cast<float>(j)));
            // The coloured start cell lies at (-300, 50). The lane is the middle row from x -100
            // to -300, so the outermost middle cell at -350 keeps its plain colour.
            const bool start = i == 4 && j == 0;
            const bool lane = j == 1 && i <= 4;
            if (start || lane) {
                cell->setColor(colour);
            } else if (i == 3 && j == 2) {
                cell->setColor(kStarCell);
                // The star marks the safe square for the eye as well.
                auto* star = engine::Sprite::create("LudoStar.png");
                // The star is a child of the cell, so it is placed in the cell's own unscaled
                // coordinates and shrinks with its 0.75 scale.
                star->setPosition(Vec2(cell->getContentSize().width / 2.f, cell->getContentSize().height / 2.f));
                cell->addChild(star);
            }
            arm->addChild(cell);
        }
    }
    auto* yard = engine::Sprite::create("particle_big.png");
    yard->setPosition(Vec2(-225.f, 225.f));
    yard->setScale(0.78f);
    yard->setColor(colour);
    arm->addChild(yard);
    auto* circles = engine::Node::create();
    circles->setPosition(Vec2(-225.f, 225.f));
    for (const Vec2& at : {Vec2(70.f, 0.f), Vec2(0.f, 70.f), Vec2(-70.f, 0.f), Vec2(0.f, -70.f)}) {
        auto* circle = engine::Sprite::create("YardCircle.png");
        circle->setPosition(at);
        circles->addChild(circle);
    }
    arm->addChild(circles);
    return arm;
}

// The returned coins follow the order of yardSpots and are children of the layer; the vector is
// just a list of them.
std::vector<NLD_PlayerCoin*> NLD_Board::addPlayerCoins(int playerIndex, BoardZone zone) {
    auto* layer = engine::Node::create();
    layer->setName("LudoCoinLayer");
    layer->setRotation(90.f * static_cast<float>(zone));
    std::vector<NLD_PlayerCoin*> coins;
    for (const Vec2& spot : yardSpots()) {
        NLD_PlayerCoin* coin = NLD_PlayerCoin::create(playerIndex, zone);
        coin->setPosition(spot);
        layer->addChild(coin);
        coins.push_back(coin);
    }
    // Coins draw above the arms, and where two layers overlap, the higher zone number is on top.
    addChild(layer, static_cast<int>(zone) + 1);
    return coins;
}

NLD_Dice* NLD_Board::addPlayerDice(BoardZone zone, const std::string& name, bool crossesRight) {
    NLD_Dice* dice = NLD_Dice::create(boardColour(zone), blinkColour(zone), name, crossesRight);
    dice->setPosition(diceHolderPosition(zone));
    // Added to the board and not to the turned coin layer, so that the name and the face stay
    // upright.
    addChild(dice);
    return dice;
}

}  // namespace ludo
