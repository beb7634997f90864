#pragma once
// What only the word-hunt board needs of the HUD pieces every word game
// shares (games/shared_word/ModeHud.h): the Clear button's tap on its
// grids, the language XP under the word-hunt keys, a board paired with
// its HUD, what the timed modes' HUDs keep alike and their scenes of a
// board and one HUD.

#include <functional>
#include <string>

#include "base/Globals.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/wordhunt/GameLayer.h"

namespace engine {
class Node;
class Ref;
}

class CMenuItemImage;

namespace wordhunt {

// A tap on Clear: the click, the button gone, the clue grid told, the
// answer cleared. True when there was something to clear.
bool clearAnswer(CMenuItemImage* button, GameLayer* board);

// The language XP of the current language (0 for one without), and its
// new value stored (nothing for one without); both flush the store.
int languageXp();
void storeLanguageXp(int xp);

// A board just made and its HUD just made, laid on `parent` (the HUD above)
// and each told of the other: the board routes frames and touches by
// `me_eGameMode`, so that is set first.
template <typename Hud>
Hud* pairBoardAndHud(engine::Node* parent, GameLayer* board, Hud* hud, int boardZ = 0, int hudZ = 0) {
    board->autorelease();
    parent->addChild(board, boardZ);
    hud->autorelease();
    parent->addChild(hud, hudZ);
    board->setHudLayer(hud, me_eGameMode);
    hud->setGameLayer(board);
    return hud;
}

// The board of a mode's scene and that mode's HUD above it.
template <typename Hud>
Hud* addBoardAndHud(engine::Node* scene, GameLayer*& board) {
    board = new GameLayer(false, std::function<void()>());
    return pairBoardAndHud(scene, board, new Hud());
}

// What the Challenge and Multiplayer HUDs keep alike: the board they serve,
// the Clear button and whether it was used on this word, the touches and
// frame time the board has passed on, the vertical position rule and the
// small square button.
class BoardHudParts {
public:
    GameLayer* getGameLayer() const { return m_pGameLayer; }
    static float getRespectiveHeight(float y) { return games::respectiveHeight(y); }
    static CMenuItemImage* getButtonMadeSmallest(const std::function<void(engine::Ref*)>& callback) {
        return games::squareButton(callback);
    }
    void setClearButtonEnable(bool on) { games::showClearButton(m_pClearButton, on); }
    void setClearButtonsPosition(const engine::Vec2& point);
    void setClearStatus(bool cleared) { m_bClearUsed = cleared; }
    CMenuItemImage* getClearButton() const { return m_pClearButton; }
    // Touches and frame time the board has passed to this HUD.
    int getTouchCount() const { return m_iTouches; }
    float getClock() const { return m_fFrameTime; }

protected:
    GameLayer* m_pGameLayer = nullptr;
    CMenuItemImage* m_pClearButton = nullptr;
    bool m_bClearUsed = false;
    int m_iTouches = 0;
    float m_fFrameTime = 0.f;
};

// A mode's scene: the board and its HUD above it; its end takes its
// children down first.
template <typename Hud>
class BoardAndHudScene : public engine::Scene {
public:
    ~BoardAndHudScene() override { removeAllChildrenWithCleanup(true); }
    GameLayer* getGameLayer() const { return m_pGameLayer; }
    Hud* getHud() const { return m_pHud; }

protected:
    void placeBoardAndHud() { m_pHud = addBoardAndHud<Hud>(this, m_pGameLayer); }

private:
    GameLayer* m_pGameLayer = nullptr;
    Hud* m_pHud = nullptr;
};

}  // namespace wordhunt
