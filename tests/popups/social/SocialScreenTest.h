#pragma once
// Fixture of the inbox and friend-picture tests: the popup tests' engine
// and recording bridge (online), the translations, a scripted social
// service on demand, PNG bytes of any size and the files of the picture
// folder.

#include <algorithm>
#include <chrono>
#include <thread>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/LanguageTranslator.h"
#include "engine/2d/Image.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "popups/social/FriendPictures.h"
#include "tests/popups/PopUpTest.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ScriptedSocialService.h"

class SocialScreenTest : public PopUpTest {
protected:
    void SetUp() override {
        PopUpTest::SetUp();
        bridge->setNetwork(true);
        LanguageTranslator::getInstance()->LoadTranslationFile();
        FriendPictures::allowLoopbackHttpForTests(true);
    }
    void TearDown() override {
        FriendPictures::allowLoopbackHttpForTests(false);
        PopUpTest::TearDown();
    }
    engine::test::ScriptedSocialService* signedIn() {
        auto* s = engine::test::ScriptedSocialService::install();
        s->loggedIn = true;
        return s;
    }
    // The bytes of a PNG of that size.
    std::string png(int width, int height) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4, 200);
        auto* image = new engine::Image();
        EXPECT_TRUE(image->initWithRgba(width, height, rgba.data()));
        const std::string path = writablePath() + "made.png";
        EXPECT_TRUE(image->saveToFile(path));
        image->release();
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::FileUtils::getInstance()->removeFile(path);
        return bytes;
    }
    static std::vector<std::string> filesIn(const std::string& dir) {
        std::vector<std::string> names;
        for (const std::string& f : engine::FileUtils::getInstance()->listFiles(dir)) {
            names.push_back(f.substr(f.find_last_of('/') + 1));
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Frames until the HTTP client has nothing in flight, polling every
    // 2 ms, at most `seconds` worth of polls on an idle machine (a count: a
    // loaded machine waits longer, never less).
    void settleDownloads(float seconds = 5.f) {
        int polls = static_cast<int>(seconds * 500.f);
        do {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (engine::HttpClient::getInstance()->pendingCount() > 0 && --polls > 0);
        stepFrames(1);
    }
};
