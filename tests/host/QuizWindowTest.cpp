// The quiz in a window, played with the mouse from the hub in HINDI and in
// BANGLA: a first visit's welcome and tutorial cards, a Challenge answered
// by clicks to its game over, a Multiplayer match to its result, and the
// daily quiz the host delivers through the JNI entry point, to its result
// card; each time back to the hub.

#include "engine/json/Json.h"
#include "tests/host/HostWindow.h"

#ifdef ZUZE_HOST_BINARY

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "rapidjson/document.h"

using namespace zuze_host_test;

namespace {

struct Question {
    std::string answer;
    std::vector<std::string> options;
};

std::string assetsDir() {
    const char* dir = std::getenv("ZUZE_ASSETS");
    return dir != nullptr && *dir != '\0' ? std::string(dir) + "/" : std::string("assets/");
}

// The questions of a packaged file, in the file's order: the question file
// of a language ("Id", "Answer", "Options") or a daily quiz text.
std::vector<Question> readQuestions(const std::string& path, bool daily) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    std::vector<Question> out;
    if (!engine::json::parse(doc, text.str()) || !doc.IsArray() || doc.Empty()) return out;
    const rapidjson::Value& list = daily ? doc[0]["questions"] : doc;
    for (const auto& q : list.GetArray()) {
        Question question;
        for (const auto& o : q[daily ? "options" : "Options"].GetArray()) question.options.push_back(o.GetString());
        question.answer = question.options.at(static_cast<std::size_t>(q[daily ? "answer" : "Answer"].GetInt()));
        out.push_back(question);
    }
    return out;
}

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A caption of digits alone could also be a count on the screen (coins,
// wins): those options are left to the clock or the opponent.
bool clickable(const std::string& caption) {
    for (char c : caption)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != ' ') return true;
    return false;
}

// Builds the clicks on options: each caption the host reports once per
// question that shows it, so the n-th question showing a caption is its
// n-th report.
class OptionClicks {
public:
    // The waits and the click on `caption` of the next question, counting
    // the question as shown.
    std::string click(const Question& shown, const std::string& caption, const std::string& stopAt = "",
                      int stopCount = 0) {
        const int n = ++m_seen[caption];
        count(shown, caption);
        if (stopAt.empty()) return "waitfor " + quoted(caption + " at frame") + " " + std::to_string(n) + "; click " +
                                   quoted(caption) + "\n";
        return "waitany " + quoted(caption + " at frame") + " " + std::to_string(n) + " " + quoted(stopAt) + " " +
               std::to_string(stopCount) + " && click " + quoted(caption) + "\n";
    }
    // A question shown and not clicked.
    void skip(const Question& shown) { count(shown, ""); }
    std::vector<std::string> watched() const {
        std::vector<std::string> out;
        for (const auto& [caption, n] : m_seen) out.push_back(caption);
        return out;
    }
    void watch(const Question& q) {
        for (const std::string& o : q.options)
            if (clickable(o)) m_seen.emplace(o, 0);
    }

private:
    void count(const Question& shown, const std::string& except) {
        for (const std::string& o : shown.options)
            if (o != except && m_seen.count(o) != 0) ++m_seen[o];
    }
    std::map<std::string, int> m_seen;
};

// Waits until TEXT is said N times, or STOP is said M times (then fails,
// so `&& click` is skipped).
const char* const kWaitAny =
    "waitany() { for i in $(seq 1 1800); do"
    " [ \"$(grep -cF \"$1\" \"$log\")\" -ge \"$2\" ] && return 0;"
    " [ \"$(grep -cF \"$3\" \"$log\")\" -ge \"$4\" ] && return 1; sleep 0.1; done;"
    " echo \"timed out waiting for: $1\"; kill -TERM $pid; wait $pid; exit 3; }\n";

class QuizWindowTest : public HostWindowTest {
protected:
    static std::string fileLanguage(const std::string& language) {
        std::string out = language.substr(0, 1);
        for (std::size_t i = 1; i < language.size(); ++i)
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(language[i])));
        return out;
    }
    static std::string wheres(const std::vector<std::string>& names) {
        std::string out;
        for (const std::string& n : names) out += " --where " + quoted(n);
        return out;
    }
    void playChallengeAndMatch(const std::string& language, const std::string& writable);
    void playDailyQuiz(const std::string& language, const std::string& writable);
    static int count(const std::string& log, const std::string& text) {
        int n = 0;
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }
};

// From a first launch: the language chosen, the hub's quiz tile, the
// welcome and the tutorial cards, a Challenge, a match, home and the hub.
void QuizWindowTest::playChallengeAndMatch(const std::string& language, const std::string& writable) {
    {
        const std::vector<Question> questions =
            readQuestions(assetsDir() + "QZ_leveldata/Q_" + fileLanguage(language) + "_1.json", false);
        ASSERT_GE(questions.size(), 16u);

        OptionClicks clicks;
        for (std::size_t i = 0; i < 16; ++i) clicks.watch(questions[i]);
        std::string steps = kWaitAny;
        steps += "waitfor 'OkButton at frame'; click OkButton\n"
                 "waitfor 'Language_" + language + " at frame'; click Language_" + language + "\n"
                 "waitfor 'the hub takes taps'; click Quiz\n"
                 // The first visit: the welcome, whose Okay starts the Challenge.
                 "waitfor 'OkayButton at frame'; click OkayButton\n"
                 "waitfor 'TutorialOkay9 at frame'; click TutorialOkay9; waitfor 'TutorialOkay9 gone'\n";
        // Two right answers (the second question after its two cards), then a
        // wrong one; the revive is left to run out, and the game over goes home.
        steps += clicks.click(questions[0], questions[0].answer);
        steps += "waitfor 'TutorialOkay8 at frame'; click TutorialOkay8\n"
                 "waitfor 'TutorialOkay7 at frame'; click TutorialOkay7; waitfor 'TutorialOkay7 gone'\n";
        steps += clicks.click(questions[1], questions[1].answer);
        std::string wrong;
        for (const std::string& o : questions[2].options)
            if (o != questions[2].answer && clickable(o) && wrong.empty()) wrong = o;
        ASSERT_FALSE(wrong.empty());
        steps += clicks.click(questions[2], wrong);
        // The revive offer declined by its close button (it and the coin
        // button slide in together).
        steps += "waitfor 'CoinButton at frame'; waitfor 'CloseButton at frame'; click CloseButton\n"
                 "waitfor 'CoinButton gone'\n"
                 "waitfor 'HomeButton at frame'; click HomeButton\n"
                 // The match for 50 coins, its questions answered right by clicks
                 // until one side has six.
                 "waitfor 'MultiplayerButton at frame'; click MultiplayerButton\n"
                 "waitfor 'StakeButton at frame'; click StakeButton\n"
                 "waitfor ' -> QZ_MultiplayerGamescene'\n";
        for (std::size_t i = 3; i < 16; ++i) {
            if (clickable(questions[i].answer)) {
                steps += clicks.click(questions[i], questions[i].answer, "HomeButton at frame", 2);
            } else {
                clicks.skip(questions[i]);
            }
        }
        steps += "waitfor 'HomeButton at frame' 2; click HomeButton\n"
                 "waitfor 'MultiplayerButton at frame' 2; key Escape\n"
                 "waitfor 'the hub takes taps' 2\n";

        std::vector<std::string> names = {"OkButton",          "Language_" + language, "Quiz",
                                          "OkayButton",        "TutorialOkay9",        "TutorialOkay8",
                                          "TutorialOkay7",     "CoinButton",           "CloseButton",          "HomeButton",
                                          "MultiplayerButton", "StakeButton"};
        for (const std::string& caption : clicks.watched()) names.push_back(caption);
        Run r = runInWindow("--writable " + writable + " --bridge-log" + wheres(names) + " --step-pictures " + dir,
                            steps);
        ASSERT_EQ(r.status, 0) << r.failure();

        std::string missing;
        EXPECT_TRUE(inOrder(r.log,
                            {"the hub takes taps", "-> QZ_MenuScene", "OkayButton at frame", "-> QZ_GameScene",
                             "TutorialOkay9 gone", "TutorialOkay7 gone", "CoinButton at frame", "HomeButton at frame",
                             "-> QZ_MenuScene", "-> QZ_MultiplayerGamescene", "HomeButton at frame",
                             "-> QZ_MenuScene", "-> GamesVemba", "the hub takes taps"},
                            missing))
            << missing << "\n" << r.log;
        // The Challenge's right answers paid 2 and 4 coins; the stake of 50
        // was taken once; the match's result names its winner.
        EXPECT_NE(r.log.find("\"Quiz_" + language + "Challenge\""), std::string::npos) << r.log;
        EXPECT_EQ(count(r.log, "\"Quiz" + language + "Multiplayer\""), 1) << r.log;
        EXPECT_EQ(count(r.log, "\"ZandriSpent\""), 1) << r.log;
        const bool won = r.log.find("\"Result\", \"Win\"") != std::string::npos;
        EXPECT_NE(r.log.find(won ? "coins, hints      181," : "coins, hints      81,"), std::string::npos)
            << r.log;

        // The pictures: the quiz home is another screen than the hub, and the
        // hub it returns to is the one it left.
        const std::vector<unsigned char> hub = stepPicture("the hub takes taps");
        const std::vector<unsigned char> home = stepPicture("MultiplayerButton at frame");
        const std::vector<unsigned char> back = stepPicture("the hub takes taps", true);
        ASSERT_FALSE(hub.empty() || home.empty() || back.empty()) << r.log;
        EXPECT_GT(differing(hub, home), 0.2);
        EXPECT_LT(differing(hub, back), 0.05);
    }
}

// The daily quiz the host delivers to a returning player through the JNI
// entry point: the hub opens it, its questions answered by clicks, its
// result card closed back to the hub.
void QuizWindowTest::playDailyQuiz(const std::string& language, const std::string& writable) {
    {
        const std::vector<Question> questions =
            readQuestions(assetsDir() + "DailyQuiz/Daily_" + fileLanguage(language) + ".json", true);
        ASSERT_GE(questions.size(), 3u);
        OptionClicks clicks;
        for (const Question& q : questions) clicks.watch(q);
        std::string steps = kWaitAny;
        int right = 0;
        for (const Question& q : questions) {
            if (clickable(q.answer)) {
                steps += clicks.click(q, q.answer, "CloseIcon at frame", 1);
                ++right;
            } else {
                clicks.skip(q);
            }
        }
        steps += "waitfor 'CloseIcon at frame'; click CloseIcon\n"
                 "waitfor 'CloseIcon gone'; waitfor 'the hub takes taps' 2\n";
        std::vector<std::string> names = {"CloseIcon"};
        for (const std::string& caption : clicks.watched()) names.push_back(caption);
        Run r = runInWindow("--writable " + writable + " --language " + language +
                                " --scene daily-quiz --bridge-log" + wheres(names),
                            steps);
        ASSERT_EQ(r.status, 0) << r.failure();
        std::string missing;
        EXPECT_TRUE(inOrder(r.log, {"through the JNI entry", "-> CH_GameScene", "CloseIcon at frame", "CloseIcon gone",
                                    "-> GamesVemba", "the hub takes taps"},
                            missing))
            << missing << "\n" << r.log;
        // The reward of the delivered quiz, paid once, and the next one asked for.
        EXPECT_EQ(count(r.log, "\"ZandriEarned\""), 1) << r.log;
        EXPECT_NE(r.log.find("RequestForDailyChallenge"), std::string::npos) << r.log;
        EXPECT_GT(right, 0);
    }
}

TEST_F(QuizWindowTest, InHindiTheQuizAndTheDailyQuizArePlayedWithTheMouseFromTheHub) {
    const std::string writable = dir + "HINDI/";
    mkdir(writable.c_str(), 0755);
    playChallengeAndMatch("HINDI", writable);
    if (HasFatalFailure()) return;
    playDailyQuiz("HINDI", writable);
}

TEST_F(QuizWindowTest, InBanglaTheQuizAndTheDailyQuizArePlayedWithTheMouseFromTheHub) {
    const std::string writable = dir + "BANGLA/";
    mkdir(writable.c_str(), 0755);
    playChallengeAndMatch("BANGLA", writable);
    if (HasFatalFailure()) return;
    playDailyQuiz("BANGLA", writable);
}

}  // namespace

#endif
