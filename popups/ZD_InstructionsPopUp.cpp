/*
 * Shows a table of coin compensations by level and pays the amount that fits the current level
 * when the claim button is pressed. The table text and the payment both come from kBands and
 * kTopCoins, so a change there alters both together.
 */
#include "popups/ZD_InstructionsPopUp.h"

#include "base/Globals.h"

using namespace engine;

namespace {

// The compensation by level: a level under `below` gets `coins`; the
// popup's table is written from the same bands.
struct CompensationBand {
    int below;
    int coins;
};
// Keep the limits ascending: the lookup takes the first band that fits, and the table prints each
// band's lower end from the limit before it.
const CompensationBand kBands[] = {{10, 500}, {20, 750}, {30, 1000}, {50, 3000}};
const int kTopCoins = 5000;

std::string bandLine(const std::string& levels, int coins) {
    return "LEVEL " + levels + " -------- " + std::to_string(coins) + " ZANDRI";
}

}  // namespace

std::string ZD_InstructionsPopUp::compensationTable() {
    std::string text = bandLine("< " + std::to_string(kBands[0].below), kBands[0].coins);
    // Starts at 1 because the first band has no lower end and is written as "< 10" above. The
    // second runs from the previous limit to its own less one, giving "10 TO 19".
    for (std::size_t i = 1; i < sizeof(kBands) / sizeof(kBands[0]); ++i) {
        text += "\n " + bandLine(std::to_string(kBands[i - 1].below) + " TO " + std::to_string(kBands[i].below - 1),
                                 kBands[i].coins) + " ";
    }
    const int top = kBands[sizeof(kBands) / sizeof(kBands[0]) - 1].below;
    return text + "\n " + bandLine(std::to_string(top) + " AND ABOVE", kTopCoins);
}

ZD_InstructionsPopUp::ZD_InstructionsPopUp(const std::function<void()>& closeCallback)
    : OnboardingPopUp(closeCallback, "ZD_InstructionsPopUp") {
    const Color3B white = Color3B::WHITE;
    addTexts({{"OldChange1", 35.f, Size(300.f, 200.f), 384.f, 844.f, Color3B(254, 168, 11)},
              {"OldChange2", 30.f, Size(540.f, 200.f), 384.f, 760.f, white},
              {"OldChange3", 25.f, Size(540.f, 250.f), 384.f, 635.f, white},
              {"OldChange4", 25.f, Size(540.f, 250.f), 384.f, 485.f, white},
              {compensationTable(), 27.f, Size::ZERO, 384.f, 320.f, white, true}});
    addButton("Claim", 35.f, Size(-1.f, 150.f), 384.f, Vec2(0.f, 5.f), [this](Ref* s) { OnClaimButtonPressed(s); });
}

// The limits are exclusive: level 9 gets 500, level 10 gets 750, and level 50 passes every band
// and gets 5000.
int ZD_InstructionsPopUp::getCompnsationCoins() {
    const int level = me_iLevelNumber;
    for (const CompensationBand& band : kBands) {
        if (level < band.below) return band.coins;
    }
    return kTopCoins;
}

void ZD_InstructionsPopUp::OnClaimButtonPressed(Ref* sender) {
    if (!acceptPress(sender)) return;
    const int coins = getCompnsationCoins();
    // The coin animation runs only when grantOnce reports true for this key. The update event and
    // the answer follow either way, so the popup still gets its answer when nothing is granted.
    if (grantOnce(kGrantKey, coins)) doCoinAddUpAnimation(Vec2(384.f, 180.f), coins);
    dispatch("UpdateCoins");
    answerAfterFlight("ZDInsPop");
}

void ZD_InstructionsPopUp::doCoinAddUpAnimation(const Vec2& point, int amount) {
    coinAddUp(point, amount, CoinAddUpStyle());
}
