#pragma once
// The LEDs and number displays of the falling-blocks console. An LED is one
// 28 x 28 sprite of "Brick22.png" in its owner's batch, faint when unlit so
// the field stays visible; a number display is a row of glyph sprites of
// "Numbers2.png", right-aligned, leading places blank.

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Sprite;
class SpriteBatchNode;
}  // namespace engine

// Field geometry: square (c, r) is centred at (183 + 30c, 687 + 30r).
constexpr int kBrickColumns = 10;
constexpr int kBrickRows = 20;
inline engine::Vec2 brickSquareCentre(int column, int row) {
    return engine::Vec2(183.f + 30.f * column, 687.f + 30.f * row);
}
// Every LED panel of the consoles is made in square order, so square (c, r)
// is LED 10r + c. The LED of a square given as a point, or -1 when the point
// is off the panel or not within 0.1 of a whole square.
int brickSquareIndex(const engine::Vec2& square);

// The console's own sound switch: it never touches the app-wide "Sound".
extern const char* const kBrickSoundKey;
// Plays an effect of the console while its sound switch is on.
void Brick_playSound(const char* file);

// The LED of the console menu's panel.
class Brick_LedTile {
public:
    Brick_LedTile(engine::SpriteBatchNode* batch, const engine::Vec2& centre);
    ~Brick_LedTile();
    Brick_LedTile(const Brick_LedTile&) = delete;
    Brick_LedTile& operator=(const Brick_LedTile&) = delete;

    engine::Vec2 getPosition() const;
    void setFadeOpacity();
    void setSolidOpacity();
    bool isLit() const { return m_bLit; }
    engine::Sprite* sprite() const { return m_pSprite; }

private:
    engine::Sprite* m_pSprite = nullptr;
    engine::SpriteBatchNode* m_pBatch = nullptr;
    bool m_bLit = false;
};

// The LED of the game board; the board holds the lit state.
class Brick_LedTile1 {
public:
    Brick_LedTile1(engine::SpriteBatchNode* batch, const engine::Vec2& centre);
    ~Brick_LedTile1();
    Brick_LedTile1(const Brick_LedTile1&) = delete;
    Brick_LedTile1& operator=(const Brick_LedTile1&) = delete;

    engine::Vec2 getPosition() const;
    void setFadeOpacity();
    void setSolidOpacity();
    engine::Sprite* sprite() const { return m_pSprite; }

private:
    engine::Sprite* m_pSprite = nullptr;
    engine::SpriteBatchNode* m_pBatch = nullptr;
};

class Brick_DigitValues {
public:
    Brick_DigitValues(engine::SpriteBatchNode* batch, const engine::Vec2& position, int count);
    ~Brick_DigitValues();
    Brick_DigitValues(const Brick_DigitValues&) = delete;
    Brick_DigitValues& operator=(const Brick_DigitValues&) = delete;

    void setDigitValue(int value);
    int getScore() const { return m_iValue; }
    void blink();
    void stopBlink();
    // The sprites, leftmost first.
    const std::vector<engine::Sprite*>& digits() const { return m_vDigits; }
    // What the display shows ("" for a blank place), leftmost first.
    std::string shownText() const;

private:
    void createDigit();

    engine::SpriteBatchNode* m_pBatch = nullptr;
    engine::Vec2 m_nextPosition;
    std::vector<engine::Sprite*> m_vDigits;
    int m_iValue = 0;
    int m_iCount = 0;
};
