#pragma once
// The one-screen explanation over the first word of a Challenge run while
// the player is new to the mode: a dark overlay and a short text that fade
// in, wait for a tap and fade out, after which the HUD starts the run.

#include <string>

#include "engine/base/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class RushHudLayer;

class RushTutorial : public engine::Node {
public:
    explicit RushTutorial(RushHudLayer* hud);
    ~RushTutorial() override;

    // Fades out, then asks the HUD to remove the tutorial.
    void AnimateAlphaSprite();

    engine::Sprite* getDimBg() const { return m_sprDimBg; }
    engine::Label* getInfoLabel() const { return m_lblInfo; }
    std::string getDescription() const override { return "RushTutorial"; }

private:
    RushHudLayer* m_pHudLayer;
    engine::Sprite* m_sprDimBg = nullptr;
    engine::Label* m_lblInfo = nullptr;
};
