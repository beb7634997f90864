#pragma once
// The puzzle loader of one board. It reads the packaged puzzle files of the
// current language (100 records a file, addressed by game id), the quest id
// lists of the difficulty experiment and the language's filler letters,
// chooses the quest, Challenge or match puzzle, and builds the answer rows,
// the clue tiles and the clue text from its record. Every board builds one
// loader, which loads exactly one puzzle.
//
// Every record is checked before anything records it as played: a grid of
// 2 to 5, at least one answer word without empty units, no more answer
// units than cells; a short tile list is padded from the filler letters and
// then from the answer's own letters. A record that still fails is passed
// over for the next id.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "games/wordhunt/ClueGrid.h"

class GameLayer;
class ClueGrid;
class AnswerGrid;

// A saved quest board, read and checked against its puzzle.
struct SavedBoard {
    int gameId = 0;
    int gridSize = 2;
    std::vector<std::string> words;
    std::vector<ClueGridData> tiles;  // one a cell, in grid order
    bool hasClue = false;
    std::string clue;
};

// One puzzle record, read and checked, ready to build.
struct PuzzleRecord {
    int gridSize = 2;
    std::vector<std::string> answerWords;
    std::vector<std::string> tiles;  // exactly gridSize * gridSize units
    bool hasClue = false;
    std::string clue;
    int answerUnits = 0;
};

class LevelManager : public engine::Ref {
public:
    LevelManager(GameLayer* layer, bool progression);
    ~LevelManager() override;

    // Loads the puzzle of me_eGameMode; every call after the first does
    // nothing.
    void LoadLevel();
    void parseJson();
    void loadQuestionFromJson();
    void parseJsonForRush();
    void playMultiplayer();
    // Builds the match board of a plan id; false (nothing built, nothing
    // counted) when its record cannot be shown.
    bool parseJsonMultiPlayer(int planId);

    // Id lists, files and filler letters.
    void ReadGameIds();
    int getGameID(int index);
    static std::vector<std::string>& split(const std::string& text, char delimiter,
                                           std::vector<std::string>& out);
    static std::vector<std::string> split(const std::string& text, char delimiter);
    static std::string getExtraLetter();
    // "LevelData/HindiData%d.json" filled with k; "" for a language without
    // word-hunt data.
    static std::string getPuzzleFileName(int fileNumber);
    // "LevelData/" + experiment folder + list name; "" without a list.
    static std::string getQuestListName();
    // The puzzle counter global of a word-hunt language (me_iLevelHindi,
    // ...); null for a language without word-hunt data.
    static int* levelCounterOf(const std::string& language);
    // "Level_%04d" of the current language's puzzle counter.
    static std::string getLevelText();

    // Reads record `position` of puzzle file `fileNumber` and checks it
    // (see the header note); false when the file, the record or the check
    // fails.
    static bool readPuzzleRecord(int fileNumber, int position, PuzzleRecord& out);
    // Every record of puzzle file `fileNumber`, the file read and parsed
    // once, each checked as above but without its tiles; a record that
    // fails the check is left empty (no answer words). False when no copy
    // of the file parses to a list of records.
    static bool readPuzzleFile(int fileNumber, std::vector<PuzzleRecord>& out);
    // Builds the answer rows, the clue tiles and the clue text of a record.
    void buildBoard(const PuzzleRecord& record);

    // The saved quest board of the language.
    bool IsActiveGameAvailable() const;
    // Restores it; false (and nothing built) when the file is missing or
    // damaged, or is not a board of the quest puzzle handed out last
    // ("GAMEIDWH": its id, grid size and words), in which case the stored
    // flag is cleared.
    bool LoadActiveGame();
    // Reads and checks the text of a saved board for the puzzle handed
    // out (see LoadActiveGame); false with the reason in why.
    static bool readSavedBoard(const std::string& text, int handedOut, SavedBoard& out, std::string& why);
    // "ACTIVE_GAME_HINDI.json" for the current language; "" when
    // me_Language is not one of the known names.
    static std::string getActiveGameFileName();

    bool m_bIsLevelLoaded = false;
    GameLayer* m_pGameLayer;
    ClueGrid* m_pClueGrid;
    AnswerGrid* m_pAnswerGrid;
    bool m_bIsProgression;
    int m_iPuzzleIndex = 0;
    int m_iFileNumber = 0;
    std::vector<int> m_vGameIds;
    int m_iGameId = 0;
    int m_iTotalLetters = 0;
    int m_iAITime = 0;

private:
    void sendQuestGameStartCounter();
    void recordLevelText();
};
