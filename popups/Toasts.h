#pragma once
// A notice banner built like the taunt picker; no screen creates one. With
// a text it shows a grey banner that fades in; without, a six-row panel.

#include <string>

#include "engine/base/Node.h"

namespace engine {
class Sprite;
}

class Toasts : public engine::Node {
public:
    Toasts();
    explicit Toasts(const std::string& statusKey);

    void AnimateTontsFadeIn();
    void AnimateTonts();
    void ExitAnimation();
    void itemAction(engine::Ref* /*item*/) {}
    void setNewString(const std::string& key) { m_strStatusKey = key; }
    static std::string getTontDescription(int k);
    // The English description of an achievement name; "" for another name.
    static std::string getDescription(const std::string& achievement);
    // The text of a connection status key.
    static std::string OpponentString(const std::string& key);
    // The banner's moves, which the taunt node shares: a drop by its own
    // height and back after 2 s, and a 3-s fade out.
    static void dropAndRise(engine::Node* panel);
    static void fadeOut(engine::Node* panel);

    engine::Sprite* getPanel() const { return m_pPanel; }

private:
    engine::Sprite* m_pPanel = nullptr;
    std::string m_strStatusKey;
};
