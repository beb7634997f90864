#include "tests/popups/PopUpTest.h"

std::vector<std::string> PopUpTest::counters() const {
    // The counter channel's whole text: staged records stay in it until sent.
    const std::string text = StatsController::sharedController()->serializeCounterQueue();
    std::vector<std::string> out;
    std::size_t start = text.empty() ? std::string::npos : 1;
    while (start != std::string::npos && start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        start = bar == std::string::npos ? std::string::npos : bar + 1;
    }
    return out;
}
