#pragma once
// Before a ludo game on one device: two, three or four players and a name
// for each colour. The choice stays in the program-wide player count and
// names that the lobby reads when it seats the players; the popup reports
// "Play" or "Close" to the lobby's popup host.

#include "games/shared_board/BoardChoosePlayerPopUp.h"

class ChoosePlayerPopUp : public BoardChoosePlayerPopUp {
public:
    static constexpr int kType = 37;
    explicit ChoosePlayerPopUp(const std::function<void()>& closeCallback);
    void OnButtonPressed(engine::Ref* sender) override;
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }

protected:
    std::vector<Seat> seats(int count) const override;
    void onCountChosen(int count) override;
    void onNameTyped(int tag, const std::string& name) override;
};
