// Definitions of the program-wide globals with their values at load.

#include "base/Globals.h"

#include "engine/base/Clock.h"
#include "engine/base/ServiceRegistry.h"

#define GLOBAL_DEFINE(type, name, value) type name = value;
GLOBALS_LIST(GLOBAL_DEFINE)
#undef GLOBAL_DEFINE

int Globals::deviceType = 2;

// Assigns in place, so pointers to the globals stay valid. Globals::deviceType has no row in the
// list and keeps its value.
void resetGlobalsToLoadValues() {
#define GLOBAL_RESET(type, name, value) name = value;
    GLOBALS_LIST(GLOBAL_RESET)
#undef GLOBAL_RESET
}

std::int64_t Globals::millisecondNow() {
    const std::int64_t micros = engine::Clock::nowMicros();
    const std::int64_t seconds = micros / 1000000;
    // Splitting off whole seconds first keeps the milliseconds truncated: 1234567 micros give 1 *
    // 1000 + 234567 / 1000 = 1234.
    return seconds * 1000 + (micros % 1000000) / 1000;
}

std::int64_t Globals::secondNow() {
    return static_cast<std::int64_t>(engine::Clock::now());
}

float Globals::getScaleFector(float w1, float h1, float w2, float h2) {
    const float h = h1 * me_fScaleY;
    // At scale 1, a 100 x 200 picture and a 50 x 180 box overshoot by 50 and 20, so the height
    // decides: 180 / 200 = 0.9.
    if (w1 - w2 > h - h2) {
        return h2 / h;
    }
    return w2 / w1;
}

int Globals::getApplicableLayout() {
    // The library runs as the Android build: the layout follows deviceType.
    switch (deviceType) {
        case 0:
            return 2;
        case 1:
            return 0;
        default:
            return 1;
    }
}

float Globals::getRespectiveHeight(float y) {
    // The edge y = 1024 stays fixed; at scale 0.5, y = 824 lies 200 below it and moves to 924.
    return 1024.0f - me_fScaleY * (1024.0f - y);
}

float Globals::getRespectiveHeightWithScaleFactor(float y, float f) {
    // With f = 0.75, y = 112 moves a quarter of its 400 towards the centre, to 212; f = 1 leaves y
    // unchanged.
    return y + (512.0f - y) * (1.0f - f);
}

namespace {
// Every test starts from the values at load, like a new process.
ENGINE_REGISTER_SERVICE_RESET(Globals, 400, resetGlobalsToLoadValues);
}  // namespace

void Globals::applyDefaultZandriValuesWhenAllZero() {
    // A single nonzero value blocks all the defaults, so zeros beside it stay zero.
    if (me_iWordHuntQValue == 0 && me_iWordHuntCValue == 0 && me_iWordSearchQValue == 0 &&
        me_iWordSearchCValue == 0 && me_iFourLetterQValue == 0 && me_iFourLetterCValue == 0 &&
        me_iQuizCValue == 0 && me_iQuizCMValue == 0 && me_iLudoValue == 0 && me_iSnakeValue == 0) {
        me_iWordHuntQValue = 3;
        me_iWordHuntCValue = 6;
        me_iWordSearchQValue = 3;
        me_iWordSearchCValue = 6;
        me_iFourLetterQValue = 3;
        me_iFourLetterCValue = 6;
        me_iQuizCValue = 2;
        me_iQuizCMValue = 2;
        me_iLudoValue = 25;
        me_iSnakeValue = 25;
    }
}
