#include "popups/ZD_TutorialGamesPopUp.h"

#include "common/FitText.h"
#include "common/Globals.h"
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
}  // namespace

ZD_TutorialGamesPopUp::ZD_TutorialGamesPopUp(const std::function<void()>& closeCallback)
    : OnboardingPopUp(closeCallback, "ZD_TutorialGamesPopUp") {
    addTexts({{"OldUserGames", 35.f, Size(530.f, 200.f), 384.f, 834.f, Color3B::WHITE}});
    addLogo(683.f, 0.663f);
    Vec2 p(230.f, 500.f);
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
        Label* name = systemLabel(getNameOfthegame(n), 27.f, Size(0.f, 350.f));
        name->setTag(1);
        // The tiles' game colours are light: the names take a dark edge.
        edgeLightText(name, 30, 30, 40);
        name->setPosition(Vec2(ts.width / 2.f, ts.height * 0.23f));
        tile->addChild(name, 1);
        fitLabelToParent(name, 0.f, true);
        Label* translated = systemLabel(m_strGameName, 27.f, Size(0.f, 350.f));
        translated->setTag(2);
        edgeLightText(translated, 30, 30, 40);
        translated->setPosition(Vec2(ts.width / 2.f, ts.height * 0.1f));
        tile->addChild(translated, 1);
        fitLabelToParent(translated, 0.f, true);
        if (english) {
            name->setVisible(false);
            translated->setPosition(Vec2(ts.width / 2.f, ts.height * 0.18f));
        }
        p.x += 150.f;
        if (n == 3) p = Vec2(300.f, p.y - 170.f);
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
