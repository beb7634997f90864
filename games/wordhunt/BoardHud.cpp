/*
 * Carries out the Clear tap on the board's two grids, and reads and stores the language XP through
 * the shared store under the key that xpKey gives.
 */
#include "games/wordhunt/BoardHud.h"

#include "common/CMenuItemImage.h"
#include "engine/2d/MenuItem.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/XpKeys.h"

namespace wordhunt {

using games::playSound;
using games::showClearButton;

bool clearAnswer(CMenuItemImage* button, GameLayer* board) {
    playSound("Sound/sfx_button_click.mp3");
    showClearButton(button, false);
    // The click and the hiding of the button come first, so they happen without a board too.
    if (board == nullptr) return false;
    board->getClueGrid()->setClearButtonStatus(false);
    return board->getAnswerGrid()->doClear();
}

int languageXp() { return games::languageXp(xpKey()); }

void storeLanguageXp(int xp) { games::storeLanguageXp(xpKey(), xp); }

void BoardHudParts::setClearButtonsPosition(const engine::Vec2& point) { m_pClearButton->setPosition(point); }

}  // namespace wordhunt
