#pragma once
// Fixture of the shared-service and shared-UI tests: a fresh engine (clock
// frozen, TZ=UTC, seeded random), the test bridge, the translation table
// loaded, and small pictures for the shutter, the matching roulette and the
// buttons written into a search path of their own.

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

namespace common_test {

class CommonTest : public engine::test::EngineTest {
protected:
    void SetUp() override;

    // Seconds since the epoch of a UTC (= local here) moment.
    static std::time_t at(int year, int month, int day, int hour, int minute, int second);
    // Freezes the clock at that moment.
    static void setLocalNow(int year, int month, int day, int hour, int minute, int second);

    // Writes a solid picture of that size into the test's picture folder.
    void writePicture(const std::string& name, int width, int height);

    engine::test::TestBridge* bridge = nullptr;
    std::string pictures;  // the folder, with a trailing '/'
};

}  // namespace common_test
