#pragma once
// Chooses the words of one word-search board. The level manager reads the
// Quest level's row of the level table (or takes the fixed Challenge,
// Multiplayer or guided-board counts), takes the next words of each length
// from the current language's word lists at the positions kept in the
// store, builds the puzzle id for the game-start counter and hands the
// words to the word list and the letter grid. All of it happens in the
// constructor: the board is complete when it returns.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/xml/SAXParser.h"

class WS_GameLayer;
class WS_OptionObjectmanager;
class WS_AnswerObjectManager;
class WS_LevelManager;

// The text stored under key in attributes, or "" when the map is null or
// has no such key.
const char* valueForKeyWS(const char* key, const std::map<std::string, std::string>* attributes);

// The level table's reader: acts on the one "LevelInfo" row whose "Level"
// is the level text, at any depth.
class WS_Parsing : public engine::Ref, public engine::SAXDelegator {
public:
    WS_Parsing(const char* level, const char* file, WS_LevelManager* manager);
    ~WS_Parsing() override = default;

    virtual void parseXmlFile(const char* file);
    void startElement(void* ctx, const char* name, const char** atts) override;
    void endElement(void* ctx, const char* name) override;
    void textHandler(void* ctx, const char* s, int len) override;
    bool parseXMLFileName(const char* path);

private:
    std::string m_strLevel;
    WS_LevelManager* m_pLevelManager = nullptr;  // not owned
    bool m_bFound = false;
    bool m_bLoaded = false;
    std::string m_strWhy;  // why the level's row gave no board
};

class WS_LevelManager : public engine::Ref {
public:
    static constexpr int kShortest = 2;
    static constexpr int kLongest = 6;
    static constexpr int kMinGrid = 7;
    static constexpr int kMaxGrid = 10;
    // The most words of one length a board takes (the level table is
    // checked against it; a row asking for more is cut to it).
    static constexpr int kMaxWordsOfLength = 12;
    static constexpr const char* kLevelTable = "WS_LevelData/WS_LevelData.xml";

    explicit WS_LevelManager(WS_GameLayer* layer);
    ~WS_LevelManager() override;

    void readXmlForLevelData();
    void readLevelDataForChallenge();
    void readLevelDataMultiplayer();
    void loadLevelData(int grid, int two, int three, int four, int five, int six, int seven, int eight);
    void decideStartAndEndOFPuzz(int length);
    void parseJson(int index, int length);
    int getLevelNumber(int length);
    void setLevelNum(int length, int value);
    int getLanguagePuzzleCounts();
    std::vector<std::string> randomShuffle(const std::vector<std::string>& v);
    std::vector<std::string>& randomShuffle(const std::vector<std::string>& v, std::vector<std::string>& out);

    const std::vector<std::string>& getWords() const { return m_vWords; }
    const std::string& getPuzzleId() const { return m_strPuzzleId; }
    int getGridSize() const { return m_iGridSize; }
    int getElementIndex() const { return m_iElementIndex; }

    // The word-list file of a language and length ("WS_LevelData/Hindi_3.json"),
    // "" for PUNJABI and unknown names.
    static std::string wordListName(const std::string& language, int length);
    // The stored next-word counter key ("HINDI_WS_3").
    static std::string counterKey(const std::string& language, int length);

private:
    // The words of one packaged list, read once per board: each element's
    // (units text, GameID); an element without a text "AnswerWords" or an
    // integer "GameID" is kept as an empty slot so positions stay put.
    struct Entry {
        std::string units;
        int gameId = 0;
        bool valid = false;
    };
    const std::vector<Entry>* listOf(int length);
    // Whether word `index` of the list of `length` begins a word the board
    // holds already, or is begun by one.
    bool nestsWithBoard(int length, int index);
    // How many words of that length the game reads of the current
    // language's list: every element its packaged file holds (0 without one).
    int listSize(int length);

    WS_GameLayer* m_pGameLayer = nullptr;          // not owned
    WS_OptionObjectmanager* m_pOptionsManager = nullptr;  // not owned
    WS_AnswerObjectManager* m_pAnswerManager = nullptr;   // not owned
    int m_iElementIndex = 0;
    WS_Parsing* m_pParser = nullptr;  // owned
    int m_iCounters[7] = {0, 0, 0, 0, 0, 0, 0};
    int m_iListStart = 0;
    int m_iListEnd = 0;
    std::vector<std::string> m_vWords;
    int m_iGridSize = 0;
    std::string m_strPuzzleId;
    std::map<int, std::unique_ptr<std::vector<Entry>>> m_lists;
};
