#pragma once
// The daily bonus: a five-day ladder of coin rewards (25, 75, 150, 250,
// 500). The rung of the day is claimed behind a pulsing button; the coins
// fly off it and the popup closes itself.

#include "popups/EconomyPopUp.h"

namespace engine {
class Menu;
}

class DailyBonusPopUp : public EconomyPopUp {
public:
    explicit DailyBonusPopUp(const std::function<void()>& closeCallback);

    void OnButtonPressed(engine::Ref* sender) override;
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }

    int UpdateBonusDay();
    void UpdateDailyBonusCycle();
    void OnClaimedButtonPressed();
    void CloseBonusPopUp();

    void addAlphaBgWithDayTag(const engine::Vec2& position, int day);
    void addCoinWithCount(const engine::Vec2& position, int coins, bool claimed);
    void addQuestionWithText(const engine::Vec2& position, bool withText);
    void addClaimButton(const engine::Vec2& position);

    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);
    void doScaleAnimation(engine::Node* button, float scale);
    void stopButtonScaleAnimation(engine::Node* button, float scale);
    void doCoinAddUpAnimation(const engine::Vec2& from, int amount);

    int getCurrentDay() const { return m_iCurrentDay; }
    int getReward() const { return m_iReward; }
    // A claim is open (the daily-bonus rule said so).
    bool isClaimOpen() const { return m_bClaimOpen; }

    static int coinsForDay(int day);

private:
    int m_iCurrentDay = 0;
    engine::Menu* m_pClaimMenu = nullptr;
    int m_iReward = 0;
    bool m_bClaimOpen = false;
};
