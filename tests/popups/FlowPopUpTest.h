#pragma once
// Fixture of the game-flow popup tests: the popup-manager fixture with a
// wallet set to a balance and, for the Challenge, the HUD's per-frame call
// of the revive popup.

#include <string>

#include "backend/ExperimentController.h"
#include "common/LanguageTranslator.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "popups/RevivePopUp.h"
#include "tests/popups/PopUpTest.h"

class FlowPopUpTest : public PopUpTest {
protected:
    void SetUp() override {
        PopUpTest::SetUp();
        LanguageTranslator::getInstance()->LoadTranslationFile();
    }
    void setCoins(int coins) { wallet()->addCoins(coins - wallet()->getCoinCount(), COIN_REWARD_UNKNOWN, eGame_None); }
    // The Challenge HUD steps the revive popup every frame while it is up.
    StandInOwner* makeChallengeOwner() {
        StandInOwner* o = makeOwner(eScreenType_ChallengeHud);
        o->schedule(
            [o](float dt) {
                if (o->manager->getPopUpType() == 15) {
                    if (auto* revive = dynamic_cast<RevivePopUp*>(o->manager->getPopUp())) revive->OnUpdateFrame(dt);
                }
            },
            "ReviveStep");
        return o;
    }
    engine::Node* named(const std::string& name) const {
        return engine::test::findByName(popups()->getPopUp(), name);
    }
    std::string text(const std::string& name) const { return engine::test::textOf(named(name)); }
    static std::string tr(const char* tag) {
        return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
    }
    int firCount(const std::string& event) const {
        int n = 0;
        for (const auto& args : bridge->argsOf("PostFirBaseAnalyticsEvents")) n += !args.empty() && args[0] == event;
        return n;
    }
};
