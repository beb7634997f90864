#pragma once
// One condition of an achievement: a named counter ("Puzzle", "Coins", ...)
// with its accumulated value and its target. Stored as one text of five
// fields joined by underscores:
//   type "_" name "_" comparison "_" current "_" target
// e.g. "int_Puzzle_Greater_3_10" or "float_Time_None_12.500000_30.000000".
// The comparison word is carried through and plays no part in the test: a
// condition holds once its current value has reached its target.

#include <string>

enum eAchObserverComparison : int {
    eAchObserverComparison_None = 0,
    eAchObserverComparison_Equal = 1,
    eAchObserverComparison_Greater = 2,
    eAchObserverComparison_Less = 3,
};

class AchievementObserverCondition {
public:
    enum ValueType : int { kInt = 0, kFloat = 1, kBool = 2 };

    AchievementObserverCondition(const std::string& name, int current, int target,
                                 eAchObserverComparison comparison);
    AchievementObserverCondition(const std::string& name, float current, float target,
                                 eAchObserverComparison comparison);

    // The condition text (the current value written back).
    std::string GetAsString() const;
    bool ConditionSatisfied() const;
    // An int raise adds to the int value ("Language" sets it); a float raise
    // adds to the float value. Other names are ignored.
    void UpdateCondition(const std::string& name, int value);
    void UpdateCondition(const std::string& name, float value);
    void Reset();

    const std::string& getName() const { return m_strName; }
    int getValueType() const { return m_iValueType; }
    eAchObserverComparison getComparison() const { return m_eComparison; }
    int getIntCurrent() const { return m_iCurrent; }
    int getIntTarget() const { return m_iTarget; }
    float getFloatCurrent() const { return m_fCurrent; }
    float getFloatTarget() const { return m_fTarget; }

    // The comparison of a word ("Greater" 2, "Equal" 1, "Less" 3, else 0)
    // and the word of a comparison.
    static eAchObserverComparison comparisonFromWord(const std::string& word);
    static const char* wordForComparison(eAchObserverComparison comparison);
    // The leading decimal integer / number of a text (0 when there is none);
    // an integer beyond the int range is clamped.
    static int leadingInt(const std::string& text);
    static float leadingFloat(const std::string& text);

private:
    std::string m_strName;
    int m_iValueType;
    eAchObserverComparison m_eComparison;
    float m_fCurrent;
    int m_iCurrent;
    float m_fTarget;
    int m_iTarget;
};
