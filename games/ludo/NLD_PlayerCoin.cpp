/*
 * Draws one coin and walks it along a path of board points that the coins share. Its state is
 * m_index, a count on its own path: the rule queries turn that count into ring squares comparable
 * between colours, and the moves change it one square at a time, the end of one step's action
 * starting the next. highLight arms the coin for a single tap, and coinTouched spends that tap
 * before it calls the touch callback. setCoinPositionAtPlace shrinks and shifts a coin that shares
 * its square, and remembers the shift so that it can be taken off again.
 */
#include "games/ludo/NLD_PlayerCoin.h"

#include <string>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/ui/ImageView.h"
#include "games/ludo/NLD_Sound.h"

namespace ludo {

using engine::Vec2;

namespace {

std::vector<Vec2>& pathTable() {
    static std::vector<Vec2> table;
    return table;
}

constexpr int kGlowSpinTag = 0x10C1;
constexpr int kChoicePulseTag = 0x10C2;
constexpr int kChoiceMarkPulseTag = 0x10C3;

// The glow in the coin's own colour all but vanishes on its yard of the same
// colour and on a white square, so a coin that waits for a tap also wears a
// white ring round a dark halo: one of the two stands out on every yard and
// square of the board. Well outside the coin, so that the coin stays in
// sight within it, and short of the next yard spot's mark.
engine::Node* makeChoiceMark() {
    auto* mark = engine::Node::create();
    mark->setName("LudoCoinChoice");
    mark->setVisible(false);
    if (engine::Sprite* halo = engine::Sprite::create("Solid_circle.png")) {
        const float width = halo->getContentSize().width;
        // The scale comes from the picture's own width, so the halo ends up 78 units wide and
        // shows one unit beyond the ring on either side. A zero width skips the division, and a
        // picture that fails to load just leaves its layer out.
        if (width > 0.f) halo->setScale(78.f / width);
        halo->setColor(engine::Color3B::BLACK);
        halo->setOpacity(150);
        mark->addChild(halo, 0);
    }
    if (engine::Sprite* ring = engine::Sprite::create("HollowCircle.png")) {
        const float width = ring->getContentSize().width;
        if (width > 0.f) ring->setScale(76.f / width);
        ring->setColor(engine::Color3B::WHITE);
        mark->addChild(ring, 1);
    }
    return mark;
}

}  // namespace

engine::Color3B coinColour(BoardZone zone) {
    switch (zone) {
    case RED: return engine::Color3B(255, 0, 0);
    case GREEN: return engine::Color3B(41, 253, 47);
    case YELLOW: return engine::Color3B(255, 255, 0);
    case BLUE: return engine::Color3B(45, 254, 254);
    }
    return engine::Color3B(255, 255, 255);
}

NLD_PlayerCoin* NLD_PlayerCoin::create(int playerIndex, BoardZone zone) {
    auto* coin = new NLD_PlayerCoin();
    // The zone has to be set before init, which takes the tint and the count label's turn from it.
    coin->m_playerIndex = playerIndex;
    coin->m_zone = zone;
    if (coin->init()) {
        coin->autorelease();
        return coin;
    }
    delete coin;
    return nullptr;
}

bool NLD_PlayerCoin::init() {
    if (!Node::init()) {
        return false;
    }
    if (pathTable().empty()) {
        setPathPositions();
    }
    setName("LudoCoin");
    const engine::Color3B tint = coinColour(m_zone);
    m_glow = engine::Sprite::create("TokenGlow.png");
    m_glow->setColor(tint);
    m_glow->setVisible(false);
    addChild(m_glow, 0);
    m_choiceMark = makeChoiceMark();
    // Order -1 puts the mark behind the glow, the picture and the count.
    addChild(m_choiceMark, -1);
    m_picture = engine::ui::ImageView::create("CoinsWhite.png");
    m_picture->setName("LudoCoinPicture");
    m_picture->setColor(tint);
    m_picture->setTouchEnabled(true);
    m_picture->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) {
            coinTouched();
        }
    });
    addChild(m_picture, 1);
    m_countLabel = engine::Label::createWithSystemFont("2", "Fonts/Oswald.ttf", 30.f);
    m_countLabel->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    m_countLabel->enableShadow(engine::Color4B::BLACK, engine::Size(2.f, 0.f), 0);
    m_countLabel->setVisible(false);
    // Upright on the seat's turned layer.
    m_countLabel->setRotation(-90.f * static_cast<float>(m_zone));
    addChild(m_countLabel, 2);
    return true;
}

void NLD_PlayerCoin::setTouchEnable(bool on) {
    m_touchEnabled = on;
    if (m_picture) {
        m_picture->setTouchEnabled(on);
    }
}

void NLD_PlayerCoin::setPosition(const Vec2& position) {
    m_yardSpot = position;
    Node::setPosition(position);
}

// Lays out 57 points, 0 to 56, so that kFinish is itself a valid subscript. Neighbours on a
// straight run are 50 units apart: square 0 is (-300, 50), square 4 is (-100, 50), and the path
// then turns the corner to square 5 at (-50, 100). From 51 it runs along y = 0 towards the centre.
void NLD_PlayerCoin::setPathPositions() {
    auto& t = pathTable();
    t.clear();
    for (int i = 0; i <= 56; ++i) {
        float x = 0, y = 0;
        if (i <= 4) { x = -300 + 50.f * i; y = 50; }
        else if (i <= 10) { x = -50; y = 100 + 50.f * (i - 5); }
        else if (i == 11) { x = 0; y = 350; }
        else if (i <= 17) { x = 50; y = 350 - 50.f * (i - 12); }
        else if (i <= 23) { x = 100 + 50.f * (i - 18); y = 50; }
        else if (i == 24) { x = 350; y = 0; }
        else if (i <= 30) { x = 350 - 50.f * (i - 25); y = -50; }
        else if (i <= 36) { x = 50; y = -100 - 50.f * (i - 31); }
        else if (i == 37) { x = 0; y = -350; }
        else if (i <= 43) { x = -50; y = -350 + 50.f * (i - 38); }
        else if (i <= 49) { x = -100 - 50.f * (i - 44); y = -50; }
        else if (i == 50) { x = -350; y = 0; }
        else if (i <= 55) { x = -300 + 50.f * (i - 51); y = 0; }
        else { x = -43; y = 0; }
        t.emplace_back(x, y);
    }
}

const std::vector<Vec2>& NLD_PlayerCoin::pathPositions() {
    if (pathTable().empty()) {
        setPathPositions();
    }
    return pathTable();
}

// Leaving the yard takes a roll above 5, and the finish must be hit exactly or fallen short of: a
// coin on 53 can move 3, to 56, but not 4.
bool NLD_PlayerCoin::canMove(int n) const {
    return (n > 5 || m_index != kYard) && m_index + n <= kFinish;
}

bool NLD_PlayerCoin::isInSafeZone() const {
    if (m_index <= 0 || m_index > kLastTrackIndex) {
        return true;
    }
    // These are the other colours' start squares (13, 26, 39) and the squares 8 past a start. The
    // starts lie 13 apart, so the same own-path numbers name the same board squares for every
    // colour: green's 8 is ring square 21, which is red's own 21.
    switch (m_index) {
    case 8: case 13: case 21: case 26: case 34: case 39: case 47:
        return true;
    default:
        return false;
    }
}

// Ring squares use red's count. Red turns into its lane after 50 and so skips one square of the
// ring, which gets the number 60 to stay clear of red's lane numbers 51 to 56. Green starts at 13,
// so its 37 is square 50, its 38 is 60 and its 39 is red's start, 0. A coin in the yard gives -1
// whatever n is.
int NLD_PlayerCoin::getGlobalIndex(int n) const {
    if (m_index == kYard) {
        return -1;
    }
    const int a = m_index + n;
    switch (m_zone) {
    case RED: return a;
    case GREEN: return a <= 37 ? a + 13 : a == 38 ? 60 : a - 39;
    case YELLOW: return a <= 24 ? a + 26 : a == 25 ? 60 : a - 26;
    case BLUE: return a <= 11 ? a + 39 : a == 12 ? 60 : a - 13;
    }
    return a;
}

// Inverse of getGlobalIndex for the track. The ring square just before a seat's start is one that
// seat doesn't walk: for green that is 12, which comes out as -1 and so never counts as ahead.
int NLD_PlayerCoin::getIndexForGlobalIndex(int g) const {
    switch (m_zone) {
    case RED: return g;
    case GREEN: return g == 60 ? 38 : g <= 11 ? g + 39 : g - 13;
    case YELLOW: return g == 60 ? 25 : g <= 24 ? g + 26 : g - 26;
    case BLUE: return g == 60 ? 12 : g <= 37 ? g + 13 : g - 39;
    }
    return g;
}

// 100 stands for out of reach: the coin is in the yard, or the square lies behind it. A coin on
// the square itself gives 0.
int NLD_PlayerCoin::getGlobalDistanceFromOther(int g) const {
    if (m_index == kYard) {
        return 100;
    }
    const int l = getIndexForGlobalIndex(g);
    return l >= m_index ? l - m_index : 100;
}

// In the path table these counts are the left and right arms of the board, plus the corner square
// 5. The yard's -1 gives false.
bool NLD_PlayerCoin::isInHomeLane() const {
    const int l = m_index;
    return (l >= 0 && l <= 5) || (l >= 18 && l <= 30) || l >= 44;
}

bool NLD_PlayerCoin::sortByIndex(const NLD_PlayerCoin* a, const NLD_PlayerCoin* b) {
    return a->m_index < b->m_index;
}

// The count rises before the slide starts, so getIndex already names the square being entered. The
// table lookup isn't bounded: the caller must make sure, as canMove does, that the move stays
// within 56. A step takes 0.2 seconds, so a six takes 1.2. With n below 1, done runs at once,
// inside the call.
void NLD_PlayerCoin::moveForward(int n, std::function<void()> done) {
    if (n < 1) {
        if (done) {
            done();
        }
        return;
    }
    stopAllActions();
    ++m_index;
    playEffect("Sound/cursor_move-2.mp3");
    const Vec2 to = pathPositions()[static_cast<size_t>(m_index)];
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.05f), engine::MoveTo::create(0.15f, to),
        engine::CallFunc::create([this, n, done]() { moveForward(n - 1, done); }), nullptr));
}

// Callers pass the coin's current index: from 3 it passes 2, 1 and 0, then slides to its yard
// spot. A larger n would take the count below 0 and outside the table. Here done runs after the
// last slide even when n starts at 0.
void NLD_PlayerCoin::moveBackward(int n, std::function<void()> done) {
    stopAllActions();
    if (n < 1) {
        m_index = kYard;
        runAction(engine::Sequence::create(
            engine::MoveTo::create(0.2f, m_yardSpot),
            engine::CallFunc::create([done]() { if (done) done(); }), nullptr));
        return;
    }
    --m_index;
    const Vec2 to = pathPositions()[static_cast<size_t>(m_index)];
    runAction(engine::Sequence::create(
        engine::MoveTo::create(0.02f, to),
        engine::CallFunc::create([this, n, done]() { moveBackward(n - 1, done); }), nullptr));
}

// A repeated call with the same value changes nothing, so a coin whose tap is spent is armed again
// only after it has been switched off and on.
void NLD_PlayerCoin::highLight(bool on) {
    if (on == m_highlighted) {
        return;
    }
    m_highlighted = on;
    m_touchArmed = on;
    if (m_choiceMark != nullptr) {
        m_choiceMark->stopActionByTag(kChoiceMarkPulseTag);
        // Stopping a pulse midway leaves the node at an odd size, so the scale is put back before
        // a new pulse begins.
        m_choiceMark->setScale(1.f);
        m_choiceMark->setVisible(on);
        if (on) {
            auto* pulse = engine::RepeatForever::create(engine::Sequence::create(
                engine::ScaleTo::create(0.3f, 1.12f), engine::ScaleTo::create(0.3f, 1.f), nullptr));
            pulse->setTag(kChoiceMarkPulseTag);
            m_choiceMark->runAction(pulse);
        }
    }
    if (!m_glow) {
        return;
    }
    m_glow->setVisible(on);
    if (on) {
        auto* spin = engine::RepeatForever::create(engine::RotateBy::create(1.f, 360.f));
        spin->setTag(kGlowSpinTag);
        m_glow->runAction(spin);
    } else {
        m_glow->stopAllActions();
    }
    // The glow takes the coin's own colour, which is all but lost on the
    // coin's yard of the same colour: the coin that may move also beats, so
    // a player sees on any square which coins wait for a tap.
    if (m_picture == nullptr) return;
    m_picture->stopActionByTag(kChoicePulseTag);
    m_picture->setScale(1.f);
    if (on) {
        auto* pulse = engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.3f, 1.2f), engine::ScaleTo::create(0.3f, 1.f), nullptr));
        pulse->setTag(kChoicePulseTag);
        m_picture->runAction(pulse);
    }
}

void NLD_PlayerCoin::coinTouched() {
    if (!m_touchEnabled || !m_touchArmed) {
        return;
    }
    // Disarmed before the callback, so a second tap is ignored while the first is handled, and a
    // callback that arms the coin anew isn't undone here.
    m_touchArmed = false;
    if (m_onTouched) {
        m_onTouched(this);
    }
}

void NLD_PlayerCoin::setLabelCount(int k) {
    if (k == m_shownCount) {
        return;
    }
    m_shownCount = k;
    if (!m_countLabel) {
        return;
    }
    m_countLabel->setVisible(k >= 2);
    if (k >= 2) {
        m_countLabel->setString(std::to_string(k));
    }
}

// On the straight runs up to 49 this points the way the coin travels: square 0 heads right and
// gives (8, 0), square 31 heads down and gives (0, -8).
Vec2 NLD_PlayerCoin::getDxDyTop() const {
    const int l = m_index;
    if (l <= 4) return Vec2(8, 0);
    if (l <= 10) return Vec2(0, 8);
    if (l <= 17) return Vec2(0, -8);
    if (l <= 23) return Vec2(8, 0);
    if (l <= 30) return Vec2(-8, 0);
    if (l <= 36) return Vec2(0, -8);
    if (l <= 43) return Vec2(0, 8);
    return Vec2(-8, 0);
}

Vec2 NLD_PlayerCoin::getDxDyBottom() const {
    const Vec2 t = getDxDyTop();
    return Vec2(-t.x, -t.y);
}

// Lies across the run: sideways on the vertical runs, downwards elsewhere. It doesn't turn with
// the direction of travel.
Vec2 NLD_PlayerCoin::getDxDyLeft() const {
    const int l = m_index;
    if ((l >= 5 && l <= 17) || (l >= 31 && l <= 43)) return Vec2(-8, 0);
    return Vec2(0, -8);
}

Vec2 NLD_PlayerCoin::getDxDyRight() const {
    const Vec2 t = getDxDyLeft();
    return Vec2(-t.x, -t.y);
}

Vec2 NLD_PlayerCoin::slotOffset(CoinPositionAtPlace slot) const {
    const Vec2 top = getDxDyTop(), bottom = getDxDyBottom();
    const Vec2 left = getDxDyLeft(), right = getDxDyRight();
    switch (slot) {
    case TOP_LEFT: return Vec2(top.x + left.x, top.y + left.y);
    case TOP: return top;
    case TOP_RIGHT: return Vec2(top.x + right.x, top.y + right.y);
    case LEFT: return left;
    case RIGHT: return right;
    case BOTTOM_LEFT: return Vec2(bottom.x + left.x, bottom.y + left.y);
    case BOTTOM_RIGHT: return Vec2(bottom.x + right.x, bottom.y + right.y);
    case CENTER: break;
    }
    return Vec2(0, 0);
}

// The shift is stored, not worked out again, because the index it came from may have changed. On
// square 0, going from TOP to LEFT takes (-292, 50) back to (-300, 50) and on to (-300, 42). Put
// the coin back to CENTER before it moves: the moves go to exact square points, and a shift taken
// off afterwards would leave it beside its square.
void NLD_PlayerCoin::setCoinPositionAtPlace(CoinPositionAtPlace slot) {
    if (slot == m_slot) {
        return;
    }
    Vec2 p = getPosition();
    if (slot != CENTER && m_slot != CENTER) {
        p = Vec2(p.x - m_slotOffset.x, p.y - m_slotOffset.y);
    }
    m_slot = slot;
    if (slot == CENTER) {
        setScale(1.f);
        Node::setPosition(p.x - m_slotOffset.x, p.y - m_slotOffset.y);
        m_slotOffset = Vec2(0, 0);
        return;
    }
    setScale(0.75f);
    m_slotOffset = slotOffset(slot);
    Node::setPosition(p.x + m_slotOffset.x, p.y + m_slotOffset.y);
}

}  // namespace ludo
