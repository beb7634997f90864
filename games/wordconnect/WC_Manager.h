#pragma once
// The word-connect level store: the levels and praise texts of the current
// language, the level being played, the Quest milestones and the order in
// which Challenge and Multiplayer serve their levels. One per process; the
// play scene initialises it for its way of playing each time it is built,
// and the grid, the wheel and the board read the current level from it.

#include <string>
#include <vector>

#include "backend/BackendTypes.h"
#include "engine/base/Singleton.h"

#include <rapidjson/fwd.h>

// One level, built by the reader and never changed afterwards.
struct LevelRecord {
    int Level_id = 0;
    std::vector<std::string> units;                     // the wheel's letter units
    std::vector<std::string> words;                     // answer words, shortest first
    std::vector<std::vector<std::string>> wordUnits;    // each answer cut into units
    std::vector<std::string> extraWords;                // bonus words, in file order
    std::vector<std::vector<std::string>> extraWordUnits;
};

// A working record of the word cutter: a unit and where it sits in the word.
struct AnswerStrInfo {
    std::string unit;
    int start = 0;   // byte index in the word, -1 when no free place was left
    int length = 0;  // bytes
};

bool compareStringLength(std::string a, std::string b);
bool compareAnswerInfo(const AnswerStrInfo* a, const AnswerStrInfo* b);

class WC_Manager : public engine::Singleton<WC_Manager, engine::resetOrder::kGame> {
public:
    // The answer grid lays out ten rows at most and stores found rows as
    // single digits.
    static constexpr int kMaxWords = 10;

    void initialise(eGameType type);
    void parseLevelJson();
    void parseAppreciationJson();
    std::string getLocalisationLanguage() const;
    void setNextQuestion();
    void generateRandomiseLevelIds();

    int getMaxMilestone() const;
    int getPreviosMilestoneLevelCount() const;
    int getHintForTheCurrentMileStone(int level) const;
    int getMultiplayerWinThreshold() const;

    std::vector<std::string> getSplittedString(std::vector<std::string> units, std::string word) const;
    static int alreadyCharacterFoundAtPos(std::vector<AnswerStrInfo*> records, int position);
    static std::vector<std::string> split(const std::string& text, char delimiter);
    static std::vector<std::string>& split(const std::string& text, char delimiter, std::vector<std::string>& out);
    static void sortWords(std::vector<std::string>& words);

    // Read by the screens.
    const LevelRecord* getCurrentLevel() const { return m_pCurrentLevel; }
    int getLevelCount() const { return static_cast<int>(m_vLevels.size()); }
    const LevelRecord* getLevel(int number) const;  // 1-based, null outside 1..N
    int getPosition() const { return m_iPosition; }
    bool isWrapped() const { return m_bWrapped; }
    eGameType getGameType() const { return m_eGameType; }
    const std::vector<int>& getMilestoneSteps() const { return m_vMilestoneSteps; }
    const std::vector<int>& getLevelOrder() const { return m_vLevelOrder; }
    const std::vector<std::string>& getMsg1() const { return m_vMsg1; }
    const std::vector<std::string>& getMsg2() const { return m_vMsg2; }
    const std::vector<std::string>& getMsg3() const { return m_vMsg3; }
    const std::string& getLoadedLanguage() const { return m_sLoadedLanguage; }

    // The stored Quest level key of the current language.
    static std::string questLevelKey();
    // Forgets what was loaded, so that the next initialise reads the files
    // again (tests, a new package).
    void reset();

    WC_Manager(const WC_Manager&) = delete;
    WC_Manager& operator=(const WC_Manager&) = delete;

private:
    friend Singleton;
    WC_Manager();
    ~WC_Manager();
    void clearLevels();
    bool readLevelsFrom(const std::string& language);
    void readLevels(const rapidjson::Value& list, std::vector<LevelRecord*>& out) const;
    void rebuildMilestones();
    void setCurrentFromOrder();
    // The Multiplayer step from one order position to the next, without the wrap.
    int nextMultiplayerPosition(int position) const;

    std::vector<LevelRecord*> m_vLevels;
    std::string m_sLoadedLanguage;
    const LevelRecord* m_pCurrentLevel = nullptr;
    eGameType m_eGameType = eGameType_PlayerVsComp;
    std::vector<int> m_vMilestoneSteps;
    std::vector<int> m_vLevelOrder;
    bool m_bWrapped = false;
    int m_iPosition = 0;
    std::vector<std::string> m_vMsg1, m_vMsg2, m_vMsg3;
};
