#pragma once
// The screen between progression levels. After a finished level it shows
// one of: level complete (the region's bar grows by one level, the next
// level's name in the circle, Next); region complete (the bar fills, a
// star burst, the gift box flies and opens, the region's reward) which
// turns by itself into new region unlocked (the next region's picture and
// name, Next); or game complete (a full-screen picture, Okay back to the
// hub). Back always leads to the map.
//
// The hint rewards of the progression (one per level, one per region, each
// at most once, by the "zandri_regulate_economy" variant) are granted and
// stored when the content is chosen; the animations only show them, so a
// kill or a move to the background during the sequence loses nothing, and
// a replayed level pays nothing again.

#include <functional>
#include <string>

#include "backend/BackendTypes.h"
#include "engine/2d/HeldPicture.h"
#include "engine/base/Types.h"
#include "popups/CommonHudLayer.h"

namespace engine {
class Label;
class LayerColor;
class Sprite;
class SkeletonAnimation;
namespace ui {
class Scale9Sprite;
}
}  // namespace engine

class CMenuItemImage;

class InterimLayer : public CommonHudLayer {
public:
    enum class Content { None, LevelComplete, RegionComplete, NewRegionUnlocked, GameComplete };

    static InterimLayer* create(std::function<void()> onNext, std::function<void()> onBack);
    ~InterimLayer() override;

    // Chooses the content for the position ProgressionManager now holds,
    // grants its rewards and starts it.
    void setCurrentInfo();
    void showLevelComplete();
    void showRegionComplete();
    void showNewRegionUnlocked();
    void showGameComplete();
    void showCirclePulseAction(bool on);
    void setEnableUIButtons(bool enable) override;
    // The region's picture behind the content (set ahead of the level's end
    // too, so that it is decoded by the time the screen slides in).
    void setRegionPicture(int region);
    // The screen has slid off: the region's picture keeps no copies once no
    // frame draws it (the picture itself stays for the next level's end).
    void letGoOfPictures();

    Content getContent() const { return m_eContent; }
    bool getRewardFlag() const { return m_bRewardFlag; }
    // Hints the content granted (level or final level, and region).
    int getLevelHintsGranted() const { return m_iLevelHints; }
    int getRegionHintsGranted() const { return m_iRegionHints; }
    engine::Label* getTitleLabel() const { return m_pTitle; }
    engine::Label* getNameLabel() const { return m_pName; }
    engine::Label* getProgressText() const { return m_pProgressText; }
    engine::Label* getRewardCountLabel() const { return m_pRewardCount; }
    engine::Sprite* getRewardIcon() const { return m_pRewardIcon; }
    engine::Label* getRewardMessage() const { return m_pRewardMessage; }
    engine::Label* getMessageCountLabel() const { return m_pMessageCount; }
    engine::ui::Scale9Sprite* getProgressFill() const { return m_pProgressFill; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::Sprite* getGiftBox() const { return m_pGiftBox; }
    engine::SkeletonAnimation* getGiftAnimation() const { return m_pGiftAnimation; }
    // The completed game's picture and its Okay: null until the game is completed.
    engine::Sprite* getGameCompletePicture() const { return m_pGameComplete; }
    engine::Sprite* getPulseRing() const { return m_pPulseRing; }
    CMenuItemImage* getNextButton() const { return m_pNextButton; }
    CMenuItemImage* getOkayButton() const { return m_pOkayButton; }
    std::string getDescription() const override { return "InterimLayer"; }

private:
    InterimLayer(std::function<void()> onNext, std::function<void()> onBack);
    bool init() override;
    void addInterimLayerContent();
    float titleLimit() const;
    void addRegionCompleteContent();
    void addGameCompleteContent();
    // Flies `amount` up from the hint plus button; the count follows when
    // the fly-up ends (the hints are already in the wallet).
    void doHintAddUpAnimation(const engine::Vec2& from, int amount);
    void showHintFlyUp(int amount);
    void onNextButtonPressed();
    void onGameCompleteButtonPressed();
    void fitAndPop(engine::Label* label, float limit, float delay, float duration);

    std::function<void()> m_NextCallback;
    // What the gift box's burst draws, decoded while the screen runs.
    engine::HeldPicture m_BurstPicture;
    Content m_eContent = Content::None;
    bool m_bRewardFlag = false;
    int m_iLevelHints = 0;
    int m_iRegionHints = 0;
    float m_fE = 1.f;
    float m_fK = 1.f;
    engine::Sprite* m_pBackground = nullptr;
    engine::ui::Scale9Sprite* m_pPanel = nullptr;
    engine::ui::Scale9Sprite* m_pProgressBar = nullptr;
    engine::ui::Scale9Sprite* m_pProgressFill = nullptr;
    engine::Sprite* m_pGiftBox = nullptr;
    engine::Sprite* m_pRewardIcon = nullptr;
    engine::Sprite* m_pCircle = nullptr;
    engine::Label* m_pTitle = nullptr;
    engine::Label* m_pName = nullptr;
    engine::Label* m_pNextLabel = nullptr;
    engine::Label* m_pProgressText = nullptr;
    engine::Label* m_pRewardCount = nullptr;
    CMenuItemImage* m_pNextButton = nullptr;
    engine::Vec2 m_GiftHome;
    engine::LayerColor* m_pRegionDim = nullptr;
    engine::SkeletonAnimation* m_pGiftAnimation = nullptr;
    engine::Label* m_pRewardMessage = nullptr;
    engine::Label* m_pMessageCount = nullptr;
    engine::Sprite* m_pMessageIcon = nullptr;
    engine::Sprite* m_pPulseRing = nullptr;
    engine::Sprite* m_pGameComplete = nullptr;
    CMenuItemImage* m_pOkayButton = nullptr;
};
