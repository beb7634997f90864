#pragma once
// One ludo coin. It counts its place on its own path from its own start
// square (-1 yard, 0..50 track, 51..55 finishing lane, 56 finished); global
// squares compare coins of different colours. Its positions are given in
// the red seat's frame: the seat's coin layer is turned for the others.

#include <functional>
#include <vector>

#include "engine/base/Node.h"
#include "engine/base/Types.h"
#include "games/ludo/NLD_Types.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class ImageView;
}
}  // namespace engine

namespace ludo {

// The tint of a seat's coins and glow.
engine::Color3B coinColour(BoardZone zone);

class NLD_PlayerCoin : public engine::Node {
public:
    static NLD_PlayerCoin* create(int playerIndex, BoardZone zone);
    bool init() override;

    // Records the point as the coin's yard spot.
    void setPosition(const engine::Vec2& position) override;
    using engine::Node::setPosition;

    static void setPathPositions();
    static const std::vector<engine::Vec2>& pathPositions();

    bool canMove(int n) const;
    bool isOnBoard() const { return m_index >= 0 && m_index <= kLastTrackIndex; }
    bool isInSafeZone() const;
    int getGlobalIndex(int n) const;
    int getIndexForGlobalIndex(int g) const;
    int getGlobalDistanceFromOther(int g) const;
    bool isInHomeLane() const;
    static bool sortByIndex(const NLD_PlayerCoin* a, const NLD_PlayerCoin* b);

    void moveForward(int n, std::function<void()> done);
    void moveBackward(int n, std::function<void()> done);
    void highLight(bool on);
    void setTouchEnable(bool on);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setLabelCount(int k);
    void setCoinPositionAtPlace(CoinPositionAtPlace slot);
    // The touch-ended phase on the coin's picture.
    void coinTouched();

    engine::Vec2 getDxDyTop() const;
    engine::Vec2 getDxDyBottom() const;
    engine::Vec2 getDxDyLeft() const;
    engine::Vec2 getDxDyRight() const;

    int getPlayerIndex() const { return m_playerIndex; }
    BoardZone getZone() const { return m_zone; }
    int getIndex() const { return m_index; }
    // Places the coin's count directly (board set-up and tests).
    void setIndex(int index) { m_index = index; }
    bool isHighlighted() const { return m_highlighted; }
    bool isTouchArmed() const { return m_touchArmed; }
    int getLabelCount() const { return m_shownCount; }
    bool isLabelShown() const { return m_shownCount >= 2; }
    CoinPositionAtPlace getCoinPositionAtPlace() const { return m_slot; }
    const engine::Vec2& getYardSpot() const { return m_yardSpot; }
    void setTouchedCallback(std::function<void(NLD_PlayerCoin*)> cb) { m_onTouched = std::move(cb); }

    engine::ui::ImageView* getPicture() const { return m_picture; }
    engine::Sprite* getGlow() const { return m_glow; }
    // The bold mark round a coin that waits for a tap.
    engine::Node* getChoiceMark() const { return m_choiceMark; }
    engine::Label* getCountLabel() const { return m_countLabel; }

private:
    engine::Vec2 slotOffset(CoinPositionAtPlace slot) const;

    int m_playerIndex = 0;
    BoardZone m_zone = RED;
    int m_index = kYard;
    int m_shownCount = 1;
    bool m_highlighted = false;
    bool m_touchArmed = false;
    bool m_touchEnabled = true;
    std::function<void(NLD_PlayerCoin*)> m_onTouched;
    engine::Vec2 m_yardSpot;
    CoinPositionAtPlace m_slot = CENTER;
    engine::Vec2 m_slotOffset;
    engine::ui::ImageView* m_picture = nullptr;
    engine::Sprite* m_glow = nullptr;
    engine::Node* m_choiceMark = nullptr;
    engine::Label* m_countLabel = nullptr;
};

}  // namespace ludo
