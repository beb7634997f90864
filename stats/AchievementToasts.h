#pragma once
// A banner that drops in from above the top edge with an achievement's tag
// word and toast text, waits and goes back up.

#include <string>

#include "engine/base/Node.h"

class AchievementToasts : public engine::Node {
public:
    // Null when the node cannot be built.
    static AchievementToasts* create(const std::string& tagWord);
    ~AchievementToasts() override;

    // The toast text of the tag word (the empty string for other words); it
    // is also what the node tree shows for the banner.
    std::string getDescription() const override;
    // Down by its own height in 0.5 s (elastic in, period 0.85), a pause of
    // 2 s, then in 0.5 s (elastic out) to one height above where it started.
    void AnimateToasts();

protected:
    // Made by create(), through the engine's one creation path.
    template <typename T, typename Initialize>
    friend T* engine::createWith(Initialize&&);
    AchievementToasts() = default;
    bool initWithTag(const std::string& tagWord);

private:
    std::string m_strTagWord;
};
