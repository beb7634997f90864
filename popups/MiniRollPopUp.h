#pragma once
// The prize roll: Start sets a four-digit counter running, the second press
// stops it and the value decides the prize (1000 the jackpot of 250 coins,
// 996-1004 100 coins, 990-1010 2 hints). Rolls are a stored count; after
// the last one a free roll comes back two hours later, or at once for a
// rewarded video; a prize won with the last roll can be doubled by a video
// under the reward-video experiment; a bought ten-roll pack shows up here;
// a prize brings up a share button.

#include <ctime>

#include "engine/base/TickClock.h"
#include "engine/base/Lifetime.h"
#include "popups/EconomyPopUp.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class MiniRollPopUp : public EconomyPopUp {
public:
    explicit MiniRollPopUp(const std::function<void()>& closeCallback);
    ~MiniRollPopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }
    void SetBannerHide() override { hideBannerOnTablet(); }

    void OnStartButtonPressed();
    void OnUpdateFrame(float dt);
    void CheckForPrize();
    void doPrizeAddUpAnimation(const engine::Vec2& position, float scale, bool withCoin,
                               const std::string& text, float rise);
    void doBlinkAnimation(engine::Sprite* bar, const engine::Color3B& colour1, const engine::Color3B& colour2);
    void changeRewardTexture(const std::string& picture);
    void setAnimationComplete();
    void setRollEnable(bool enable);
    void showWatchVideoButton(bool show);
    void UpdateRollCount();
    void ShowTimer();
    void UpdateTimer();
    void OnFreeRollButtonPressed(engine::Ref* sender);
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void OnPurchaseSucceed();
    void OnPurchaseFailed();
    void OnShareButtonPressed();
    void CaptureScreenShot();
    void afterCaptureScreenShot(bool succeeded, const std::string& path);
    // Answers of captures asked for by this object come to it only while it lives.
    engine::Lifetime m_captureLifetime;
    void RemoveAlphaBg();
    void addPrizeItems(const engine::Vec2& position, int amount);

    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);
    CMenuItemImage* getButtonMadeSmallest(const std::function<void(engine::Ref*)>& callback);
    void doScaleAnimation(engine::Node* button, float sx, float sy);
    void stopButtonScaleAnimation(engine::Node* button, float sx, float sy);

    int getCounter() const { return m_iCounter; }
    // Sets the running counter (tests stop the roll on a chosen value).
    void setCounter(int value) { m_iCounter = value; }

private:
    CMenuItemImage* bigButton(const std::string& text, float fontSize, const std::function<void(engine::Ref*)>& cb);
    engine::Sprite* rowBar(float y);
    void setStartText(const std::string& text, const engine::Color3B& colour);
    void rollsInHand(bool plainX);
    void grantPrize(bool doubled);

    CMenuItemImage* m_pStartButton = nullptr;
    CMenuItemImage* m_pFreeRollButton = nullptr;
    CMenuItemImage* m_pShareButton = nullptr;
    CMenuItemImage* m_pDoubleButton = nullptr;
    engine::Sprite* m_pTimerPlate = nullptr;
    engine::Sprite* m_pJackpotBar = nullptr;
    engine::Sprite* m_pCoinBar = nullptr;
    engine::Sprite* m_pHintBar = nullptr;
    engine::Sprite* m_pVeil = nullptr;
    engine::Sprite* m_pRewardIcon = nullptr;
    engine::Label* m_pWaitText = nullptr;
    engine::Label* m_pStartText = nullptr;
    engine::Label* m_pCounterText = nullptr;
    engine::Label* m_pTitle = nullptr;
    std::time_t m_tStart = 0;
    std::time_t m_tNow = 0;
    double m_dWait = 7200.0;
    engine::TickClock m_fTick;
    float m_fRemaining = 0.f;
    float m_fReEnable = 0.f;
    int m_iPresses = 0;
    int m_iCounter = 0;
    int m_iStep = 1;
    int m_iCompletions = 0;
    bool m_bWon = false;
    bool m_bTutorial = false;
    bool m_bReEnablePending = false;
    bool m_bDoubleRequested = false;
    bool m_bPressedOnce = false;
};
