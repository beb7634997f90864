#pragma once
// The popup that opens every coin-bet match, made by the game's betting
// layer: as type 33 the stake picker (six stakes or close), as type 34 the
// matching screen (the opponent search, the entry fee taken at the match,
// the two stakes flying into the pot, then the match).

#include <functional>

#include "popups/FlowPopUp.h"

class CMenuItemImage;
class PlayerMatchLayer;
namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

// One stake of the picker.
struct BetStake {
    float rowY;
    int tag;
    int entryFee;
    int winAmount;
    int pile;
    int coins;
    const char* result;
};

class BetSelectionPopup : public FlowPopUp {
public:
    static constexpr int kStakePicker = 33;
    static constexpr int kMatching = 34;
    static const BetStake kStakes[6];

    BetSelectionPopup(const std::function<void()>& closeCallback, int type);
    ~BetSelectionPopup() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void OnBuyButtonPressed(engine::Ref* sender);
    void loadBetSelectionPopUp();
    void loadPlayerMatchingPopUp();
    void playerMatchDone();
    void playerNotAvailable();
    void playerMatchDoneNavigateToGamePlay();
    void playerMatchnotDoneNavigateMenu();

    int getType() const { return m_iType; }
    bool isMatched() const { return m_bMatched; }
    PlayerMatchLayer* getMatchLayer() const { return m_pMatchLayer; }
    engine::Label* getPotLabel() const { return m_pPotLabel; }
    engine::Label* getPlayerFeeLabel() const { return m_pPlayerFeeLabel; }
    engine::Label* getOpponentFeeLabel() const { return m_pOpponentFeeLabel; }
    engine::Label* getOpponentNameLabel() const { return m_pOpponentNameLabel; }
    engine::MenuItem* getMatchingCloseButton() const { return m_pMatchingClose; }
    engine::Sprite* getPlayerAvatar() const { return m_pPlayerAvatar; }

    // A point on the circle of radius r about c, at a degrees counter-clockwise.
    static engine::Vec2 getRotatedPosition(const engine::Vec2& c, float r, float a);
    // The coin points of pile `kind` (1 to 5) of n coins about c, in the
    // order they are added.
    static std::vector<engine::Vec2> pilePoints(int kind, const engine::Vec2& c, int n);

private:
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void addBuyButton(const engine::Vec2& point, int tag, int fee);
    void addWinsLabel(const engine::Vec2& point);
    void addWinItemsCount(const engine::Vec2& point, int amount);
    void addBetItemBg(const engine::Vec2& point, int row);
    void addCoinsSprites(int kind, const engine::Vec2& c, int n);
    void AddDividerAndAnimation();
    void MoveOutPhotoFrames(engine::Sprite* frame, const engine::Vec2& target, bool opponent);
    void AddOpponentMatchLayer();
    void moveFramesToActualPosition();
    void MoveLayer();
    void fadeInAnimation();
    void coinAddingAnimations();
    void removeSprite(engine::Node* coin);
    void doParticleEffect(const engine::Vec2& point);
    void closeWithoutMatch();

    PlayerMatchLayer* m_pMatchLayer = nullptr;
    engine::Label* m_pPotLabel = nullptr;
    engine::Label* m_pPlayerFeeLabel = nullptr;
    engine::Label* m_pOpponentFeeLabel = nullptr;
    engine::Label* m_pPlayerNameLabel = nullptr;
    engine::Label* m_pOpponentNameLabel = nullptr;
    engine::Sprite* m_pOpponentBox = nullptr;
    engine::Sprite* m_pPlayerBox = nullptr;
    engine::Sprite* m_pPot = nullptr;
    engine::Sprite* m_pPotCoin = nullptr;
    engine::Sprite* m_pPlayerFrame = nullptr;
    engine::Sprite* m_pOpponentFrame = nullptr;
    engine::Sprite* m_pPlayerAvatar = nullptr;
    engine::Sprite* m_pPlaceholderAvatar = nullptr;
    engine::Sprite* m_pPlayerBoxCoin = nullptr;
    engine::Sprite* m_pOpponentBoxCoin = nullptr;
    engine::Menu* m_pStakeMenu = nullptr;
    engine::MenuItem* m_pMatchingClose = nullptr;
    float m_fRemainingFee = 0.f;
    float m_fPotTotal = 0.f;
    int m_iType = 0;
    bool m_bMatched = false;
    // The fee this screen charged: the pot and the labels count it.
    int m_iFee = 0;
    int m_iWin = 0;
};
