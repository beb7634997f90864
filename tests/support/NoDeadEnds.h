#pragma once
// The check that no popup a screen asks for leaves the player without taps.
// A screen turns its buttons off and asks its manager for a popup by type;
// for every type from 1 to 66 either that popup comes up (and takes the
// taps itself) or the screen answers a tap again. The popup table is the
// library's own, so a type that gains a popup only moves to the first case.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/PopUp.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "popups/PopUpManager.h"

namespace engine::test {

struct DeadEndProbe {
    // Shows a fresh screen, ready for touches, and gives its manager.
    std::function<PopUpManager*()> build;
    // What the screen does before it asks for a popup.
    std::function<void()> buttonsOff;
    // Lets frames run.
    std::function<void(float)> stepSeconds;
    // Taps something on the screen and says whether the screen answered.
    std::function<bool()> tapAnswered;
};

inline bool isOnRunningScene(Node* node) {
    Scene* scene = Director::getInstance()->getRunningScene();
    for (Node* n = node; n != nullptr; n = n->getParent()) {
        if (n == scene) return node->isVisible();
    }
    return false;
}

// Returns the types that came up as popups.
inline std::vector<int> expectEveryPopUpTypeLeavesTaps(const DeadEndProbe& probe) {
    std::vector<int> shown;
    for (int type = 1; type <= 66; ++type) {
        SCOPED_TRACE("popup type " + std::to_string(type));
        PopUpManager* popups = probe.build();
        if (popups == nullptr || popups->getPopUp() != nullptr) {
            ADD_FAILURE() << "the screen did not come up free of popups";
            return shown;
        }
        probe.buttonsOff();
        popups->LoadPopUp(type, 0);
        probe.stepSeconds(0.6f);
        if (PopUp* popup = popups->getPopUp()) {
            EXPECT_TRUE(isOnRunningScene(popup));
            shown.push_back(type);
            continue;
        }
        EXPECT_TRUE(probe.tapAnswered()) << "the screen is left without taps";
    }
    return shown;
}

}  // namespace engine::test
