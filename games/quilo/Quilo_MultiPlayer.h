#pragma once
// The Quilo multiplayer service: the question plan the Challenge and the
// Multiplayer modes draw their puzzles from, the simulated opponent's
// persisted schedule (common/OpponentSchedule.h, under the "Quilo_" keys)
// and the game id of the puzzle on screen.
//
// A plan holds 25 ids, five from each of five sections a fifth of the
// language's puzzles apart, shuffled together. The windows start at a base
// per language that moves on by five with every plan and starts again at 1
// before the last section would run past the language's puzzles, so every
// id a plan gives exists.

#include <string>
#include <vector>

#include "common/OpponentSchedule.h"
#include "engine/base/Singleton.h"

// Created on first use, kept for the life of the process.
class Quilo_MultiPlayer : public OpponentSchedule,
                          public engine::Singleton<Quilo_MultiPlayer, engine::resetOrder::kGame> {
public:
    static constexpr int kSections = 5;
    static constexpr int kPerSection = 5;

    static void reset() { destroyInstance(); }

    // Every window base ("Quilo_Section1" to "Quilo_Section11" and
    // "Quilo_Section1mult") back to 1.
    void initializeLevelNumbers();

    // A new plan of five questions in each section.
    void readData();
    void buildPlan(const int (&counts)[kSections]);
    // The next id of the plan, inside the current language's puzzles; a
    // used-up plan, or one built for another language, is rebuilt first.
    int getNextQuestion();
    // The window base of the current language for the Challenge keys and for
    // the Multiplayer keys, the next base stored.
    void getLevelNumbers();
    void getLevelNumbersForMult();
    // `count` distinct ids drawn from [low, high].
    static std::vector<int> shuffleForRange(int low, int high, int count);
    // The distance between sections for the current language (a fifth of
    // its puzzles), and the last base before the windows start again.
    static int sectionStep();
    static int lastBase();

    const std::vector<int>& getQuestionIds() const { return m_vQuestionIds; }
    const std::vector<int>& getQuestionSections() const { return m_pQuestionSections; }
    int getQuestionIndex() const { return m_iQuestionIndex; }
    int getLevelNumber() const { return m_iLevelNumber; }
    const std::string& getPlanLanguage() const { return m_strPlanLanguage; }

    int m_iCurrentGameId = 0;

private:
    friend Singleton;
    Quilo_MultiPlayer();
    void initializeGameStats() override { initializeLevelNumbers(); }
    void readBase(bool multiplayer);

    int m_iSectionCounts[kSections] = {0, 0, 0, 0, 0};
    int m_iTotalQuestions = 0;
    std::vector<int> m_vSectionIds[kSections];
    std::vector<int> m_vQuestionIds;
    std::vector<int> m_pQuestionSections;
    int m_iQuestionIndex = 0;
    int m_iLevelNumber = 0;
    std::string m_strPlanLanguage;
};
