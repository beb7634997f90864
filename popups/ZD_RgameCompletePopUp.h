#pragma once
// The game-over card of a timed Challenge run of a word game: the run's
// score, best score and coins, the leaderboard submission, and Home or Play
// again. Answers "Home" or "Replay"; the manager charges the next run.

#include <functional>

#include "popups/FlowPopUp.h"

class CMenuItemImage;
namespace engine {
class Menu;
}

class ZD_RgameCompletePopUp : public FlowPopUp {
public:
    // What another run costs; the manager charges it on "Replay".
    static constexpr int kReplayPrice = 25;

    // A run whose end the screen has reported itself (a quit, not won)
    // passes `endReported`; otherwise the card reports the run's end.
    explicit ZD_RgameCompletePopUp(const std::function<void()>& closeCallback, bool endReported = false);
    ~ZD_RgameCompletePopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void setNativeAdsVisible(bool visible) override;
    void onReplayPressed(engine::Ref* sender);
    void updateStatsForEchGame();
    static int getSelectedLanguageTag();
    void OnNoThanksPressed();
    void onGreedyButtonPressed() {}
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void addBuyItemBg(const engine::Vec2& point, int index);
    void doCoinAddUpAnimation(const engine::Vec2& point, int amount);

    int getScore() const { return m_iScore; }
    int getBestScore() const { return m_iBestScore; }
    int getCoinsEarned() const { return m_iCoinsEarned; }

private:
    void OnUpdateFrame(float dt);
    void buildCard();

    int m_iScore = 0;
    int m_iBestScore = 0;
    int m_iCoinsEarned = 0;
    int m_iWordsAnswered = 0;
    float m_fSessionTime = 0.f, m_fShortestTime = 0.f, m_fLongestTime = 0.f;
    bool m_bReplayPressed = false;
    bool m_bCoinFlightPending = false;
    int m_iCoinFlightAmount = 0;
    bool m_bTimerRunning = false;
    float m_fTimerElapsed = 0.f;
    bool m_bNativeAdLayout = false;
    float m_fStripScale = 9.375f;
    CMenuItemImage* m_pHomeButton = nullptr;
    CMenuItemImage* m_pReplayButton = nullptr;
    engine::Menu* m_pMenu = nullptr;
};
