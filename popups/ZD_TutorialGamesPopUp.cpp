#include "popups/ZD_TutorialGamesPopUp.h"

#include "base/Globals.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

using namespace engine;

namespace {
struct Game {
    const char* english;
    const char* tag;
};
const Game kGames[] = {{"WORD SEARCH", "WordSearch"},
                       {"FOUR LETTERS", "Quilo"},
                       {"SNAKE AND LADDER", "Snake&Ladder"},
                       {"ZUZE QUIZ", "Quiz"},
                       {"LUDO", "Ludo"}};
// Each tile's names under it, in design units.
constexpr float kNameSize = 20.f;
constexpr float kNameWidth = 170.f;
constexpr float kNameHeight = 28.f;
constexpr float kEnglishNameWidth = 176.f;
// From one tile's middle to the next, room for the longest English name.
constexpr float kTileStep = 180.f;
}  // namespace

ZD_TutorialGamesPopUp::ZD_TutorialGamesPopUp(const std::function<void()>& closeCallback)
    : OnboardingPopUp(closeCallback, "ZD_TutorialGamesPopUp") {
    addTexts({{"OldUserGames", 35.f, Size(530.f, 200.f), 384.f, 834.f, Color3B::WHITE}});
    addLogo(683.f, 0.663f);
    // Three tiles in the first row, two in the second, each row centred.
    Vec2 p(384.f - kTileStep, 500.f);
    const bool english = me_Language == "ENGLISH";
    for (int n = 1; n <= 5; ++n) {
        Sprite* tile = addSprite("GameTitle" + std::to_string(n + 1) + ".png", p.x, p.y, 1);
        if (tile == nullptr) tile = Sprite::create();
        if (tile->getParent() == nullptr) {
            tile->setPosition(at(p.x, p.y));
            addChild(tile, 1);
        }
        tile->setName("GameTile");
        tile->setScale(0.4f);
        const Size ts = tile->getContentSize();
        // The names stand under the small tile, not on its picture, at a size
        // that reads: set in the tile's own units, which it draws at 0.4.
        const float unit = 1.f / 0.4f;
        auto caption = [&](const std::string& text, int tag, float y, int lines) {
            Label* label =
                systemLabel(text, kNameSize * unit, Size(kNameWidth * unit, static_cast<float>(lines) * kNameHeight * unit));
            label->setTag(tag);
            label->setOverflow(Label::Overflow::SHRINK);
            label->setPosition(Vec2(ts.width / 2.f, y));
            tile->addChild(label, 1);
            return label;
        };
        Label* name = caption(getNameOfthegame(n), 1, -0.5f * kNameHeight * unit, 1);
        // A long English name ("SNAKE AND LADDER") may reach a little past its
        // tile's share of the row, over the gap beside the shorter names of
        // its neighbours, rather than shrinking.
        name->setDimensions(kEnglishNameWidth * unit, kNameHeight * unit);
        // The name in the player's language may take a second line.
        caption(m_strGameName, 2, -(english ? 1.f : 2.f) * kNameHeight * unit, 2);
        if (english) name->setVisible(false);
        p.x += kTileStep;
        if (n == 3) p = Vec2(384.f - 0.5f * kTileStep, p.y - 170.f);
    }
    addButton("Cool", 40.f, Size(150.f, 150.f), 384.f, Vec2(0.f, 5.f), [this](Ref* s) { OnButtonPressed(s); });
}

std::string ZD_TutorialGamesPopUp::getNameOfthegame(int game) {
    if (game < 1 || game > 5) return "";
    m_strGameName = tr(kGames[game - 1].tag);
    return kGames[game - 1].english;
}

void ZD_TutorialGamesPopUp::OnButtonPressed(Ref* sender) {
    if (!acceptPress(sender)) return;
    grantOnce(kGrantKey, kGrant);
    answer("ZDCoolPop");
}
