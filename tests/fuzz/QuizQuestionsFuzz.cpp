// The quiz's question file of a language ("QZ_leveldata/Q_English_1.json")
// and the day's quiz text the Java side sends. Input: the file \0 the day's
// text. Every question kept can be shown: a text, four options and the
// answer among them, every text UTF-8.

#include "engine/base/Utf8.h"
#include "games/quiz/QZ_Questions.h"
#include "games/quiz/daily/CH_GameScene.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> in = fuzz::parts(data, size, 2);
    fuzz::startRun();
    fuzz::writeFile("QZ_leveldata/Q_English_1.json", in[0]);
    const std::vector<QZ_Question> questions = quiz::readQuestions("ENGLISH");
    for (const QZ_Question& q : questions) {
        fuzz::check(q.options.size() == 4, "a question kept has four options");
        fuzz::check(q.answer >= 0 && q.answer < 4, "the answer is one of the options");
        fuzz::check(engine::isValidUtf8(q.text), "a question kept is UTF-8");
        for (const std::string& o : q.options) fuzz::check(engine::isValidUtf8(o), "an option kept is UTF-8");
    }
    const int total = quiz::totalFor("ENGLISH");
    fuzz::check(questions.empty() ? total == 0 : total == static_cast<int>(questions.size()) + 1,
                "the counter runs over every question kept");

    const CH_DailyQuiz day = parseDailyQuiz(in[1]);
    if (!day.valid) fuzz::check(day.questions.empty(), "a refused day shows no question");
    for (const CH_DailyQuestion& q : day.questions) {
        fuzz::check(q.options.size() == 4, "a day's question has four options");
        fuzz::check(q.answer >= 0 && q.answer < 4, "a day's answer is one of the options");
    }
    fuzz::endRun();
    return 0;
}
