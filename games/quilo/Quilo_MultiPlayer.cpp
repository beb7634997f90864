/*
 * Deals puzzle ids from a shuffled plan and moves a stored window base on each time a plan is
 * built. getNextQuestion() is the usual way in: when the plan is used up or belongs to another
 * language it goes through readData() to buildPlan(), which takes the base from readBase() and
 * draws each section with shuffleForRange(). Ids and their section numbers sit in two parallel
 * vectors that have to change together.
 */
#include "games/quilo/Quilo_MultiPlayer.h"

#include <algorithm>
#include <string>

#include "base/Globals.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "games/quilo/Quilo_LevelData.h"
#include "games/shared_word/ModeCommon.h"

namespace {
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

// Both ends are included: for 11 and 15 the remainder by 5 is 0 to 4, giving 11 to 15. The
// unsigned cast keeps the remainder from being negative; high must not be below low, or the
// divisor can become zero.
int drawBetween(int low, int high) {
    return low + static_cast<int>(static_cast<std::uint32_t>(engine::Random::engine()()) %
                                  static_cast<std::uint32_t>(high - low + 1));
}

std::string baseKey(bool multiplayer) {
    // Only KANNADA has a base of its own for multiplayer. In the other languages both modes share
    // one key, so a plan built in one mode also moves the windows of the other.
    const QuiloLanguage* row = quiloLanguage(me_Language);
    if (me_Language == "KANNADA" && multiplayer) return "Quilo_Section1mult";
    // A language without Quilo puzzles moves the key of HINDI, as the
    // languages without a key of their own do.
    return row != nullptr ? row->sectionKey : "Quilo_Section2";
}
}  // namespace

Quilo_MultiPlayer::Quilo_MultiPlayer() : OpponentSchedule(eGame_Quilo) {
    games::breadcrumb("Quilo_MultiPlayer", "Constructor");
}

void Quilo_MultiPlayer::initializeLevelNumbers() {
    for (int section = 1; section <= 11; ++section) {
        store()->setIntegerForKey(("Quilo_Section" + std::to_string(section)).c_str(), 1);
    }
    store()->setIntegerForKey("Quilo_Section1mult", 1);
    store()->flush();
}

int Quilo_MultiPlayer::sectionStep() {
    const QuiloLanguage* row = quiloLanguage(me_Language);
    const int puzzles = row != nullptr ? row->puzzles : 0;
    // At least 6, the width of the widest window, so neighbouring sections cannot overlap. 200
    // puzzles give a step of 40.
    return std::max(puzzles / kSections, 6);
}

// For a step of 40 this is 35: the fifth window then starts at 35 + 160 = 195 and ends at 199,
// inside 200 puzzles.
int Quilo_MultiPlayer::lastBase() { return std::max(sectionStep() - 5, 1); }

void Quilo_MultiPlayer::readBase(bool multiplayer) {
    const std::string key = baseKey(multiplayer);
    m_iLevelNumber = store()->getIntegerForKey(key.c_str());
    // A base outside the windows (a damaged store, data that shrank) starts
    // them again.
    if (m_iLevelNumber < 1 || m_iLevelNumber > lastBase()) m_iLevelNumber = 1;
    // With a last base of 35 the bases run 1, 6, 11 and on to 31; 36 would pass the end, so 1
    // follows.
    const int next = m_iLevelNumber + 5 <= lastBase() ? m_iLevelNumber + 5 : 1;
    store()->setIntegerForKey(key.c_str(), next);
    store()->flush();
}

void Quilo_MultiPlayer::getLevelNumbers() { readBase(false); }
void Quilo_MultiPlayer::getLevelNumbersForMult() { readBase(true); }

std::vector<int> Quilo_MultiPlayer::shuffleForRange(int low, int high, int count) {
    std::vector<int> out;
    if (high < low) return out;
    // Repeated draws are thrown away, so asking for more ids than the range holds would loop
    // forever without this limit.
    count = std::min(count, high - low + 1);
    while (static_cast<int>(out.size()) < count) {
        const int id = drawBetween(low, high);
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    }
    return out;
}

void Quilo_MultiPlayer::readData() {
    const int counts[kSections] = {kPerSection, kPerSection, kPerSection, kPerSection, kPerSection};
    buildPlan(counts);
}

void Quilo_MultiPlayer::buildPlan(const int (&counts)[kSections]) {
    m_vQuestionIds.clear();
    m_pQuestionSections.clear();
    m_iQuestionIndex = 0;
    m_iTotalQuestions = 0;
    if (me_eQuiloGameMode == 3) {
        getLevelNumbersForMult();
    } else {
        getLevelNumbers();
    }
    m_strPlanLanguage = me_Language;
    const int base = m_iLevelNumber;
    const int step = sectionStep();
    for (int s = 0; s < kSections; ++s) {
        m_iSectionCounts[s] = counts[s];
        m_iTotalQuestions += counts[s];
        const int low = base + s * step;
        // The fourth window is one id wider. Base 1 and step 40 give 1-5, 41-45, 81-85, 121-126
        // and 161-165.
        const int width = s == 3 ? 6 : 5;
        m_vSectionIds[s] = shuffleForRange(low, low + width - 1, counts[s]);
        for (int id : m_vSectionIds[s]) {
            m_vQuestionIds.push_back(id);
            m_pQuestionSections.push_back(s + 1);
        }
    }
    const std::size_t n = m_vQuestionIds.size();
    // Each swap is made in both vectors, which keeps an id beside its section. An empty plan skips
    // the loop, so the remainder by n is never taken with n at 0.
    for (std::size_t k = 0; k < n * n; ++k) {
        const std::size_t i = static_cast<std::uint32_t>(engine::Random::engine()()) % n;
        const std::size_t j = static_cast<std::uint32_t>(engine::Random::engine()()) % n;
        std::swap(m_vQuestionIds[i], m_vQuestionIds[j]);
        std::swap(m_pQuestionSections[i], m_pQuestionSections[j]);
    }
}

int Quilo_MultiPlayer::getNextQuestion() {
    // A plan drawn in another language (the player changed it between two
    // runs) holds ids of that language's puzzles, which a shorter language
    // does not have.
    if (m_iQuestionIndex >= static_cast<int>(m_vQuestionIds.size()) || m_strPlanLanguage != me_Language) readData();
    if (m_vQuestionIds.empty()) return 1;
    int id = m_vQuestionIds[static_cast<std::size_t>(m_iQuestionIndex)];
    const QuiloLanguage* row = quiloLanguage(me_Language);
    // Small languages can get windows beyond their last puzzle because of the minimum step; such
    // ids wrap round, so 27 of 20 puzzles becomes 7.
    if (row != nullptr && row->puzzles > 0 && id > row->puzzles) id = (id - 1) % row->puzzles + 1;
    ++m_iQuestionIndex;
    if (m_iQuestionIndex == static_cast<int>(m_vQuestionIds.size())) {
        store()->setBoolForKey("Quilo_READMULTIPLAYERDATA", true);
        store()->flush();
    }
    return id < 1 ? 1 : id;
}
