#pragma once
// A popup's managers do not let the back key act on a popup still sliding
// in, yet a hurried player's press must not vanish either: it is held and
// acted on as a fresh press in the frame the popup comes to rest. However
// many presses came during the slide, one acts; a popup that starts to close,
// or a screen that goes, before it rests drops it. A tap a popup takes only
// once it rests is held the same way.

#include <functional>

namespace engine {
class Node;
}

class SlideInBackPress {
public:
    // Call first thing on a back press. While `slidingIn` the press is held
    // and true is returned: the caller acts on nothing now.
    bool hold(bool slidingIn) {
        if (slidingIn) m_held = true;
        return slidingIn;
    }
    // The popup `host` shows has come to rest: a held press acts once
    // through `press`, unless the screen `host` is on is going (replaced,
    // covered, or on its way out in a transition).
    void settled(const engine::Node* host, const std::function<void()>& press);
    // The popup closes or goes: the held press goes with it.
    void drop() { m_held = false; }
    bool isHeld() const { return m_held; }

    // True while `node` is on the screen the player has, or on the one
    // coming in.
    static bool onScreen(const engine::Node* node);

private:
    bool m_held = false;
};
