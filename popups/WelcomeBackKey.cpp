/*
 * Turns a back key press into a tap on a named menu item, retried frame by frame until the item
 * can take it or the frames run out. The wait is a chain of tagged actions on the owner, each
 * scheduling the next.
 */
#include "popups/WelcomeBackKey.h"

#include "engine/2d/MenuItem.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Node.h"

using namespace engine;

namespace {

// Three seconds of frames.
constexpr int kFrames = 180;
constexpr int kTag = 0x57424b;  // one wait at a time

MenuItem* namedItem(Node* node, const std::string& name) {
    if (node == nullptr) return nullptr;
    // A node with the right name that is no menu item gives null, and the search goes on with its
    // siblings, not its children.
    if (node->getName() == name) return dynamic_cast<MenuItem*>(node);
    for (Node* child : node->getChildren())
        if (MenuItem* found = namedItem(child, name)) return found;
    return nullptr;
}

void attempt(Node* owner, const std::function<Node*()>& welcome, const std::function<bool()>& settled,
             const std::string& button, int framesLeft) {
    if (settled()) {
        MenuItem* item = namedItem(welcome(), button);
        if (item != nullptr && item->isVisible() && item->isEnabled()) {
            item->activate();
            return;
        }
    }
    if (framesLeft <= 0) return;
    // Captures by value, because the caller's functions and string may be gone by the next frame.
    // The welcome is looked up anew at each try, so no pointer to it is kept between frames.
    Action* next = Sequence::create(DelayTime::create(1.f / 60.f), CallFunc::create([=]() {
                                        attempt(owner, welcome, settled, button, framesLeft - 1);
                                    }),
                                    nullptr);
    next->setTag(kTag);
    owner->runAction(next);
}

}  // namespace

void tapWelcomeOnBack(Node* owner, const std::function<Node*()>& welcome, const std::function<bool()>& settled,
                      const std::string& button) {
    if (owner == nullptr) return;
    // A second press restarts the wait; two chains side by side could tap the button twice.
    owner->stopAllActionsByTag(kTag);
    attempt(owner, welcome, settled, button, kFrames);
}
