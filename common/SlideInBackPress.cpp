/*
 * Decides whether a back press held during a popup's slide still acts: settled() gives up the
 * press, then asks onScreen() whether the host's scene is the one running or arriving.
 */
#include "common/SlideInBackPress.h"

#include "engine/base/Director.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"
#include "engine/base/Transition.h"

using namespace engine;

namespace {

// The scene `shown` puts before the player: itself, or what a transition
// brings in.
const Scene* arriving(const Scene* shown) {
    if (const auto* transition = dynamic_cast<const TransitionScene*>(shown)) return transition->getInScene();
    return shown;
}

}  // namespace

bool SlideInBackPress::onScreen(const Node* node) {
    if (node == nullptr || !node->isRunning()) return false;
    const Scene* scene = node->getScene();
    if (scene == nullptr) return false;
    Director* director = Director::getInstance();
    // A queued scene that does not bring in the node's own will replace it, even while the node
    // still runs.
    if (const Scene* next = director->getNextScene(); next != nullptr && arriving(next) != scene) return false;
    const Scene* running = director->getRunningScene();
    return running == scene || arriving(running) == scene;
}

void SlideInBackPress::settled(const Node* host, const std::function<void()>& press) {
    if (!m_held) return;
    // Cleared before the call, so a handler that re-enters settled() finds nothing held.
    m_held = false;
    if (onScreen(host) && press) press();
}
