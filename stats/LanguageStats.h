#pragma once
// The per-language records of the statistics store: Quest (LanguageStats)
// and Challenge (RushLanguageStats). Times are seconds; a shortest or
// longest time of 0 means none recorded yet.

#include <string>

class LanguageStats {
public:
    LanguageStats(const std::string& language, int puzzleCount, int hintsUsed, float shortestTime,
                  float longestTime, float totalTime);

    // A solved (or skipped, time 0) puzzle of this record's language: the
    // puzzle count is replaced, hints and time add up. Other languages are
    // ignored.
    void UpdateData(const std::string& language, int puzzleCount, int hintsUsed, float time);
    // A restored cloud copy: every field replaced.
    void UpdateDataFromSync(const std::string& language, int puzzleCount, int hintsUsed, float shortestTime,
                            float longestTime, float totalTime);

    std::string getLanguage() const { return m_strLanguage; }
    float getShortestTime() const { return m_fShortestTime; }
    float getLongestTime() const { return m_fLongestTime; }
    float getTotalTime() const { return m_fTotalTime; }
    int getPuzzleCount() const { return m_iPuzzleCount; }
    int getHintUsed() const { return m_iHintUsed; }

private:
    std::string m_strLanguage;
    float m_fShortestTime;
    float m_fLongestTime;
    float m_fTotalTime;
    int m_iPuzzleCount;
    int m_iHintUsed;
};

class RushLanguageStats {
public:
    RushLanguageStats(const std::string& language, int sessionCount, int bestScore, int wordCount, int hintsUsed,
                      float shortestTime, float longestTime, float totalTime);

    // A finished Challenge session: the best score is replaced (the caller
    // passes the better one), sessions, words, hints and time add up.
    void UpdateData(const std::string& language, int sessions, int bestScore, int words, int hints, float time);
    void UpdateDataFromSync(const std::string& language, int sessions, int bestScore, int words, int hints,
                            float shortestTime, float longestTime, float totalTime);

    std::string getLanguage() const { return m_strLanguage; }
    float getShortestTime() const { return m_fShortestTime; }
    float getLongestTime() const { return m_fLongestTime; }
    float getTotalTime() const { return m_fTotalTime; }
    int getWordCount() const { return m_iWordCount; }
    int getHintUsed() const { return m_iHintUsed; }
    int getBestScore() const { return m_iBestScore; }
    int getSessionCount() const { return m_iSessionCount; }

private:
    std::string m_strLanguage;
    float m_fShortestTime;
    float m_fLongestTime;
    float m_fTotalTime;
    int m_iWordCount;
    int m_iHintUsed;
    int m_iBestScore;
    int m_iSessionCount;
};
