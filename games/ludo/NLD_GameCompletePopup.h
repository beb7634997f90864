#pragma once
// The result of a ludo game: "Completed", the seats with their names, the
// winner's label over the winning seat, a game tip, Home and Play Again. In
// a coin-bet match it shows both avatars and flies the prize to the
// winner's coin field; a match won by the player is paid here, once.

#include <functional>
#include <vector>

#include "games/ludo/NLD_PlayPopup.h"
#include "games/ludo/NLD_PlayerInfo.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

namespace ludo {

class NLD_GameCompletePopup : public NLD_PlayPopup {
public:
    static NLD_GameCompletePopup* create(const SeatList& seats, std::function<void()> onReplay, bool match);
    bool init() override;

    void show(int winner);
    void hide(const std::function<void()>& done);
    void homeButtonPressed();
    void restartButtonPressed();
    void setNativeAdsVisible(bool visible);
    void addExtraItemsForMultiPlayer();
    void coinAddingAnimations(bool toPlayer);
    void removeSprite(engine::Node* coin);

    int getWinner() const { return m_winner; }
    bool isShown() const { return m_shown; }
    engine::Label* getWinnerLabel() const { return m_winnerLabel; }
    engine::Label* getPlayerAmount() const { return m_playerAmount; }
    engine::Label* getOpponentAmount() const { return m_opponentAmount; }
    engine::Label* getMiddleAmount() const { return m_middleAmount; }
    engine::MenuItem* getHomeButton() const { return m_home; }
    engine::MenuItem* getPlayAgainButton() const { return m_again; }

private:
    void addSeats();
    void placeWinnerLabel();
    void celebrate();

    SeatList m_seats;
    std::function<void()> m_onReplay;
    bool m_match = false;
    int m_winner = 0;
    // The popup shows once per game and answers once: the prize is paid
    // and a replay (which charges a match's stake again) starts only once.
    bool m_shown = false;
    bool m_answered = false;
    engine::Label* m_winnerLabel = nullptr;
    // Each seat's picture and name, in seat order: the winner's label is
    // placed in the room between its seat and what stands above it.
    std::vector<engine::Node*> m_seatPictures;
    std::vector<engine::Label*> m_seatNames;
    engine::Label* m_versus = nullptr;
    engine::Sprite* m_sunrays = nullptr;
    engine::Sprite* m_middleField = nullptr;
    engine::Sprite* m_playerField = nullptr;
    engine::Sprite* m_opponentField = nullptr;
    engine::Label* m_middleAmount = nullptr;
    engine::Label* m_playerAmount = nullptr;
    engine::Label* m_opponentAmount = nullptr;
    engine::MenuItem* m_home = nullptr;
    engine::MenuItem* m_again = nullptr;
    float m_counted = 0.f;
    float m_remaining = 0.f;
};

}  // namespace ludo
