/*
 * Referees a ludo game through one decision, setNextPlayerTurn(), which runs when a seat reports
 * through m_onTurnDone, when a computer's move ends and after a timeout. It asks a chain of
 * questions, several of which act while they answer: they move a computer's coin, send a hit coin
 * home, roll again or end the game. The rest picks a computer's coin and spreads coins that share
 * a square, working from the current seat's m_lastMovedCoin. m_stopped holds decisions back,
 * m_decisionPending keeps one for resumeGame(), and m_over marks the end.
 */
#include "games/ludo/NLD_GameManager.h"

#include <algorithm>
#include <cstdlib>

#include "backend/PlayerController.h"
#include "engine/actions/Actions.h"
#include "games/ludo/NLD_Sound.h"
#include "engine/base/Random.h"

namespace ludo {

namespace {

// Marks the delayed computer move, so that a passing turn or the end of the game can cancel it.
constexpr int kComputerMoveTag = 0x10F1;

// Plain functions, because otherSeatsCoins() takes a function pointer as its filter.
bool isUnsafe(const NLD_PlayerCoin* c) { return !c->isInSafeZone(); }
bool isOnTrack(const NLD_PlayerCoin* c) { return c->isOnBoard(); }

}  // namespace

// At least one seat is needed, as turns advance modulo the number of seats. The seats are stored
// and retained before init(), which reads them; if it fails, the destructor releases them again,
// so the counts balance.
NLD_GameManager* NLD_GameManager::create(int gameType, const std::vector<NLD_Player*>& seats,
                                         std::function<void(int)> onGameFinished,
                                         std::function<void(BoardZone)> onTurnStarted,
                                         std::function<void()> onMoveStarted) {
    auto* m = new NLD_GameManager();
    m->m_gameType = gameType;
    m->m_seats = seats;
    m->m_onGameFinished = std::move(onGameFinished);
    m->m_onTurnStarted = std::move(onTurnStarted);
    m->m_onMoveStarted = std::move(onMoveStarted);
    for (auto* s : seats) {
        s->retain();
    }
    if (!seats.empty() && m->init()) {
        m->autorelease();
        return m;
    }
    delete m;
    return nullptr;
}

NLD_GameManager::~NLD_GameManager() {
    for (auto* s : m_seats) {
        // The seats may outlive the referee; they must not call back into it.
        s->m_onTurnDone = nullptr;
        s->m_onBeforeMove = nullptr;
        s->release();
    }
}

bool NLD_GameManager::init() {
    if (!Node::init()) {
        return false;
    }
    // Zero for every seat of a new game; a game set up mid-way (a test, a
    // replay) starts from what its seats already hold.
    m_recordedFinished.clear();
    // One entry per seat in the order of m_seats, as isCoinReachedDestination() looks it up by
    // m_current.
    for (auto* s : m_seats) {
        m_recordedFinished.push_back(s->m_finishedCount);
    }
    return true;
}

// The callbacks are set before play(), since the seats report back through them. They capture this
// without owning it.
void NLD_GameManager::startGame() {
    for (auto* s : m_seats) {
        s->m_onTurnDone = [this]() { setNextPlayerTurn(); };
        // The coin passed in is ignored; resetCoinOverlapping() reads the current seat's
        // m_lastMovedCoin instead.
        s->m_onBeforeMove = [this](NLD_PlayerCoin*) { resetCoinOverlapping(); };
    }
    m_current = 0;
    currentPlayer()->play();
}

void NLD_GameManager::setNextPlayerTurn() {
    // While stopped, the decision is only noted. Several calls during a pause leave a single one
    // pending, and after the end nothing is noted.
    if (m_stopped) {
        if (!m_over) {
            m_decisionPending = true;
        }
        return;
    }
    bool pass = m_timeout;
    if (!pass) {
        if (isAiPlayerJustRolledDice() || isCoinReachedDestination()) {
            pass = false;
        } else {
            // Evaluation stops at the first answer that settles it. Three sixes pass the turn
            // before a hit is looked for, and a hit skips isPlayedSix(), so a six that also hits a
            // coin brings one extra roll, not two.
            pass = isPlayedThreeSixes() || !canMoveAnyCoin() || (!isAnyCollision() && !isPlayedSix());
        }
    }
    // isCoinReachedDestination() may just have ended the game, and no seat may be started or
    // announced after that.
    if (m_over) {
        return;
    }
    if (pass) {
        // The timeout is used up here; left set, it would pass the next seat's turn as well.
        m_timeout = false;
        // A computer move still waiting belongs to the turn that ends.
        stopAllActionsByTag(kComputerMoveTag);
        currentPlayer()->doneForTurn();
        m_current = (m_current + 1) % static_cast<int>(m_seats.size());
        currentPlayer()->play();
        if (!currentPlayer()->isComputer()) {
            updateLocalZOrderForPlayerCoins();
        }
    }
    NLD_Player* p = currentPlayer();
    // A computer with m_rolled set is still dealing with its throw, so no turn start is reported.
    // Otherwise the callback runs, also when the same seat keeps the turn.
    if (p->isComputer() && p->m_rolled) {
        return;
    }
    if (m_onTurnStarted) {
        m_onTurnStarted(p->getZone());
    }
}

void NLD_GameManager::playAgain() {
    currentPlayer()->rollDice();
}

// m_stopped and the pending mark are cleared before deciding; with m_stopped still set,
// setNextPlayerTurn() would just note the decision again.
void NLD_GameManager::resumeGame() {
    m_stopped = false;
    if (m_over) {
        return;
    }
    if (m_decisionPending) {
        m_decisionPending = false;
        setNextPlayerTurn();
    }
}

// Closes the game without naming a winner; finishGame() does that first. Both flags are set so
// that late callbacks find the game closed, and a computer move still waiting is cancelled.
void NLD_GameManager::gameOver() {
    m_stopped = true;
    m_over = true;
    m_decisionPending = false;
    stopAllActionsByTag(kComputerMoveTag);
    for (auto* s : m_seats) {
        s->doneForTurn();
    }
}

// The callback runs before gameOver(), so m_over is still false while it does.
void NLD_GameManager::finishGame(int winnerIndex, bool humanWon) {
    if (m_onGameFinished) {
        m_onGameFinished(winnerIndex);
    }
    gameOver();
    if (auto* pc = PlayerController::sharedController()) {
        pc->sendGameEndCounter(humanWon);
    }
}

// Each timeout costs the seat a cross. The first two just pass the turn; the third ends the game
// with the next seat as winner, so with two seats the third cross of seat 0 lets seat 1 win.
void NLD_GameManager::timeoutForPlayer() {
    if (m_over) {
        return;
    }
    // Makes setNextPlayerTurn() pass without asking its other questions. If the game is stopped,
    // the flag stays set and takes effect on resumeGame().
    m_timeout = true;
    const int crosses = currentPlayer()->increaseCrossCount();
    if (crosses < 3) {
        setNextPlayerTurn();
        return;
    }
    m_current = (m_current + 1) % static_cast<int>(m_seats.size());
    finishGame(currentPlayer()->getPlayerIndex(), false);
}

// Answers true when a computer's move was started or scheduled. It is false for a human seat, a
// third six and a throw that moves nothing; in the last two cases the later tests in
// setNextPlayerTurn() pass the turn.
bool NLD_GameManager::isAiPlayerJustRolledDice() {
    NLD_Player* p = currentPlayer();
    if (!p->isComputer() || !p->m_rolled) {
        return false;
    }
    const int n = p->getDiceValue();
    if (n == 6) {
        ++p->m_sixesCount;
        if (p->m_sixesCount == 3) {
            return false;
        }
    }
    if (p->getCoinsCanMove(n).empty()) {
        return false;
    }
    if (m_gameType == kGameTypeMatch) {
        // Waits between 0.5 and 1 second: a random 0.4 gives 0.7.
        const float wait = 0.5f + 0.5f * engine::Random::randomReal(0.f, 1.f);
        auto* seq = engine::Sequence::create(
            engine::DelayTime::create(wait), engine::CallFunc::create([this, p]() {
                // The game may have ended or the turn passed during the wait, so both are checked
                // again and the movable coins are asked for afresh.
                if (m_over || currentPlayer() != p) {
                    return;
                }
                auto coins = p->getCoinsCanMove(p->getDiceValue());
                if (!coins.empty()) {
                    moveCoinAsPerAiType(coins);
                }
            }), nullptr);
        seq->setTag(kComputerMoveTag);
        runAction(seq);
    } else {
        moveCoinAsPerAiType(p->getCoinsCanMove(n));
    }
    return true;
}

// Compares the seat's finished count with the last one recorded, so a newly finished coin is
// answered once. The fourth ends the game; an earlier one earns another roll, and the finished
// coins show the count, such as 2 on both after the second.
bool NLD_GameManager::isCoinReachedDestination() {
    NLD_Player* p = currentPlayer();
    const int k = p->m_finishedCount;
    int& recorded = m_recordedFinished[static_cast<size_t>(m_current)];
    if (k == recorded) {
        return false;
    }
    // Recorded before the extra roll, or the decision after it would take the same coin for a new
    // arrival.
    recorded = k;
    if (k >= 4) {
        playEffect("Sound/sfx_level_up.mp3");
        finishGame(p->getPlayerIndex(), !p->isComputer());
        return true;
    }
    playEffect("Sound/sfx_level_clear.mp3");
    for (auto* c : p->getCoins()) {
        if (c->getIndex() == kFinish) {
            c->setLabelCount(k);
        }
    }
    playAgain();
    return true;
}

bool NLD_GameManager::isPlayedThreeSixes() {
    return currentPlayer()->m_sixesCount == 3;
}

// Rolls again as a side effect, so it must be asked last, when nothing else has settled the turn.
bool NLD_GameManager::isPlayedSix() {
    if (currentPlayer()->m_sixesCount >= 1) {
        playAgain();
        return true;
    }
    return false;
}

bool NLD_GameManager::canMoveAnyCoin() {
    NLD_Player* p = currentPlayer();
    return !p->getCoinsCanMove(p->getDiceValue()).empty();
}

// Spreads the coins on the square, then makes a hit if exactly one foreign coin outside a safe
// zone stands there and the moved coin has no coin of its own seat beside it. Two foreign coins
// hold the square. True means the extra roll will come from the callback below.
bool NLD_GameManager::isAnyCollision() {
    NLD_Player* p = currentPlayer();
    NLD_PlayerCoin* c = p->m_lastMovedCoin;
    if (!c) {
        return false;
    }
    // Comes ahead of the safe-zone test, so that coins sharing a safe square are spread too.
    checkCoinOverlapping();
    if (c->isInSafeZone()) {
        return false;
    }
    std::vector<NLD_PlayerCoin*> hits;
    const int g = c->getGlobalIndex(0);
    for (auto* o : getUnsafeCoinsOfOtherPlayers()) {
        if (o->getGlobalIndex(0) == g) {
            hits.push_back(o);
        }
    }
    if (hits.size() != 1) {
        return false;
    }
    // An own coin already on the square prevents the hit: the stack takes the right slot and the
    // foreign coin stays.
    if (checkOverlappingWithMyCoins(true, RIGHT)) {
        c->setCoinPositionAtPlace(RIGHT);
        return false;
    }
    NLD_PlayerCoin* hit = hits.front();
    // Undoes the spread made above, as after the hit the moved coin has the square to itself.
    c->setCoinPositionAtPlace(CENTER);
    hit->setCoinPositionAtPlace(CENTER);
    // The coin's player index serves as a position in m_seats, so create() must get the seats in
    // index order. The extra roll is dropped if the game has ended by the time the callback runs.
    m_seats[static_cast<size_t>(hit->getPlayerIndex())]->putCoinBackInHome(hit, [this]() {
        if (!m_over) {
            playAgain();
        }
    });
    return true;
}

// Walks round from the seat after the current one: with m_current 2 of four seats the order is 3,
// 0, 1. That order carries over to the computer's choice and to the slots on a shared square.
std::vector<NLD_PlayerCoin*> NLD_GameManager::otherSeatsCoins(bool (*keep)(const NLD_PlayerCoin*)) const {
    std::vector<NLD_PlayerCoin*> out;
    const int n = static_cast<int>(m_seats.size());
    for (int step = 1; step < n; ++step) {
        for (auto* c : m_seats[static_cast<size_t>((m_current + step) % n)]->getCoins()) {
            if (keep(c)) {
                out.push_back(c);
            }
        }
    }
    return out;
}

std::vector<NLD_PlayerCoin*> NLD_GameManager::getUnsafeCoinsOfOtherPlayers() const {
    return otherSeatsCoins(&isUnsafe);
}

std::vector<NLD_PlayerCoin*> NLD_GameManager::getCoinsOfOtherPlayers() const {
    return otherSeatsCoins(&isOnTrack);
}

std::vector<NLD_PlayerCoin*> NLD_GameManager::getAllCoinsOfOtherPlayersOnBoard() const {
    return otherSeatsCoins(&isOnTrack);
}

// Brings the current seat's coins to the front. The first coin's parent stands for the layer of
// the whole seat; the other layers get 1, 2, 3 in turn order, which stays below 4 with up to four
// seats.
void NLD_GameManager::updateLocalZOrderForPlayerCoins() {
    auto layerOf = [](NLD_Player* s) -> engine::Node* {
        return s->getCoins().empty() ? nullptr : s->getCoins().front()->getParent();
    };
    engine::Node* mine = layerOf(currentPlayer());
    if (mine) {
        mine->setLocalZOrder(4);
    }
    std::vector<engine::Node*> done;
    int z = 1;
    for (auto* c : getAllCoinsOfOtherPlayersOnBoard()) {
        engine::Node* layer = c->getParent();
        if (!layer || layer == mine || std::find(done.begin(), done.end(), layer) != done.end()) {
            continue;
        }
        done.push_back(layer);
        layer->setLocalZOrder(z++);
    }
}

// ---- the computer's choice ----

void NLD_GameManager::moveForComputer(NLD_PlayerCoin* coin) {
    // The end of the move leads back to the turn decision, now for the coin's new square.
    currentPlayer()->moveCoin(coin, [this]() { setNextPlayerTurn(); });
}

// A ranked computer tries to hit, then to flee, then to bring a coin out, and otherwise moves its
// furthest coin. The helpers make the move themselves, so a true answer must end the choice, or a
// second coin would move on the same throw. With one coin, or all at one index, there is nothing
// to choose.
void NLD_GameManager::moveCoinAsPerAiType(const std::vector<NLD_PlayerCoin*>& coins) {
    if (coins.empty()) {
        return;
    }
    if (coins.size() == 1) {
        moveForComputer(coins.front());
        return;
    }
    const int first = coins.front()->getIndex();
    if (std::all_of(coins.begin(), coins.end(), [first](NLD_PlayerCoin* c) { return c->getIndex() == first; })) {
        moveForComputer(coins.front());
        return;
    }
    if (currentPlayer()->getAiType() == AI_RANKED) {
        const auto unsafe = getUnsafeCoinsOfOtherPlayers();
        if (!unsafe.empty() && moveCoinCanKillOther(coins, unsafe)) {
            return;
        }
        // A safe zone shields a target, but a coin standing in one can still threaten others, so
        // this list does not ask about it.
        const auto onTrack = getCoinsOfOtherPlayers();
        if (!onTrack.empty() && moveCoinCanBeKilledByOther(coins, onTrack)) {
            return;
        }
        if (moveHomeCoin(coins)) {
            return;
        }
    }
    // Any other seat kind also moves its furthest coin rather than stall.
    std::vector<NLD_PlayerCoin*> sorted = coins;
    std::stable_sort(sorted.begin(), sorted.end(), &NLD_PlayerCoin::sortByIndex);
    moveForComputer(sorted.back());
}

// Takes the first coin whose square after the throw holds one of the others. Squares are compared
// by getGlobalIndex(), which is common to the seats, while getIndex() counts along a seat's own
// path.
bool NLD_GameManager::moveCoinCanKillOther(const std::vector<NLD_PlayerCoin*>& mine,
                                           const std::vector<NLD_PlayerCoin*>& others) {
    const int n = currentPlayer()->getDiceValue();
    for (auto* c : mine) {
        // A coin entering its own lane meets nobody, whatever number its
        // lane square shares with the track.
        if (c->getIndex() == kYard || c->getIndex() + n > kLastTrackIndex) {
            continue;
        }
        const int g = c->getGlobalIndex(n);
        for (auto* o : others) {
            if (g == o->getGlobalIndex(0)) {
                moveForComputer(c);
                return true;
            }
        }
    }
    return false;
}

// A coin counts as threatened when a foreign coin is at most 6 away, the reach of one throw: 6
// counts, 7 does not. Foreign coins come in turn order, so a threat from the next seat is answered
// first.
bool NLD_GameManager::moveCoinCanBeKilledByOther(const std::vector<NLD_PlayerCoin*>& mine,
                                                 const std::vector<NLD_PlayerCoin*>& others) {
    for (auto* o : others) {
        for (auto* c : mine) {
            if (c->isInSafeZone()) {
                continue;
            }
            if (o->getGlobalDistanceFromOther(c->getGlobalIndex(0)) <= 6) {
                moveForComputer(c);
                return true;
            }
        }
    }
    return false;
}

// A six brings a coin out when two or more wait in the yard, or when one waits and another has
// finished. With one waiting and none finished it answers false, and the furthest coin is moved
// instead.
bool NLD_GameManager::moveHomeCoin(const std::vector<NLD_PlayerCoin*>& mine) {
    NLD_Player* p = currentPlayer();
    if (p->getDiceValue() != 6 || p->m_yardCount < 1 || (p->m_finishedCount < 1 && p->m_yardCount < 2)) {
        return false;
    }
    for (auto* c : mine) {
        if (c->getIndex() == kYard) {
            moveForComputer(c);
            return true;
        }
    }
    return false;
}

// ---- coins sharing a square ----

std::vector<NLD_PlayerCoin*> NLD_GameManager::othersOnSquare(const NLD_PlayerCoin* m) const {
    std::vector<NLD_PlayerCoin*> out;
    // Lane and yard squares are a seat's own; only the track is shared.
    if (!m->isOnBoard()) {
        return out;
    }
    const int g = m->getGlobalIndex(0);
    for (auto* c : getAllCoinsOfOtherPlayersOnBoard()) {
        if (c->getGlobalIndex(0) == g) {
            out.push_back(c);
        }
    }
    return out;
}

// Compares by getIndex(), the seat's own count, so it works in the lane as well as on the track; m
// must belong to the current seat. m itself is left out: a stack of three yields two.
std::vector<NLD_PlayerCoin*> NLD_GameManager::ownStackOf(const NLD_PlayerCoin* m) const {
    std::vector<NLD_PlayerCoin*> out;
    for (auto* c : currentPlayer()->getCoinsNotInHome()) {
        if (c != m && c->getIndex() == m->getIndex()) {
            out.push_back(c);
        }
    }
    return out;
}

// Keeps the order of first appearance, so for coins from otherSeatsCoins() the first zone is the
// nearest in turn.
std::vector<BoardZone> NLD_GameManager::getUniqueBoardZone(const std::vector<NLD_PlayerCoin*>& coins) {
    std::vector<BoardZone> zones;
    for (auto* c : coins) {
        if (std::find(zones.begin(), zones.end(), c->getZone()) == zones.end()) {
            zones.push_back(c->getZone());
        }
    }
    return zones;
}

// Zones form a ring of four: 3 and 0 adjoin, 0 and 2 lie opposite. For adjoining zones the answer
// is whether the coin of the later zone is in its home lane; for 3 and 0 that is the coin of 0.
bool NLD_GameManager::isNeighbours(const NLD_PlayerCoin* a, const NLD_PlayerCoin* b) {
    const int za = a->getZone(), zb = b->getZone();
    if (za == zb || std::abs(za - zb) == 2) {
        return false;
    }
    if (zb == (za + 1) % 4) {
        return b->isInHomeLane();
    }
    if (za == (zb + 1) % 4) {
        return a->isInHomeLane();
    }
    return false;
}

namespace {

// Null when the zone has no coin. Callers pass zones collected from the same list, so they get
// one.
NLD_PlayerCoin* lastOfZone(const std::vector<NLD_PlayerCoin*>& s, BoardZone z) {
    NLD_PlayerCoin* last = nullptr;
    for (auto* c : s) {
        if (c->getZone() == z) last = c;
    }
    return last;
}

// Used where exactly two zones share the square, so it finds a coin of the second.
NLD_PlayerCoin* lastNotOfZone(const std::vector<NLD_PlayerCoin*>& s, BoardZone z) {
    NLD_PlayerCoin* last = nullptr;
    for (auto* c : s) {
        if (c->getZone() != z) last = c;
    }
    return last;
}

void putZone(const std::vector<NLD_PlayerCoin*>& s, BoardZone z, CoinPositionAtPlace slot) {
    for (auto* c : s) {
        if (c->getZone() == z) c->setCoinPositionAtPlace(slot);
    }
}

void putAll(const std::vector<NLD_PlayerCoin*>& s, CoinPositionAtPlace slot) {
    for (auto* c : s) c->setCoinPositionAtPlace(slot);
}

// With three colours on a square the first two go below, side by side
// where the same slot would cover one with the other.
void putFirstTwoZonesBelow(const std::vector<NLD_PlayerCoin*>& s, const std::vector<BoardZone>& z) {
    if (NLD_GameManager::isNeighbours(lastOfZone(s, z[0]), lastOfZone(s, z[1]))) {
        putZone(s, z[0], BOTTOM_LEFT);
        putZone(s, z[1], BOTTOM_RIGHT);
    } else {
        putZone(s, z[0], BOTTOM_RIGHT);
        putZone(s, z[1], BOTTOM_RIGHT);
    }
}

}  // namespace

// Tidies the square a coin is leaving. Neither list contains that coin, so together they describe
// what stays behind.
void NLD_GameManager::resetCoinOverlapping() {
    NLD_PlayerCoin* m = currentPlayer()->m_lastMovedCoin;
    if (!m) {
        return;
    }
    if (m_onMoveStarted) {
        m_onMoveStarted();
    }
    const auto S = othersOnSquare(m);
    const auto left = ownStackOf(m);
    const int k = static_cast<int>(left.size());
    for (auto* c : left) {
        // The coins left show their new number: when one of three leaves, the other two show 2.
        c->setLabelCount(k);
        if (S.empty()) {
            c->setCoinPositionAtPlace(CENTER);
        }
    }
    // While own coins stay behind, the colours on the square are the same and so is their
    // arrangement. The others are regrouped once the last own coin has gone.
    if (k != 0 || S.empty()) {
        return;
    }
    const auto Z = getUniqueBoardZone(S);
    if (Z.size() == 1) {
        putAll(S, CENTER);
    } else if (Z.size() == 2) {
        if (isNeighbours(lastOfZone(S, Z[0]), lastNotOfZone(S, Z[0]))) {
            for (auto* c : S) c->setCoinPositionAtPlace(c->getZone() == Z[0] ? LEFT : RIGHT);
        } else {
            putAll(S, RIGHT);
        }
    } else {
        putFirstTwoZonesBelow(S, Z);
        putZone(S, Z[2], TOP);
    }
}

// Spreads the colours where the coin has landed. One foreign colour puts the moved coin on the
// right, two put it on top, three at the top right; with none, only the count of own coins is
// refreshed. The shared cases end by moving the own stack into the moved coin's slot.
void NLD_GameManager::checkCoinOverlapping() {
    NLD_PlayerCoin* m = currentPlayer()->m_lastMovedCoin;
    if (!m) {
        return;
    }
    const auto S = othersOnSquare(m);
    if (S.empty()) {
        checkOverlappingWithMyCoins(false, RIGHT);
        return;
    }
    const auto Z = getUniqueBoardZone(S);
    if (Z.size() == 2) {
        m->setCoinPositionAtPlace(TOP);
        if (isNeighbours(lastOfZone(S, Z[0]), lastNotOfZone(S, Z[0]))) {
            for (auto* c : S) c->setCoinPositionAtPlace(c->getZone() == Z[0] ? BOTTOM_LEFT : BOTTOM_RIGHT);
        } else {
            putAll(S, BOTTOM_RIGHT);
        }
        checkOverlappingWithMyCoins(true, TOP);
    } else if (Z.size() >= 3) {
        m->setCoinPositionAtPlace(TOP_RIGHT);
        putFirstTwoZonesBelow(S, Z);
        putZone(S, Z[2], isNeighbours(m, lastOfZone(S, Z[2])) ? TOP_LEFT : TOP_RIGHT);
        checkOverlappingWithMyCoins(true, TOP_RIGHT);
    } else {
        m->setCoinPositionAtPlace(RIGHT);
        putAll(S, isNeighbours(m, S.front()) ? LEFT : RIGHT);
        checkOverlappingWithMyCoins(true, RIGHT);
    }
}

// Gives the moved coin and the own coins on its square the same count and, when shared, puts those
// others into the given slot. True means there is such a stack, which isAnyCollision() takes as a
// reason not to hit. A lone coin keeps its label untouched.
bool NLD_GameManager::checkOverlappingWithMyCoins(bool shared, CoinPositionAtPlace slot) {
    NLD_PlayerCoin* m = currentPlayer()->m_lastMovedCoin;
    if (!m) {
        return false;
    }
    const auto stack = ownStackOf(m);
    const int c = 1 + static_cast<int>(stack.size());
    if (c == 1) {
        return false;
    }
    m->setLabelCount(c);
    for (auto* o : stack) {
        o->setLabelCount(c);
        if (shared) {
            o->setCoinPositionAtPlace(slot);
        }
    }
    return true;
}

}  // namespace ludo
