#pragma once
// The referee of one Quilo board. Built last of the board's parts, it loads
// the puzzle of the current mode (Quest from the language's counter,
// Challenge and Multiplayer from the shared question plan), deals its units
// onto the tiles, starts the opening, relays touches to the tiles, runs the
// hint and judges a full row. A load that finds no playable entry is
// reported to the HUD of the mode (isLoadFailed), never retried without end.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "games/shared_word/PuzzleHints.h"

class Quilo_AnswerObjectManager;
class Quilo_GameLayer;
class Quilo_LifeBarParentLayer;
class Quilo_OptionObjectManager;

class Quilo_LevelManager : public engine::Ref {
public:
    // A timed mode tries at most this many plan ids for one puzzle.
    static constexpr int kMaxDraws = 25;

    explicit Quilo_LevelManager(Quilo_GameLayer* layer);
    ~Quilo_LevelManager() override;

    // --- loading -------------------------------------------------------------------
    static int getFileNumber(int puzzleId);
    static int getEntryIndex(int puzzleId);
    static int getLanguagePuzzleCounts();
    void parseJson();
    void parseJsonForRush();
    void playMultiplayer();
    void parseJsonQuilo_MultiPlayer(int unused);
    static std::vector<std::string> split(const std::string& text, char delimiter);
    static std::vector<std::string> randomShuffle(const std::vector<std::string>& items);
    // The words and letter units of entry `index` of a level file, through
    // the copies of the file down to the packaged one, and the entry's
    // "GameId" (0 without one); false when no copy holds the entry
    // playable: a list of words, the first of four non-empty units.
    static bool readLevelEntry(const std::string& name, int index, std::vector<std::string>& words,
                               std::vector<std::string>& units, int& gameId);

    // --- play --------------------------------------------------------------------------
    void startingAnimationForPlayeMode();
    void startingAnimations();
    void setAnswerCompleted();
    void answerCompletedcallback();
    void onHintPressed();
    void onTouchBegan(const engine::Vec2& point, bool flag);
    void onTouchMoved(const engine::Vec2& point, const std::vector<engine::Vec2>& points);
    void onTouchFromGameLayer(const engine::Vec2& point, bool flag, const std::vector<engine::Vec2>& points);
    void update(float dt);
    void setAnswerGridsAlsoEmpty();
    void setoptionGridsAlsoEmpty();

    Quilo_OptionObjectManager* getOptionManager() const { return m_pOptionManager; }
    Quilo_AnswerObjectManager* getAnswerManager() const { return m_pAnswerManager; }
    int getIndex() const { return m_iIndex; }
    int getFileNumberOfPuzzle() const { return m_iFileNumber; }
    int getPuzzleId() const { return m_iPuzzleId; }
    // The hints bought on this Quest puzzle (answer tile indexes).
    games::PuzzleHints questHints() const;
    bool isLoadFailed() const { return m_bLoadFailed; }
    bool isOutsideTapArmed() const { return m_bOutsideTapArmed; }

    bool m_bIsAnswerCompleted = false;

private:
    // Reads the entry of `puzzleId` into words and units; false when the
    // file, the entry or its words cannot be read.
    bool readEntry(int puzzleId, std::vector<std::string>& words, std::vector<std::string>& units);
    void loadTimed(int mode);
    void deal(const std::vector<std::string>& words, const std::vector<std::string>& units, bool shuffle);
    void sendGameStart(int mode, int level);

    Quilo_GameLayer* m_pGameLayer;
    Quilo_OptionObjectManager* m_pOptionManager;
    Quilo_AnswerObjectManager* m_pAnswerManager;
    Quilo_LifeBarParentLayer* m_pLifeBarParentLayer;
    int m_iIndex = 0;
    int m_iFileNumber = 0;
    int m_iPuzzleId = 0;
    bool m_bOutsideTapArmed = false;
    int m_iOutsideTapFrames = 0;
    float m_fOutsideTapTime = 0.f;
    bool m_bLoadFailed = false;
};
