#pragma once
// The daily quiz's exit question on the back key: the run's score so far,
// "EndNow" (end the run, without the day's reward) or "PlayOn".

#include <functional>
#include <string>

#include "popups/FlowPopUp.h"

namespace engine {
class Sprite;
}

class CH_ExitPopUp : public FlowPopUp {
public:
    explicit CH_ExitPopUp(const std::function<void()>& closeCallback);
    ~CH_ExitPopUp() override;
    void OnButtonPressed(engine::Ref* sender) override;
    int getScore() const { return m_iScore; }
    // The daily quiz's score panel: "YourScore" over the score, both on the
    // panel picture; the exit question and the result card show the same.
    static void addScoreLines(engine::Sprite* panel, int score, bool small, const std::string& scoreName);
    std::string getDescription() const override { return "CH_ExitPopUp"; }

private:
    engine::Sprite* m_pBackground = nullptr;
    int m_iScore = 0;
};
