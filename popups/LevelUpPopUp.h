#pragma once
// The celebration of a new XP level in a word game: dark bands sweep in, a
// ribbon with the title drops, a ring fills round the old level number, the
// number bursts into stars and comes back as the new level, and Next rises.
// Next plays it all backwards; when the last band has left the popup
// answers "Close". Placed at (0, 0) unscaled: its positions are design
// points.

#include <algorithm>
#include <functional>

#include "base/Globals.h"
#include "popups/FlowPopUp.h"

namespace engine {
class Label;
class Sprite;
class Node;
class ProgressTimer;
}  // namespace engine
class CMenuItemImage;

class LevelUpPopUp : public FlowPopUp {
public:
    explicit LevelUpPopUp(const std::function<void()>& closeCallback);
    ~LevelUpPopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void setNativeAdsVisible(bool visible) override;
    engine::Rect getPopUpContentRect() override { return engine::Rect(); }

    void LoadLevelUpElement();
    void UpdateLevelCount();
    void UnLoadLevelUpElement();
    void stripAnimationCallback();
    void playLevelUpSound();
    void doParticleEffect();
    void setEnableMenuItem(bool enabled);
    void OnUpdateFrame(float dt);
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    // Asks for a rewarded video (no button of this popup offers one).
    void OnEarnCoinButtonPressed();

    static int getThelevelCountDiffGame();
    static int getLanguageLevelCount();
    static int getWSLanguageLevelCount();
    static int getQuiloLanguageLevelCount();
    static int getQuizLanguageLevelCount();
    // How long band i (1 to 20) moves.
    static float bandDuration(int i);

    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);
    void doCoinAddUpAnimation(const engine::Vec2& point, int amount);

    engine::Label* getLevelLabel() const { return m_pLevelLabel; }
    engine::Sprite* getNumberPlate() const { return m_pNumberPlate; }
    CMenuItemImage* getNextButton() const { return m_pNextButton; }
    engine::Node* getBandContainer() const { return m_pBands; }
    // The coins of me_iRewardCoin not paid yet: the level-up's own, not
    // those of the videos, which pay as they end.
    int getUnpaidRewardCoins() const { return std::max(0, me_iRewardCoin - m_iVideoCoinsPaid); }

private:
    int m_iVideoCoinsPaid = 0;
    void moveBand(engine::Node* band, int i, bool arriving);

    engine::Node* m_pBands = nullptr;
    engine::Node* m_pSunRayContainer = nullptr;
    engine::Sprite* m_pSunRays = nullptr;
    engine::Sprite* m_pRibbon = nullptr;
    engine::Sprite* m_pStar = nullptr;
    engine::Sprite* m_pCircle = nullptr;
    engine::Sprite* m_pNumberPlate = nullptr;
    float m_fPlateScale = 0.f;
    engine::ProgressTimer* m_pRing = nullptr;
    engine::Label* m_pLevelLabel = nullptr;
    CMenuItemImage* m_pNextButton = nullptr;
    int m_iBandCount = 0;
    bool m_bBandsArriving = true;
    bool m_bCoinFlightPending = false;
    bool m_bLeaving = false;
    float m_fBandDuration = 1.f;
    float m_fButtonDrop = 360.f;
};
