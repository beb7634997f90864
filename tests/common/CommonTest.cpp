/*
 * Prepares the ground each test stands on and offers helpers to set the date and to make pictures.
 * SetUp runs the engine's own setup first, then installs the bridge, resets the shared globals and
 * fills the picture folder. The date helpers turn calendar fields into epoch seconds and hand them
 * to the clock.
 */
#include "tests/common/CommonTest.h"

#include <cstdio>

#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Image.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace common_test {

void CommonTest::SetUp() {
    EngineTest::SetUp();
    bridge = test::TestBridge::install();
    // The Java side here has no coin values for the games.
    for (const char* getter : {"getWordHuntZandris", "getWordSearchZandris", "getFourLettersZandris",
                               "getQuizZandris", "getLudoZandris", "getSnakeZandris"}) {
        bridge->texts[getter] = "";
    }

    // These globals outlive a single test, so they are set again here; one test changes the
    // vertical scale.
    me_Language = "ENGLISH";
    me_fScaleY = 1.f;
    me_fScaleX = 1.f;
    LanguageTranslator::getInstance()->LoadTranslationFile();

    pictures = writablePath() + "pictures/";
    // The folder must exist before the first picture is written into it.
    FileUtils::getInstance()->createDirectory(pictures);
    FileUtils::getInstance()->addSearchPath(pictures, true);
    writePicture("particle.png", 64, 64);
    writePicture("shadow.png", 64, 16);
    writePicture("TitleZandri.png", 600, 200);
    writePicture("TitleZandri2.png", 600, 200);
    writePicture("Orvane.png", 200, 100);
    writePicture("mask_2.png", 768, 1024);
    writePicture("Circle_bordr.png", 180, 180);
    writePicture("Solid_circle.png", 170, 170);
    writePicture("Popupbg.png", 600, 500);
    writePicture("button.png", 120, 60);
    writePicture("button_pressed.png", 120, 60);
    for (int k = 1; k <= 12; ++k) {
        char name[32];
        std::snprintf(name, sizeof(name), "Avatar%d.png", k);
        writePicture(name, 160, 167);
    }
}

std::time_t CommonTest::at(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    // The tm structure counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return timegm(&tm);
}

void CommonTest::setLocalNow(int year, int month, int day, int hour, int minute, int second) {
    Clock::setNow(at(year, month, day, hour, minute, second));
}

void CommonTest::writePicture(const std::string& name, int width, int height) {
    // A failed assertion leaves only this helper, so SetUp goes on with the next picture.
    ASSERT_TRUE(writeSolidPng(pictures + name, width, height, 200, 200, 200, 255)) << name;
}

}  // namespace common_test
