#pragma once
// The playing board of one word-connect level, the same for Quest,
// Challenge and Multiplayer: the background, the answer grid above the
// letter wheel, the praise banner with its star burst after each found
// word. The play scene builds it once and refills it for each new level.

#include <functional>

#include "backend/BackendTypes.h"
#include "engine/2d/HeldPicture.h"
#include "engine/base/Layer.h"
#include "engine/base/Types.h"

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
class Touch;
class Event;
}  // namespace engine

class WC_AnswerGrid;
class WC_PlayerInput;

class WC_GameLayer : public engine::Layer {
public:
    static WC_GameLayer* create(eGameType type, std::function<void(int)> levelCallback);
    ~WC_GameLayer() override;
    using engine::Layer::init;
    bool init(std::function<void(int)> levelCallback);

    void refresh();
    void sendStatGameStart();
    void showAppreciationWord(int count, bool atGrid);
    void doParticleEffect(engine::Vec2 point, bool onGrid);
    static float getRespectiveHeight(float y);
    void onExitTransitionDidStart() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    WC_AnswerGrid* getAnswerGrid() const { return m_pAnswerGrid; }
    WC_PlayerInput* getPlayerInput() const { return m_pPlayerInput; }
    engine::Label* getAppreciationLabel() const { return m_pAppreciationLabel; }
    engine::Sprite* getAppreciationBanner() const { return m_pAppreciationBanner; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    eGameType getGameType() const { return m_eGameType; }
    void setTouchEnabled(bool enabled) { m_bTouchEnabled = enabled; }
    bool isTouchEnabled() const { return m_bTouchEnabled; }
    int getLevelId() const { return m_iLevelId; }
    // Game starts reported so far: each level built, the first one included.
    int getStartsReported() const { return m_iStartsReported; }

private:
    explicit WC_GameLayer(eGameType type);

    WC_AnswerGrid* m_pAnswerGrid = nullptr;
    WC_PlayerInput* m_pPlayerInput = nullptr;
    engine::Label* m_pAppreciationLabel = nullptr;
    engine::Sprite* m_pAppreciationBanner = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    eGameType m_eGameType;
    // What a found word's star burst draws, decoded while the level runs.
    engine::HeldPicture m_BurstPicture;
    bool m_bTouchEnabled = true;
    int m_iLevelId = 0;
    int m_iStartsReported = 0;
};
