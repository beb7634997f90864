#pragma once
// The quiz's questions and its progress through them: one packaged file
// per language ("QZ_leveldata/Q_Hindi_1.json"), an array of objects with
// "Question", "Answer" and "Options", and one stored counter per language
// ("QZ_LEVEL_HINDI", "QZ_LEVEL_ORIYA" for ODIA) that points at the next
// question and wraps after the file's last one.
//
// Only well-formed questions count: a question text, exactly four option
// texts and an answer index among them. Anything else in the file is
// passed over, so a damaged entry is never shown and never reveals options
// that do not exist; a language whose file is missing or holds no
// well-formed question (PUNJABI has none) has no quiz.

#include <string>
#include <vector>

struct QZ_Question {
    std::string text;
    std::vector<std::string> options;  // four, in file order
    int answer = 0;                    // index into options
};

namespace quiz {

// The file name of a language ("" for a language without one).
std::string questionFileFor(const std::string& language);
// The packaged sample of a day's quiz in a language, as the Java side
// sends one ("DailyQuiz/Daily_Hindi.json"; "" without one).
std::string dailySampleFileFor(const std::string& language);
// The counter key of a language ("" for a language outside the table).
std::string counterKeyFor(const std::string& language);
// The level global the hub loads from the counter key, or null.
int* levelGlobalFor(const std::string& language);

// The well-formed questions of a language's file, in file order. A copy in
// the writable directory without one is logged and passed over for the
// packaged file; empty when no copy holds one. Text after the top-level
// array is ignored.
std::vector<QZ_Question> readQuestions(const std::string& language);
// Parses a file's text the same way (for tests and benchmarks).
std::vector<QZ_Question> parseQuestions(const std::string& text);

// The counter's total T for a language: one more than its number of
// questions, so that the counter runs 1 .. T - 1 and every question of the
// file, the last one included, is asked; 0 for a language without questions.
int totalFor(const std::string& language);

}  // namespace quiz
