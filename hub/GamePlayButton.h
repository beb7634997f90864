#pragma once
// A tile of the hub's game grid: the game's icon, its title in English and,
// under it, in the player's language. A tap (a touch that ends inside the
// tile, less than 10 units from where it began) launches the tile's game on
// the hub, or records the choice in the new-game poll.

#include <functional>
#include <string>

#include "engine/2d/Sprite.h"
#include "engine/base/Types.h"

namespace engine {
class Label;
}

class GamesVembaLayer;

// The tag of a tile; what each tag launches is the hub's launch table.
enum GamePlayType : int {
    GamePlayType_WordHunt = 0,
    GamePlayType_WordSearch = 1,
    GamePlayType_Quilo = 2,
    GamePlayType_SnakeLadder = 3,
    GamePlayType_Quiz = 4,
    GamePlayType_Ludo = 5,
    GamePlayType_RetroSnake = 6,
    GamePlayType_WordConnect = 7,
    GamePlayType_NewGame = 8,
    GamePlayType_RetroBrick = 9,
    GamePlayType_RetroBrickTitle = 10,
    GamePlayType_DailyQuiz = 11,
    GamePlayType_InviteFriends = 12,
    GamePlayType_History = 20,
    GamePlayType_CompetitiveExams = 21,
    GamePlayType_GeneralKnowledge = 22,
    GamePlayType_Movies = 23,
    GamePlayType_Cricket = 24,
    GamePlayType_Literature = 25,
    GamePlayType_CurrentAffairs = 26,
    GamePlayType_Maths = 27,
    GamePlayType_DabrinWorld = 50,
};

class GamePlayButton : public engine::Sprite {
public:
    // A hub tile (a tap launches); null when its icon picture is missing.
    static GamePlayButton* create(GamePlayType type, GamesVembaLayer* hub);
    // A tile of the new-game poll: a tap hands the tag to `onSelect` (the
    // poll's onSelectNewGameSelectionPriority).
    using SelectCallback = std::function<void(GamePlayType)>;
    static GamePlayButton* createNewGamesSelection(GamePlayType type, SelectCallback onSelect);

    ~GamePlayButton() override;
    bool init() override;

    // The icon file under "LobbyIcons/" for the tile's tag.
    std::string getGamePlayIconName() const;
    // The translation tag of a tile's title.
    static std::string getGamePlayTitle(GamePlayType type);
    // Re-reads the title in the current language (empty for ENGLISH).
    void updateLocalName();
    void addTouchFunctionlity();

    GamePlayType getGamePlayType() const { return m_eGamePlayType; }
    engine::Label* getLocalTitleLabel() const { return m_localTitleLabel; }
    engine::Label* getEnglishTitleLabel() const { return m_englishTitleLabel; }
    bool launchesGame() const { return m_bLaunchesGame; }

    std::string getDescription() const override { return "GamePlayButton"; }

private:
    GamePlayButton(GamePlayType type, GamesVembaLayer* hub, SelectCallback onSelect);
    static GamePlayButton* make(GamePlayButton* tile);
    void fitToTile(engine::Label* label) const;

    GamePlayType m_eGamePlayType;
    engine::Label* m_localTitleLabel = nullptr;
    engine::Label* m_englishTitleLabel = nullptr;
    GamesVembaLayer* m_hubLayer = nullptr;          // weak
    SelectCallback m_newGamePopup;  // the poll's choice, for poll tiles
    bool m_bLaunchesGame = false;
    engine::Vec2 m_touchBeganPoint;
};
