/*
 * Keeps one named counter with its target, as whole numbers or as floats, and converts it to and
 * from the pieces of its text form. The value type is fixed by the constructor used and selects
 * which current/target pair is tested and written. The two leading-number readers accept damaged
 * text without failing, and GetAsString produces the five-piece form that the observer splits
 * again on loading.
 */
#include "stats/AchievementObserverCondition.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "stats/StatsJson.h"

// The argument types choose the constructor and so the value type; the pair for the other type is
// set to zero.
AchievementObserverCondition::AchievementObserverCondition(const std::string& name, int current, int target,
                                                           eAchObserverComparison comparison)
    : m_strName(name),
      m_iValueType(kInt),
      m_eComparison(comparison),
      m_fCurrent(0.0f),
      m_iCurrent(current),
      m_fTarget(0.0f),
      m_iTarget(target) {}

AchievementObserverCondition::AchievementObserverCondition(const std::string& name, float current, float target,
                                                           eAchObserverComparison comparison)
    : m_strName(name),
      m_iValueType(kFloat),
      m_eComparison(comparison),
      m_fCurrent(current),
      m_iCurrent(0),
      m_fTarget(target),
      m_iTarget(0) {}

// An unknown word becomes None, and wordForComparison then writes "None", so the unknown word
// itself does not survive a save.
eAchObserverComparison AchievementObserverCondition::comparisonFromWord(const std::string& word) {
    if (word == "Greater") return eAchObserverComparison_Greater;
    if (word == "Equal") return eAchObserverComparison_Equal;
    if (word == "Less") return eAchObserverComparison_Less;
    return eAchObserverComparison_None;
}

const char* AchievementObserverCondition::wordForComparison(eAchObserverComparison comparison) {
    switch (comparison) {
        case eAchObserverComparison_Equal: return "Equal";
        case eAchObserverComparison_Greater: return "Greater";
        case eAchObserverComparison_Less: return "Less";
        default: return "None";
    }
}

// Reads an optional sign and the digits after any leading spaces, and ignores the rest: " 42abc"
// gives 42, "-7" gives -7, and "abc" or an empty text gives 0. Values outside the int range are
// clamped to its ends.
int AchievementObserverCondition::leadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping here keeps the 64-bit value from overflowing on a long run of digits. The extra
        // 1 lets "-2147483648" through exactly, as its digits are one above the int maximum.
        // "99999999999" stops after ten digits and is clamped to 2147483647.
        if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) break;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The scan marks out the longest plain number at the start, and only that part reaches strtod.
// "1.5e3x" gives 1500, ".5" gives 0.5, "0x10" stops at the x and gives 0, and a lone "." has no
// digits and gives 0.
float AchievementObserverCondition::leadingFloat(const std::string& text) {
    // Only a plain decimal number is taken (no hexadecimal, no inf or nan
    // words), and it is read in the C form whatever the process locale.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return 0.0f;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        // The exponent is taken only if a digit follows, so "2e" and "2e+" both read as 2.
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            i = j;
        }
    }
    const std::string number = text.substr(start, i - start);
    // The process never changes its C locale, so strtod reads this plain
    // pattern with a '.' decimal point.
    return StatsJson::narrow(std::strtod(number.c_str(), nullptr));
}

// Writes the current count as well as the target, which is how progress survives a restart: a
// counter at 3 of 10 becomes "int_Puzzles_Greater_3_10". Floats are written with six decimals, so
// 1.5 becomes "1.500000" and finer progress is rounded off.
std::string AchievementObserverCondition::GetAsString() const {
    const char* type = m_iValueType == kInt ? "int" : m_iValueType == kFloat ? "float" : m_iValueType == kBool ? "bool" : "void";
    std::string text = std::string(type) + "_" + m_strName + "_" + wordForComparison(m_eComparison) + "_";
    // The longest finite float takes 47 characters in %f form, so two of them with the '_' and the
    // end mark need 96.
    char buffer[128];
    if (m_iValueType == kInt) {
        std::snprintf(buffer, sizeof buffer, "%d_%d", m_iCurrent, m_iTarget);
    } else if (m_iValueType == kFloat) {
        std::snprintf(buffer, sizeof buffer, "%f_%f", StatsJson::finite(m_fCurrent), StatsJson::finite(m_fTarget));
    } else {
        std::snprintf(buffer, sizeof buffer, "void");
    }
    return text + buffer;
}

// Reaching the target is enough: with a target of 10, 9 fails and 10 holds. Types other than int
// and float never hold.
bool AchievementObserverCondition::ConditionSatisfied() const {
    if (m_iValueType == kInt) return m_iCurrent >= m_iTarget;
    if (m_iValueType == kFloat) return m_fCurrent >= m_fTarget;
    return false;
}

// "Language" is replaced, not summed: raises of 3 and then 5 leave 5, where another counter would
// stand at 8.
void AchievementObserverCondition::UpdateCondition(const std::string& name, int value) {
    if (name == "Language" && m_strName == "Language") {
        m_iCurrent = value;
    } else if (name == m_strName) {
        // Saturating: a counter at its limit stays there instead of wrapping
        // round to a negative value.
        const std::int64_t sum = static_cast<std::int64_t>(m_iCurrent) + value;
        m_iCurrent = sum > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
                     : sum < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                             : static_cast<int>(sum);
    }
}

// Adds to the float count alone. An int condition of the same name makes no progress from it,
// since its test and its text use the whole-number pair.
void AchievementObserverCondition::UpdateCondition(const std::string& name, float value) {
    if (name == m_strName) m_fCurrent += value;
}

// Clears both counts, so the value type need not be checked; the targets stay. Progress restarts
// at 0 even if the file gave a different starting count.
void AchievementObserverCondition::Reset() {
    m_iCurrent = 0;
    m_fCurrent = 0.0f;
}
