/*
 * Draws the console's LEDs and number displays as sprites in a batch that the caller supplies. An
 * LED tile makes its sprite when constructed, switches between two opacities and removes the
 * sprite when destroyed. A number display lays out its glyph sprites once, and setDigitValue then
 * only changes their texture cell and opacity. The classes keep the batch as a plain pointer, so
 * it must be alive whenever they use it.
 */
#include "games/retro/Brick_LedTile.h"

#include <cmath>
#include <string>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

const char* const kBrickSoundKey = "BRICK_SOUND";

void Brick_playSound(const char* file) {
    // The default of true means the console has sound until the switch has been stored as off.
    if (UserDefault::getInstance()->getBoolForKey(kBrickSoundKey, true))
        AudioEngine::getInstance()->playEffect(file);
}

int brickSquareIndex(const Vec2& square) {
    const int c = static_cast<int>(std::lround(square.x));
    const int r = static_cast<int>(std::lround(square.y));
    // Rounding alone would accept a point between two squares: (3.5, 4) rounds to column 4 but is
    // 0.5 away, so it gives -1. (3, 4.05) passes and gives 10 * 4 + 3 = 43.
    if (std::fabs(square.x - c) > 0.1f || std::fabs(square.y - r) > 0.1f) return -1;
    if (c < 0 || c >= kBrickColumns || r < 0 || r >= kBrickRows) return -1;
    return r * kBrickColumns + c;
}

namespace {

constexpr uint8_t kUnlit = 30;
constexpr uint8_t kLit = 255;
const Color3B kLedColour(205, 192, 176);

Sprite* makeLed(SpriteBatchNode* batch, const Vec2& centre) {
    Sprite* s = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 28, 28));
    s->setColor(kLedColour);
    s->setOpacity(kUnlit);
    s->setPosition(centre);
    batch->addChild(s);
    return s;
}

void dropLed(SpriteBatchNode* batch, Sprite* sprite) {
    // The parent check skips a sprite that has already been taken out of the batch. It reads the
    // sprite, so the tile must go before its sprite is freed.
    if (batch && sprite && sprite->getParent() == batch) batch->removeChild(sprite, true);
}

// Glyph cell of digit d; 198 (the 8) is the blank place's cell.
Rect glyph(int left) { return Rect(static_cast<float>(left), 0, 22, 30); }
int glyphLeft(int digit) { return 22 * (digit + 1); }

}  // namespace

Brick_LedTile::Brick_LedTile(SpriteBatchNode* batch, const Vec2& centre)
    : m_pSprite(makeLed(batch, centre)), m_pBatch(batch) {}
Brick_LedTile::~Brick_LedTile() { dropLed(m_pBatch, m_pSprite); }
Vec2 Brick_LedTile::getPosition() const { return m_pSprite->getPosition(); }
void Brick_LedTile::setFadeOpacity() {
    m_pSprite->setOpacity(kUnlit);
    m_bLit = false;
}
void Brick_LedTile::setSolidOpacity() {
    m_pSprite->setOpacity(kLit);
    m_bLit = true;
}

Brick_LedTile1::Brick_LedTile1(SpriteBatchNode* batch, const Vec2& centre)
    : m_pSprite(makeLed(batch, centre)), m_pBatch(batch) {}
Brick_LedTile1::~Brick_LedTile1() { dropLed(m_pBatch, m_pSprite); }
Vec2 Brick_LedTile1::getPosition() const { return m_pSprite->getPosition(); }
void Brick_LedTile1::setFadeOpacity() { m_pSprite->setOpacity(kUnlit); }
void Brick_LedTile1::setSolidOpacity() { m_pSprite->setOpacity(kLit); }

Brick_DigitValues::Brick_DigitValues(SpriteBatchNode* batch, const Vec2& position, int count)
    : m_pBatch(batch), m_nextPosition(position) {
    for (int i = 0; i < count; ++i) createDigit();
    setDigitValue(0);
}

Brick_DigitValues::~Brick_DigitValues() {
    // Balances the retain in createDigit. The sprites are not removed from the batch here.
    for (Sprite* s : m_vDigits) s->release();
}

void Brick_DigitValues::createDigit() {
    Sprite* s = Sprite::createWithTexture(m_pBatch->getTexture(), glyph(22));
    s->setPosition(m_nextPosition);
    m_pBatch->addChild(s);
    s->retain();
    m_vDigits.push_back(s);
    m_nextPosition.x += 18.f;  // glyphs overlap by 4 points
    ++m_iCount;
}

void Brick_DigitValues::setDigitValue(int v) {
    int n = 1;
    // Finds n, the number of digits in v: for 250 the first power not above it is 100 at e = 2, so
    // n = 3. Zero and negative values keep n = 1 and show a single 0.
    double p = 1e8;
    for (int e = 8; e >= 1; --e, p /= 10) {
        if (static_cast<float>(v) / p >= 1.0) {
            n = e + 1;
            break;
        }
    }
    m_iValue = v < 0 ? 0 : v;
    for (Sprite* s : m_vDigits) {
        s->setTextureRect(glyph(glyphLeft(0)));
        s->setOpacity(0);
    }
    long long pow = 1;
    for (int k = 1; k <= m_iCount; ++k) {
        pow *= 10;
        // Picks the k-th digit from the right: for 250 and k = 2, (250 % 100) * 10 / 100 = 5. A
        // value too long for the row loses its leading digits on screen, so 1234567 on six places
        // shows 234567, while getScore still returns it whole.
        const int d = static_cast<int>(((m_iValue % pow) * 10) / pow);
        Sprite* s = m_vDigits[m_iCount - k];
        // Zeros inside the number are shown and those before it are blanked: 205 keeps its middle
        // 0 because k = 2 is within n = 3.
        if (d != 0 || k <= n) {
            s->setOpacity(255);
            s->setTextureRect(glyph(glyphLeft(d)));
        } else {
            s->setOpacity(0);
            s->setTextureRect(glyph(198));
        }
    }
}

std::string Brick_DigitValues::shownText() const {
    std::string out;
    for (Sprite* s : m_vDigits) {
        if (s->getOpacity() == 0 || !s->isVisible()) {
            out += ' ';
            continue;
        }
        const int left = static_cast<int>(s->getTextureRect().origin.x);
        // Reverses glyphLeft: a cell at 66 gives 66 / 22 - 1 = 2. Blank places add a space, so 250
        // on six places reads as three spaces and "250".
        out += static_cast<char>('0' + left / 22 - 1);
    }
    return out;
}

void Brick_DigitValues::blink() {
    for (Sprite* s : m_vDigits) s->runAction(RepeatForever::create(Blink::create(2.5f, 5)));
}

void Brick_DigitValues::stopBlink() {
    for (Sprite* s : m_vDigits) {
        s->stopAllActions();
        // Blink toggles visibility and may be stopped while a digit is hidden, so each one is
        // shown again.
        s->setVisible(true);
    }
}
