/*
 * Asks how many people play and what they are called, and writes each answer down as it is given.
 * The base class draws the rows from seats() and reports changes through onCountChosen and
 * onNameTyped; the buttons end in answerPress, which maps their tags to "Play" and "Close".
 */
#include "games/snakes/Snake_ChoosePlayerPopUp.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/storage/UserDefault.h"
#include "games/snakes/Snake_GameLayer.h"
#include "games/snakes/Snake_PopUps.h"

using engine::Size;
using engine::Vec2;

Snake_ChoosePlayerPopUp::Snake_ChoosePlayerPopUp(const std::function<void()>& closeCallback)
    : BoardChoosePlayerPopUp(closeCallback, "Snake_ChoosePlayerPopUp", {"SnakeCount", "SnakePlayerName", "SnakePencil"},
                             30.f) {
    setName("Snake_ChoosePlayerPopUp");
    // Each opening starts afresh with two players and default names. The stored count must match
    // the two rows added below, as a player may press Play without touching the count.
    engine::UserDefault::getInstance()->setIntegerForKey("PLAYERS_NUM", 2);
    for (int p = 1; p <= 4; ++p) Snake_GameLayer::playerName(p) = "PLAYER " + std::to_string(p);
    addBody(Vec2(1.f, 0.85f), 824.f);
    engine::Label* title = systemLabel(tr("Chooseplayer"), 44.f, Size(520.f, 70.f));
    title->setOverflow(engine::Label::Overflow::SHRINK);
    title->setPosition(at(384.f, 824.f));
    addChild(title, 2);
    addCountButtons(706.5f);
    addRows(2);

    auto press = [this](engine::Ref* sender) { OnButtonPressed(sender); };
    auto* play = snakes::captionButton(tr("Play"), 2, at(384.f, 270.f), press, true);
    play->setName("SnakeChoosePlay");
    engine::MenuItem* close = makeCloseButton(623.f, 864.f, press);
    close->setTag(1);
    auto* menu = engine::Menu::create(play, close, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 3);
}

std::vector<Snake_ChoosePlayerPopUp::Seat> Snake_ChoosePlayerPopUp::seats(int count) const {
    std::vector<Seat> rows;
    // The seat carries its player number p, the same 1 to 4 that onNameTyped accepts as a tag.
    for (int p = 1; p <= count; ++p) rows.push_back({Snake_GameLayer::playerName(p), p, Snake_GameLayer::playerColour(p)});
    return rows;
}

void Snake_ChoosePlayerPopUp::onCountChosen(int count) {
    engine::UserDefault::getInstance()->setIntegerForKey("PLAYERS_NUM", count);
}

void Snake_ChoosePlayerPopUp::onNameTyped(int tag, const std::string& name) {
    // A cleared box keeps the last name typed in it (or the seat's default,
    // set when the popup opened): a name half rewritten is not lost.
    if (tag < 1 || tag > 4 || name.empty()) return;
    // playerName returns a reference, so this writes the shared name itself.
    Snake_GameLayer::playerName(tag) = name;
}

void Snake_ChoosePlayerPopUp::OnButtonPressed(engine::Ref* sender) { answerPress(sender, {{2, "Play"}, {1, "Close"}}); }
