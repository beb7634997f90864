#pragma once
// The result card of a coin-bet match: both sides as "VS", a click per round
// each side won, a celebration behind the winner and twenty coins flying
// into the winner's field; then Home or Play again. A win pays twice the
// stake charged for this match, once, when the card is built.

#include <functional>
#include <memory>
#include <string>

#include "popups/FlowPopUp.h"

class CMenuItemImage;
namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine

class MGameCompletePopUp : public FlowPopUp {
public:
    // `playerRounds` and `opponentRounds` are the rounds the match that
    // opens the card counted for each side.
    MGameCompletePopUp(const std::function<void()>& closeCallback, bool won, int playerRounds, int opponentRounds);
    ~MGameCompletePopUp() override;
    // The bet's result as the card reports it to analytics.
    static void postBetResult(bool won, int stake);

    void OnButtonPressed(engine::Ref* sender) override;
    void setNativeAdsVisible(bool visible) override;

    void increaseWinsofPlayerandOppo();
    void addNumberForWinsPlayer();
    void addNumberForWinsOppo();
    void fadeInAllLabels();
    void winSounds();
    void coinAddingAnimations();
    void removeSprite(engine::Node* coin);
    void enableButtons();
    void afterCaptureScreenShot(bool succeeded, const std::string& path);
    void doParticleEffect(const engine::Vec2& point, int count);
    void doParticleEffect(const engine::Vec2& point);
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    CMenuItemImage* getButtonMadeSmallest(const std::function<void(engine::Ref*)>& callback);
    void onGreedyButtonPressed() {}

    bool isWon() const { return m_bWon; }
    int getWinAmount() const { return m_iWin; }
    engine::Label* getWinnerLabel() const { return m_pWinnerLabel; }
    engine::Label* getWinningsLabel() const { return m_pWinningsLabel; }
    engine::Label* getPlayerAmountLabel() const { return m_pPlayerAmount; }
    engine::Label* getOpponentAmountLabel() const { return m_pOpponentAmount; }
    engine::Menu* getMenu() const { return m_pMenu; }
    engine::Sprite* getSunRays() const { return m_pSunRays; }
    int getRoundClicks() const { return m_iRoundClicks; }

private:
    void build(bool adLayout);
    engine::Sprite* addField(float x, float y, engine::Label*& amount, bool large);

    int m_iBestScore = 0;
    bool m_bWon = false;
    int m_iPlayerRounds = 0;
    int m_iOpponentRounds = 0;
    int m_iFee = 0;
    int m_iWin = 0;
    int m_iRoundClicks = 0;
    engine::Sprite* m_pWinningsField = nullptr;
    engine::Sprite* m_pPlayerField = nullptr;
    engine::Sprite* m_pOpponentField = nullptr;
    engine::Label* m_pWinnerLabel = nullptr;
    engine::Label* m_pWinningsLabel = nullptr;
    engine::Label* m_pPlayerAmount = nullptr;
    engine::Label* m_pOpponentAmount = nullptr;
    float m_fWinnerTotal = 0.f;
    float m_fRemaining = 0.f;
    engine::Sprite* m_pSunRays = nullptr;
    engine::Menu* m_pMenu = nullptr;
    float m_fStripScale = 8.59f;
    // Held only by the card: a capture that reports after the card is gone
    // finds it expired.
    std::shared_ptr<char> m_pLifetime = std::make_shared<char>(0);
};
