#pragma once
// The full-screen shutter the game HUDs close between two puzzles and open
// when the next one is ready: two halves meeting at the middle of the
// screen, a strip across the seam, and on the strip either the game's title
// picture or a message (a praise word after a solved puzzle, an opponent
// message in a match). What the strip shows comes from the session service;
// the colours from the colour theme of the current game.
//
// A HUD builds one in its constructor, adds it at z-order 1, closes it at
// once (CloseShutter) and then opens and closes it with animations, each
// with the function to run when it ends: 0.75 s after an open request,
// 0.7 s after a close request.
//
// MenuSplash is an older full-screen cover with the title that slides away;
// no screen creates it.

#include <functional>

#include "engine/base/Node.h"
#include "engine/base/Types.h"

namespace engine {
class Sprite;
class Label;
}

enum eShutterAnimationType : int {
    eShutterAnimationType_None = 0,
    eShutterAnimationType_Open = 1,
    eShutterAnimationType_Close = 2,
};

class ShutterAnimation : public engine::Node {
public:
    // Builds the halves, the strip with its shadows, the strip label and the
    // title picture, all in the open position.
    ShutterAnimation();
    ~ShutterAnimation() override;

    // Stores the type and the callback, then runs the open (1) or close (2)
    // animation; any other type animates nothing.
    void doShutterAnimation(eShutterAnimationType type, const std::function<void()>& callback);
    // Into the closed position at once (relative moves of an open shutter).
    void CloseShutter();
    // The strip label from the session service (praise word or opponent
    // message) with its font size, which is also stored under "MESSAGEFONT".
    void UpdateShutterMessage();
    void playTransitionSound();

    eShutterAnimationType getShutterAnimationType() const { return m_eShutterAnimationType; }
    engine::Label* getStripLabel() const { return m_pStripLabel; }
    engine::Sprite* getStripTextSprite() const { return m_pStripTextSprite; }
    engine::Sprite* getUpShutter() const { return m_pUpShutter; }
    engine::Sprite* getDownShutter() const { return m_pDownShutter; }
    engine::Sprite* getShutterStrip() const { return m_pShutterStrip; }

    void setUpShutterColor(const engine::Color3B& color);
    void setDownShutterColor(const engine::Color3B& color);
    void setShutterStripColor(const engine::Color3B& color);

    std::string getDescription() const override;

protected:
    // One element's eased move; only the lower half carries the callback
    // (and the sound), so both happen once per animation.
    void AnimateShutterSprites(engine::Node* element, float delay, const engine::Vec2& target, float duration,
                               bool carriesCallback);
    void openShutter();
    void closeShutter();

    engine::Sprite* m_pUpShutter = nullptr;
    engine::Sprite* m_pDownShutter = nullptr;
    engine::Sprite* m_pShutterStrip = nullptr;
    engine::Sprite* m_pStripTextSprite = nullptr;
    engine::Label* m_pStripLabel = nullptr;
    std::function<void()> m_ShutterCallback;
    eShutterAnimationType m_eShutterAnimationType = eShutterAnimationType_None;
};

class MenuSplash : public engine::Node {
public:
    explicit MenuSplash(const std::function<void()>& callback);

    // Moves one element to `target` in `duration` with sine ease-in-out;
    // with inSequence the callback runs after the move, otherwise together
    // with it.
    void MoveSplashScreenItem(engine::Node* element, const engine::Vec2& target, float duration,
                              const std::function<void()>& callback, bool inSequence);

    engine::Sprite* getCover() const { return m_pCover; }
    engine::Sprite* getTitle() const { return m_pTitle; }
    engine::Sprite* getLogo() const { return m_pLogo; }

    std::string getDescription() const override;

private:
    std::function<void()> m_Callback;
    engine::Sprite* m_pCover = nullptr;
    engine::Sprite* m_pTitle = nullptr;
    engine::Sprite* m_pLogo = nullptr;
};
