#pragma once
// Asks whether to leave a running ludo game (against the computer or on one
// device): a title, a notice, a game tip, Yes and No. Built hidden with the
// play scene; each show slides in from the left again.

#include <functional>

#include "games/ludo/NLD_PlayPopup.h"

namespace engine {
class MenuItem;
}

namespace ludo {

class NLD_ExitPopup : public NLD_PlayPopup {
public:
    static NLD_ExitPopup* create(std::function<void(bool)> onAnswer);
    bool init() override;

    void show();
    void hide(const std::function<void()>& done);
    void yesButtonPressed();
    void noButtonPressed();
    void setNativeAdsVisible(bool visible);

    bool isAnswered() const { return m_answered; }
    engine::MenuItem* getYesButton() const { return m_yes; }
    engine::MenuItem* getNoButton() const { return m_no; }

private:
    // Yes (leave) or No, once: the popup slides out and then answers.
    void answer(bool leave);

    std::function<void(bool)> m_onAnswer;
    bool m_answered = false;
    // A slide-out is under way: the other button waits for its answer.
    bool m_leaving = false;
    engine::MenuItem* m_yes = nullptr;
    engine::MenuItem* m_no = nullptr;
};

}  // namespace ludo
