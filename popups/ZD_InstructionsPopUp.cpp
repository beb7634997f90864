#include "popups/ZD_InstructionsPopUp.h"

#include "common/Globals.h"

using namespace engine;

ZD_InstructionsPopUp::ZD_InstructionsPopUp(const std::function<void()>& closeCallback)
    : OnboardingPopUp(closeCallback, "ZD_InstructionsPopUp") {
    const Color3B white = Color3B::WHITE;
    addTexts({{"OldChange1", 35.f, Size(300.f, 200.f), 384.f, 844.f, Color3B(254, 168, 11)},
              {"OldChange2", 30.f, Size(540.f, 200.f), 384.f, 760.f, white},
              {"OldChange3", 25.f, Size(540.f, 250.f), 384.f, 635.f, white},
              {"OldChange4", 25.f, Size(540.f, 250.f), 384.f, 485.f, white},
              {"LEVEL < 10 -------- 500 ZANDRI\n LEVEL 10 TO 20 -------- 750 ZANDRI \n LEVEL 20 TO 30 -------- 1000 "
               "ZANDRI \n LEVEL 30 TO 50 -------- 3000 ZANDRI \n LEVEL >50 -------- 5000 ZANDRI",
               27.f, Size::ZERO, 384.f, 320.f, white, true}});
    addButton("Claim", 35.f, Size(150.f, 150.f), 384.f, Vec2(0.f, 5.f), [this](Ref* s) { OnClaimButtonPressed(s); });
}

int ZD_InstructionsPopUp::getCompnsationCoins() {
    // As the table on the popup reads: level 50 is still "30 TO 50".
    const int level = me_iLevelNumber;
    if (level < 10) return 500;
    if (level < 20) return 750;
    if (level < 30) return 1000;
    if (level <= 50) return 3000;
    return 5000;
}

void ZD_InstructionsPopUp::OnClaimButtonPressed(Ref* sender) {
    if (!acceptPress(sender)) return;
    const int coins = getCompnsationCoins();
    if (grantOnce(kGrantKey, coins)) doCoinAddUpAnimation(Vec2(384.f, 180.f), coins);
    dispatch("UpdateCoins");
    answerAfterFlight("ZDInsPop");
}

void ZD_InstructionsPopUp::doCoinAddUpAnimation(const Vec2& point, int amount) {
    coinAddUp(point, amount, CoinAddUpStyle());
}
