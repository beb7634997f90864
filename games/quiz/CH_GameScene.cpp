/*
 * Construction alone prepares the store: a checked language name becomes the suffix of the keys,
 * and the writes are flushed together.
 */
#include "games/quiz/CH_GameScene.h"

#include "common/Globals.h"
#include "common/LanguageNames.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

CH_GameScene::CH_GameScene() {
    init();
    setName("CH_GameScene");
    // The language becomes part of store keys: only one of the twelve names.
    m_strLanguage = safeLanguageName(me_Language);
    UserDefault* store = UserDefault::getInstance();
    const std::string running = "CHALLENGEON_" + m_strLanguage;
    if (!store->getBoolForKey(running.c_str())) {
        store->setIntegerForKey(("ChallengeQuesIndex_" + m_strLanguage).c_str(), 0);
        store->setIntegerForKey(("ChallengeScore_" + m_strLanguage).c_str(), 0);
    }
    // Set only after the check above; set earlier, it would make each start look resumed and skip
    // the reset.
    store->setBoolForKey(running.c_str(), true);
    store->flush();
}
