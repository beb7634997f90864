#pragma once
// Before a game between people on one device: two, three or four players
// and a name for each colour. The count goes to the stored "PLAYERS_NUM",
// the names to the program-wide player names the game's plates show; the
// popup reports "Play" or "Close" to the lobby's popup host.

#include "games/shared_board/BoardChoosePlayerPopUp.h"

class Snake_ChoosePlayerPopUp : public BoardChoosePlayerPopUp {
public:
    static constexpr int kType = 35;
    explicit Snake_ChoosePlayerPopUp(const std::function<void()>& closeCallback);
    void OnButtonPressed(engine::Ref* sender) override;

protected:
    std::vector<Seat> seats(int count) const override;
    void onCountChosen(int count) override;
    void onNameTyped(int tag, const std::string& name) override;
};
