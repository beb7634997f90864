/*
 * Uses one layer class for all three screens, told apart by two flags handed to the private
 * constructor. Objects are made through the two create functions, one of which takes the flag for
 * home or between levels, while the other takes the callbacks to the two word games. Numbers,
 * flags and child nodes live in the members below, and the getters give outside code a read of
 * some of them.
 */
#pragma once
// The three Quest screens of word connect beside the board: home (overall
// progress and Play), between levels (the progress toward the next
// milestone, the milestone's hint gift, Next) and game complete (the way on
// to the other word games). The play scene slides them in and out.

#include <functional>
#include <string>

#include "popups/CommonHudLayer.h"

namespace engine {
// Declaring these names is enough while the header only handles pointers to them; a member held by
// value would need the full type.
class Label;
class LayerColor;
class MenuItem;
class Sprite;
namespace ui {
class Scale9Sprite;
}
}  // namespace engine
class CMenuItemImage;

class WC_InterimLayer : public CommonHudLayer {
public:
    // Home (flag false) or between levels (flag true).
    static WC_InterimLayer* create(std::function<void()> back, std::function<void()> next,
                                   std::function<void()> gameComplete, bool betweenLevels);
    // Game complete.
    static WC_InterimLayer* create(std::function<void()> back, std::function<void()> wordHunt,
                                   std::function<void()> wordSearch);
    ~WC_InterimLayer() override;
    bool init() override;
    void setEnableUIButtons(bool enable) override;

    void updatedlevelData();
    void UpdateUIProperties();
    void playProgressAnimation(float duration);
    void playGiftBoxAnimation();
    void addHintCount(int hints);
    void doHintAddUpAnimation(const engine::Vec2& at, int hints);
    void starJumpAnimation();
    void onStarIconPressed();
    void onNavigationButtonPressed();
    void onGameComplete();

    bool isGiftPending() const { return m_bGiftPending; }
    int getReward() const { return m_iReward; }
    int getTarget() const { return m_iTarget; }
    int getSegment() const { return m_iSegment; }
    int getCurrent() const { return m_iCurrent; }
    int getMilestone() const { return m_iMilestone; }
    float getStep() const { return m_fStep; }
    // The node getters hand out the raw member, which is null until that node has been built, so
    // callers must check it.
    engine::Label* getProgressLabel() const { return m_pProgressLabel; }
    engine::Label* getTitleLabel() const { return m_pTitle; }
    engine::ui::Scale9Sprite* getBarFill() const { return m_pBarFill; }
    CMenuItemImage* getNavigationButton() const { return m_pNavigation; }
    engine::Label* getTooltipLabel() const { return m_pTooltipLabel; }
    engine::Sprite* getTooltip() const { return m_pTooltip; }
    bool isBetweenLevels() const { return m_bBetweenLevels; }
    bool isGameComplete() const { return m_bGameComplete; }
    engine::MenuItem* getStar() const { return m_pStar; }

private:
    // Takes only the back callback, so the others have to be stored after construction and before
    // a button can use them.
    WC_InterimLayer(std::function<void()> back, bool betweenLevels, bool gameComplete);
    void addBackground();
    void addProgressPannel();
    void addGameCompleteScreen();
    // The click handler receives an engine::Ref*, while the stored callbacks take no argument, so
    // passing one of those on needs a wrapper that drops the pointer.
    CMenuItemImage* createButton(const std::function<void(engine::Ref*)>& click);
    CMenuItemImage* createGameButtons(const std::string& name, const engine::Vec2& at,
                                      const std::function<void(engine::Ref*)>& click);
    void afterLevelCounted();
    std::string progressText(int done) const;

    engine::Size m_Size;
    // Has no default here, like m_bGameComplete, so the constructor must set both before anything
    // reads them.
    bool m_bBetweenLevels;
    bool m_bGiftPending = false;
    int m_iReward = 0;
    int m_iTarget = 50;
    // The starting values agree with each other: a bar of 600 over a segment of 50 gives the step
    // of 12. The milestone steps WC_Manager builds are 5, 10, 20 or 30 levels long, so 50 is not
    // one of them.
    int m_iSegment = 50;
    int m_iCurrent = 1;
    int m_iMilestone = 50;
    float m_fBarLength = 600.f;
    float m_fStep = 12.f;
    std::function<void()> m_Next;
    std::function<void()> m_Back;
    engine::MenuItem* m_pStar = nullptr;
    CMenuItemImage* m_pNavigation = nullptr;
    engine::Label* m_pPraise = nullptr;
    engine::Sprite* m_pCircle = nullptr;
    engine::Label* m_pTitle = nullptr;
    engine::ui::Scale9Sprite* m_pBarBack = nullptr;
    engine::ui::Scale9Sprite* m_pBarFill = nullptr;
    engine::LayerColor* m_pDim = nullptr;
    engine::Label* m_pRewardCaption = nullptr;
    engine::Sprite* m_pTooltip = nullptr;
    engine::Label* m_pTooltipLabel = nullptr;
    engine::Label* m_pProgressLabel = nullptr;
    engine::Sprite* m_pGiftBox = nullptr;
    engine::Sprite* m_pBubble = nullptr;
    engine::Node* m_pGiftAnimation = nullptr;
    engine::Sprite* m_pTick = nullptr;
    bool m_bGameComplete;
    // Only the game complete create takes the two word game callbacks, and it has no parameter for
    // m_Next or m_GameComplete. Calling an empty std::function throws std::bad_function_call, so
    // test one before use on a screen that may lack it.
    std::function<void()> m_WordHunt;
    std::function<void()> m_WordSearch;
    std::function<void()> m_GameComplete;
};
