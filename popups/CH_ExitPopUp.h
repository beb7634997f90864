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
    static void addScoreLines(engine::Sprite* panel, int score, const std::string& scoreName);
    // The panel's caption alone, in the given colour (the quiz's own panel
    // has its own colours).
    static engine::Label* addScoreCaption(engine::Sprite* panel, const engine::Color4B& colour);
    static constexpr float kScoreCaptionSize = 20.f;
    static constexpr float kScoreCaptionMargin = 8.f;
    std::string getDescription() const override { return "CH_ExitPopUp"; }

private:
    engine::Sprite* m_pBackground = nullptr;
    int m_iScore = 0;
};
