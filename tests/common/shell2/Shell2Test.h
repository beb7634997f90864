#pragma once
// Fixture of the shared-service and shared-UI tests: a fresh engine (clock
// frozen, TZ=UTC, seeded random), a recording bridge, the translation table
// loaded, and small pictures for the shutter, the matching roulette and the
// buttons written into a search path of their own.

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/InterfaceManager.h"
#include "tests/support/EngineTest.h"

namespace shell2_test {

// Records the bridge requests these services make and answers scripted
// values; everything else is the base bridge.
class Shell2Bridge : public InterfaceManager {
public:
    struct Call {
        std::string name;
        int kind = 0;
        std::string text;
    };
    std::vector<Call> calls;
    std::map<std::string, std::string> texts;  // getter name -> answer
    std::string language;
    std::int64_t incentiveTimeStamp = 0;
    int incentiveCoins = 0;
    int incentiveHints = 0;

    int count(const std::string& name) const;
    std::vector<Call> named(const std::string& name) const;

    void ShowBanner(int kind) override { calls.push_back({"ShowBanner", kind, ""}); }
    void HideBanner() override { calls.push_back({"HideBanner", 0, ""}); }
    void ShowVideoAd(int kind, const std::string& placement) override {
        calls.push_back({"ShowVideoAd", kind, placement});
    }
    void ShowInterstitial(int kind, const std::string& placement) override {
        calls.push_back({"ShowInterstitial", kind, placement});
    }
    void ShowReferalPopUp(int kind) override { calls.push_back({"ShowReferalPopUp", kind, ""}); }
    void ShowInsentivisePopUp(int kind) override { calls.push_back({"ShowInsentivisePopUp", kind, ""}); }
    void PostAnalyticsScreen(const std::string& screen) override {
        calls.push_back({"PostAnalyticsScreen", 0, screen});
    }
    std::string getSelectedLanguage() override { return language; }
    std::int64_t getIncentiveTimeStamp() override { return incentiveTimeStamp; }
    int getIncentiveCoins() override { return incentiveCoins; }
    int getIncentiveHints() override { return incentiveHints; }
    std::string getWordHuntZandris() override { return text("getWordHuntZandris"); }
    std::string getWordSearchZandris() override { return text("getWordSearchZandris"); }
    std::string getFourLettersZandris() override { return text("getFourLettersZandris"); }
    std::string getQuizZandris() override { return text("getQuizZandris"); }
    std::string getLudoZandris() override { return text("getLudoZandris"); }
    std::string getSnakeZandris() override { return text("getSnakeZandris"); }

private:
    std::string text(const std::string& name) const {
        const auto it = texts.find(name);
        return it == texts.end() ? std::string() : it->second;
    }
};

class Shell2Test : public engine::test::EngineTest {
protected:
    void SetUp() override;

    // Seconds since the epoch of a UTC (= local here) moment.
    static std::time_t at(int year, int month, int day, int hour, int minute, int second);
    // Freezes the clock at that moment.
    static void setLocalNow(int year, int month, int day, int hour, int minute, int second);

    // Writes a solid picture of that size into the test's picture folder.
    void writePicture(const std::string& name, int width, int height);

    Shell2Bridge* bridge = nullptr;
    std::string pictures;  // the folder, with a trailing '/'
};

}  // namespace shell2_test
