/*
 * Runs one player's turn: play shows the dice and rollDice either rolls after a delay, for the
 * computer, or waits for a touch. A person's roll goes on to highLightCoins, which ends the turn,
 * moves a coin at once or lights up the coins to choose from. The computer's roll reports straight
 * through m_onTurnDone, and a finished move reports through the same callback, so its listener
 * drives what comes next. doneForTurn then clears the state of the turn.
 */
#include "games/ludo/NLD_Player.h"

#include "engine/actions/Actions.h"
#include "games/ludo/NLD_Sound.h"
#include "engine/base/Random.h"

namespace ludo {

namespace {
// Marks the computer's wait before a roll, so that it can be stopped without touching other
// actions on this node.
constexpr int kRollDelayTag = 0x10E1;
}  // namespace

// The fields are set before init, which reads the type, the dice and the coins. The coins and the
// dice are retained before it too, so that the releases in the destructor balance even when init
// fails and the player is deleted. A null dice makes create return null.
NLD_Player* NLD_Player::create(int playerIndex, BoardZone zone, PlayerType type,
                               const std::vector<NLD_PlayerCoin*>& coins, NLD_Dice* dice,
                               AiType aiType, int gameType) {
    auto* p = new NLD_Player();
    p->m_playerIndex = playerIndex;
    p->m_zone = zone;
    p->m_type = type;
    p->m_aiType = aiType;
    p->m_gameType = gameType;
    p->m_coins = coins;
    p->m_dice = dice;
    for (auto* c : coins) {
        c->retain();
    }
    if (dice) {
        dice->retain();
    }
    if (p->init()) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

NLD_Player::~NLD_Player() {
    for (auto* c : m_coins) {
        c->release();
    }
    if (m_dice) {
        m_dice->release();
    }
}

bool NLD_Player::init() {
    if (!Node::init() || !m_dice) {
        return false;
    }
    if (isComputer()) {
        m_dice->setTouchEnable(false);
        for (auto* c : m_coins) {
            c->setTouchEnable(false);
        }
    } else {
        m_dice->setTouchedCallback([this]() { playerTouchedDice(); });
        for (auto* c : m_coins) {
            c->setTouchedCallback([this](NLD_PlayerCoin* coin) { playerTouchedCoin(coin); });
        }
    }
    return true;
}

void NLD_Player::turnDone() {
    if (m_onTurnDone) {
        m_onTurnDone();
    }
}

void NLD_Player::play() {
    m_dice->show(nullptr);
    rollDice();
}

void NLD_Player::rollDice() {
    if (isComputer()) {
        const bool match = m_gameType == kGameTypeMatch;
        // In a match the wait is drawn between 1 and 3 seconds, so a draw of 0.25 waits 1.5; in
        // other games it is a flat second.
        const float wait = match ? 1.f + 2.f * engine::Random::randomReal(0.f, 1.f) : 1.f;
        if (match) {
            m_dice->highLight(true);
        }
        stopAllActionsByTag(kRollDelayTag);
        auto* seq = engine::Sequence::create(
            engine::DelayTime::create(wait), engine::CallFunc::create([this]() {
                // Set before the roll so that it is true when turnDone reports the result;
                // moveCoin clears it, which tells a report after a roll from one after a move.
                m_rolled = true;
                m_dice->roll([this]() { turnDone(); });
            }), nullptr);
        seq->setTag(kRollDelayTag);
        runAction(seq);
        return;
    }
    for (auto* c : m_coins) {
        c->highLight(false);
    }
    m_dice->highLight(true);
}

void NLD_Player::playerTouchedDice() {
    m_dice->highLight(false);
    m_dice->roll([this]() { highLightCoins(); });
}

// Sixes are counted before any coin is looked at, so a third six in a row ends the turn unplayed:
// 6, 6, 6 counts 1, 2, 3 and stops, while the move for 6, 6, 4 sets the count back to 0.
void NLD_Player::highLightCoins() {
    const int n = getDiceValue();
    if (n == 6) {
        ++m_sixesCount;
        if (m_sixesCount >= 3) {
            turnDone();
            return;
        }
    }
    auto coins = getCoinsCanMove(n);
    if (coins.empty()) {
        turnDone();
        return;
    }
    // With one coin, or several on the same square, the choice makes no difference, so the move
    // starts without a touch. The empty case has to be dealt with above, since front() needs an
    // element.
    if (coins.size() == 1 || isAllCoinsOnSameIndex(coins)) {
        moveCoin(coins.front(), m_onTurnDone);
        return;
    }
    for (auto* c : coins) {
        c->highLight(true);
    }
}

void NLD_Player::playerTouchedCoin(NLD_PlayerCoin* coin) {
    for (auto* c : m_coins) {
        c->highLight(false);
    }
    moveCoin(coin, m_onTurnDone);
}

// Expects a coin that can move by the rolled value, as that is not checked here. The listener of
// m_onBeforeMove is called while the coin still has its old index, after its place and label have
// been reset to those of a coin standing alone.
void NLD_Player::moveCoin(NLD_PlayerCoin* coin, std::function<void()> done) {
    m_rolled = false;
    m_lastMovedCoin = coin;
    coin->setCoinPositionAtPlace(CENTER);
    coin->setLabelCount(1);
    if (m_onBeforeMove) {
        m_onBeforeMove(coin);
    }
    const int n = getDiceValue();
    // Worked out before moveForward, while the index is still the starting one: a coin 3 short of
    // kFinish is counted on a roll of 3, before it has arrived.
    if (coin->getIndex() + n == kFinish) {
        ++m_finishedCount;
    }
    if (n != 6) {
        m_sixesCount = 0;
        coin->moveForward(n, done);
    } else if (coin->getIndex() == kYard) {
        // Leaving the yard uses up the whole six for a single step; a coin already out moves all
        // 6.
        --m_yardCount;
        coin->moveForward(1, done);
    } else {
        coin->moveForward(6, done);
    }
}

// Meant for a coin that is out of the yard, since the yard count goes up whatever its index. The
// coin walks back as many steps as its index, so one at 12 goes back 12, and the count is already
// raised when `done` runs.
void NLD_Player::putCoinBackInHome(NLD_PlayerCoin* coin, std::function<void()> done) {
    coin->setLabelCount(1);
    ++m_yardCount;
    playEffect("Sound/down_level.mp3");
    coin->moveBackward(coin->getIndex(), done);
}

// Has to run when the turn passes on, as turnDone only notifies and resets nothing. Otherwise the
// sixes of this turn would count towards the player's next one.
void NLD_Player::doneForTurn() {
    if (m_gameType == kGameTypeMatch) {
        m_dice->highLight(false);
        if (!isComputer()) {
            for (auto* c : m_coins) {
                c->highLight(false);
            }
        }
    }
    // A roll or a roll delay still running belongs to the turn that ended.
    stopAllActionsByTag(kRollDelayTag);
    m_dice->cancelRoll();
    m_dice->highLight(false);
    if (!isComputer()) {
        for (auto* c : m_coins) {
            c->highLight(false);
        }
    }
    m_rolled = false;
    m_dice->hide();
    m_sixesCount = 0;
    m_lastMovedCoin = nullptr;
}

// Shows the next cross and returns the new count, which stops at 3: starting from 0, four calls
// return 1, 2, 3 and 3, the last without drawing anything.
int NLD_Player::increaseCrossCount() {
    if (m_crossCount <= 2) {
        m_dice->showCross(m_crossCount);
        ++m_crossCount;
    }
    return m_crossCount;
}

std::vector<NLD_PlayerCoin*> NLD_Player::getCoinsCanMove(int n) const {
    std::vector<NLD_PlayerCoin*> out;
    for (auto* c : m_coins) {
        if (c->canMove(n)) out.push_back(c);
    }
    return out;
}

std::vector<NLD_PlayerCoin*> NLD_Player::getCoinsOnBoard() const {
    std::vector<NLD_PlayerCoin*> out;
    for (auto* c : m_coins) {
        if (c->isOnBoard()) out.push_back(c);
    }
    return out;
}

// Home means the yard here, so coins that have reached kFinish are included.
std::vector<NLD_PlayerCoin*> NLD_Player::getCoinsNotInHome() const {
    std::vector<NLD_PlayerCoin*> out;
    for (auto* c : m_coins) {
        if (c->getIndex() != kYard) out.push_back(c);
    }
    return out;
}

std::vector<NLD_PlayerCoin*> NLD_Player::getCoinsNotInSafeZone() const {
    std::vector<NLD_PlayerCoin*> out;
    for (auto* c : m_coins) {
        if (!c->isInSafeZone()) out.push_back(c);
    }
    return out;
}

// Coins in the yard never count as sharing a square, so with several of them able to leave on a
// six the player still picks one.
bool NLD_Player::isAllCoinsOnSameIndex(const std::vector<NLD_PlayerCoin*>& coins) {
    if (coins.empty() || coins.front()->getIndex() == kYard) {
        return false;
    }
    for (auto* c : coins) {
        if (c->getIndex() != coins.front()->getIndex()) return false;
    }
    return true;
}

}  // namespace ludo
