/*
 * Seeds the stored repeat flag and position of five sections for eleven languages, a single time
 * per store; the match plan code later reads and advances the same keys.
 */
#include "games/wordhunt/MultiPlayer.h"

#include <cstdio>

#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

namespace {
UserDefault* store() { return UserDefault::getInstance(); }
}  // namespace

void MultiPlayer::initializeGameStats() {
    if (store()->getBoolForKey("NEWBOTSMULTI")) return;
    store()->setBoolForKey("NEWBOTSMULTI", true);
    store()->flush();
    // The statistics store's language order.
    static const char* const kLanguages[] = {"BANGLA",  "ENGLISH", "GUJARATI", "HINDI",
                                             "KANNADA", "MALAYALAM", "MARATHI", "ODIA",
                                             "TAMIL",   "TELUGU",  "BANGLADESH"};
    for (const char* language : kLanguages) {
        for (int section = 1; section <= 5; ++section) {
            char repeat[64];
            char position[64];
            // Section 2 of HINDI gives REPEATSET2_HINDI and HINDI_WH_DIFF_2, the spelling that
            // repeatKey and positionKey build for the plan; the two places must change together.
            std::snprintf(repeat, sizeof(repeat), "REPEATSET%d_%s", section, language);
            std::snprintf(position, sizeof(position), "%s%s%d", language, "_WH_DIFF_", section);
            store()->setBoolForKey(repeat, false);
            store()->setIntegerForKey(position, 0);
        }
    }
}
