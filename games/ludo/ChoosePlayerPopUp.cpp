/*
 * Lets the user pick two to four players and name each colour, writing both straight into shared
 * settings rather than into a result object. The constructor lays out the buttons and the rows for
 * two players; seats, onCountChosen and onNameTyped then read and write those settings.
 * OnButtonPressed ends the popup once, leaving a result name for whoever handles the close
 * callback.
 */
#include "games/ludo/ChoosePlayerPopUp.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"

using engine::Size;
using engine::Vec2;

namespace {
constexpr int kBlue = 1, kGreen = 2, kRed = 3, kYellow = 4;
}  // namespace

ChoosePlayerPopUp::ChoosePlayerPopUp(const std::function<void()>& closeCallback)
    : BoardChoosePlayerPopUp(closeCallback, "NLD_ChoosePlayerPopUp",
                             {"ChoosePlayerCount", "ChoosePlayerName", "ChoosePlayerPencil"}, 50.f) {
    // This count, the addRows(2) below and green's starting name all describe a two-player game
    // and have to change together.
    me_ePlayerNumberType = 2;
    setName("ChoosePlayerPopUp");
    addBody(Vec2(1.f, 1.f), 864.f);
    // Clear of the close button at the header's right.
    auto* title = systemLabel(tr("Chooseplayer"), 35.f, Size(400.f, 150.f));
    title->setPosition(at(384.f, 864.f));
    addChild(title, 1);
    fitLabelToParent(title, 6.f, true);
    addCountButtons(706.5f);
    me_PlayerBlue = "PLAYER 1";
    me_PlayerGreen = "PLAYER 2";
    // Red has no row with two players, so sharing PLAYER 2 with green does not show; choosing
    // three players renames green to PLAYER 3.
    me_PlayerRed = "PLAYER 2";
    me_PlayerYellow = "PLAYER 4";
    addRows(2);

    CMenuItemImage* play = makeButton(ButtonStyle::big(), [this](engine::Ref* s) { OnButtonPressed(s); });
    play->setTag(2);
    play->setName("ChoosePlayerPlay");
    play->setPosition(at(384.f, 223.f));
    auto* caption = systemLabel(tr("Play"), 50.f);
    caption->setPosition(Vec2(play->getContentSize().width / 2.f, play->getContentSize().height / 2.f + 5.f));
    play->addCustomChild(caption, 2);
    fitLabelToParent(caption);
    engine::MenuItem* close = makeCloseButton(623.f, 864.f, [this](engine::Ref* s) { OnButtonPressed(s); });
    auto* menu = engine::Menu::create(play, close);
    menu->setPosition(Vec2(0.f, 0.f));
    addChild(menu, 4);
}

std::vector<ChoosePlayerPopUp::Seat> ChoosePlayerPopUp::seats(int count) const {
    // Blue first; two players take blue and green, three or four put red
    // second and yellow last.
    std::vector<Seat> rows;
    // The row order agrees with the default names: four players give blue, red, green, yellow as
    // PLAYER 1 to PLAYER 4.
    rows.push_back({me_PlayerBlue, kBlue, me_ColorBlue});
    if (count >= 3) rows.push_back({me_PlayerRed, kRed, me_ColorRed});
    rows.push_back({me_PlayerGreen, kGreen, me_ColorGreen});
    if (count >= 4) rows.push_back({me_PlayerYellow, kYellow, me_ColorYellow});
    return rows;
}

// Green moves from second to third place when red joins, so its name is set anew on each choice,
// replacing a typed one. The other colours keep theirs.
void ChoosePlayerPopUp::onCountChosen(int count) {
    me_ePlayerNumberType = count;
    me_PlayerGreen = count == 2 ? "PLAYER 2" : "PLAYER 3";
}

// The tag is the colour number. An empty name leaves blue, red and yellow as they were, but puts
// green back to the default for the current count.
void ChoosePlayerPopUp::onNameTyped(int tag, const std::string& name) {
    switch (tag) {
    case kBlue: if (!name.empty()) me_PlayerBlue = name; break;
    case kRed: if (!name.empty()) me_PlayerRed = name; break;
    case kYellow: if (!name.empty()) me_PlayerYellow = name; break;
    case kGreen:
        if (!name.empty()) me_PlayerGreen = name;
        else me_PlayerGreen = me_ePlayerNumberType == 2 ? "PLAYER 2" : "PLAYER 3";
        break;
    default: break;
    }
}

void ChoosePlayerPopUp::OnButtonPressed(engine::Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* item = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node counts as tag 0 and is ignored without locking the buttons.
    const int tag = item ? item->getTag() : 0;
    if (tag == 1) {
        m_bIsButtonPressed = true;
        m_ResultName = "Close";
    } else if (tag == 2) {
        clickSound();
        m_bIsButtonPressed = true;
        m_ResultName = "Play";
    } else {
        return;
    }
    // Runs last, so that the callback can already read m_ResultName.
    if (m_CloseCallback) m_CloseCallback();
}
