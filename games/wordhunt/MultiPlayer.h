#pragma once
// The word-hunt multiplayer state: the simulated opponent's persisted
// schedule (common/OpponentSchedule.h, under the word hunt's unprefixed
// keys: when it is not available, when it leaves a puzzle, when it comes
// back) and the match plan, the seven puzzle ids of a match drawn
// from the language's five difficulty sections by the level the previous
// match earned.

#include <string>
#include <vector>

#include "common/OpponentSchedule.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "engine/xml/SAXParser.h"

class MultiPlayer;

// The reader of one plan row of "LevelData.xml" ("Levelnfo" elements with
// "Level", "Wins" and "Section1".."Section5").
class Parsing : public engine::Ref, public engine::SAXDelegator {
public:
    Parsing(const std::string& fileName, MultiPlayer* owner, int level);
    virtual bool parseXmlFile(const std::string& fileName);
    bool parseXMLFileName(const std::string& fullPath);
    void startElement(void* ctx, const char* name, const char** atts) override;
    void endElement(void* ctx, const char* name) override;
    void textHandler(void* ctx, const char* s, int len) override;

    // The row read for the level (false when none matched). Rows of a
    // level below 1 or asking for no puzzle are not rows.
    bool hasRow() const { return m_bHasRow; }
    const int* row() const { return m_aRow; }
    // The highest row below the level, for a level without its own row.
    bool hasLowerRow() const { return m_iLowerLevel > 0; }
    const int* lowerRow() const { return m_aLowerRow; }

private:
    std::string m_strFileName;
    [[maybe_unused]] MultiPlayer* m_pOwner;
    int m_iLevel;
    bool m_bHasRow = false;
    int m_iLowerLevel = 0;
    int m_iRows = 0;
    int m_aRow[6] = {0, 0, 0, 0, 0, 0};
    int m_aLowerRow[6] = {0, 0, 0, 0, 0, 0};
};

// Created on first use, kept for the life of the process.
class MultiPlayer : public OpponentSchedule,
                    public engine::Singleton<MultiPlayer, engine::resetOrder::kGame> {
public:
    static constexpr int kMatchLength = 7;

    // --- the match plan --------------------------------------------------------------
    void readData();
    void ReadGameIds();
    int getTotalNumberOfLevels() const;
    void setDifficultyRange();
    void DecideDifficultyCount();
    void IncreaseDiffCount();
    void assignSectionAccordingToDifficulty();
    void LoadData(int wins, int s1, int s2, int s3, int s4, int s5);
    int getGameID(int index) const;
    // The next id of the plan (an id below 1 is handed out as 1), or -1.
    int getNextQuestion();
    static int returnAITime();

    // Puzzles handed out of this plan, and whether any is left.
    int getQuestionIndex() const { return m_iQustionIndex; }
    bool hasNextQuestion() const { return m_iQustionIndex < static_cast<int>(m_vQuestionNumbers.size()); }
    const std::vector<int>& getPlan() const { return m_vQuestionNumbers; }
    // The last request found the plan used up.
    bool wasPlanExhausted() const { return m_bPlanExhausted; }
    // Replaces the plan (tests, and a host that opens a match directly).
    void setPlan(const std::vector<int>& gameIds) {
        m_vQuestionNumbers = gameIds;
        m_iQustionIndex = 0;
        m_bPlanExhausted = false;
    }
    int getLevel() const { return m_iLevel; }

    static void reset() { destroyInstance(); }
    ~MultiPlayer();

    int m_aSectionCount[5] = {0, 0, 0, 0, 0};
    int m_iLevel = 0;
    std::vector<int> m_vQuestionNumbers;
    std::vector<int> m_vNewGameIds;
    int m_aSectionPos[5] = {0, 0, 0, 0, 0};
    int m_aSectionSize[5] = {0, 0, 0, 0, 0};
    int m_aSectionStart[5] = {0, 0, 0, 0, 0};
    std::vector<int> m_vGameIds;
    int m_iQustionIndex = 0;
    Parsing* m_pParsing = nullptr;

private:
    friend Singleton;
    MultiPlayer() : OpponentSchedule(eGame_WordHunt) {}
    // Once per installation ("NEWBOTSMULTI"): every language's five
    // sections start at position 0, not yet used up.
    void initializeGameStats() override;
    bool m_bPlanExhausted = false;
};
