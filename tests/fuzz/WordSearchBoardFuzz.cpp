// The word-search board from its packaged files: the level table and a
// word list of each length. Input: table \0 list of 2 \0 ... \0 list of 6.
// Whatever they hold, the board is one the layout has a pitch for, every
// word on the list lies on the grid, and no cell holds two words.

#include <set>

#include "base/Globals.h"
#include "engine/base/Scene.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/wordsearch/WS_AnswerObject.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_OptionObjectmanager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> in = fuzz::parts(data, size, 6);
    fuzz::startRun();
    // The board reads the packaged copies only: the input goes there.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(fuzz::directory() + "pkg/");
    files->setWritablePath(fuzz::directory() + "rw/");
    fuzz::writeFile("pkg/WS_LevelData/WS_LevelData.xml", in[0]);
    for (int length = 2; length <= 6; ++length)
        fuzz::writeFile("pkg/WS_LevelData/English_" + std::to_string(length) + ".json", in[length - 1]);
    me_fScaleY = 1.f;
    engine::UserDefault::getInstance()->setBoolForKey("Is_First_Launch_WS_Game", true);
    engine::UserDefault::getInstance()->setIntegerForKey("WS_LEVEL_ENGLISH", 1 + static_cast<int>(size % 100));
    me_iLevelEnglish = 1;
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    for (int mode : {1, 2, 3}) {
        me_eGameMode = mode;
        auto* layer = new WS_GameLayer();
        WS_OptionObjectmanager* grid = layer->getOptionsManagerObject();
        fuzz::check(grid->getGridSize() == 2 || (grid->getGridSize() >= 7 && grid->getGridSize() <= 10),
                    "a grid side the layout has a pitch for");
        std::set<std::pair<int, int>> used;
        for (WS_AnswerObject* word : layer->getAnswerManagerObject()->getAnswers()) {
            fuzz::check(word->getIndexArraySize() == word->getUnitCount(), "every listed word is on the grid");
            for (const auto& cell : word->getCells()) {
                fuzz::check(grid->getTile(cell[0], cell[1]) != nullptr, "a word's cells are tiles");
                fuzz::check(used.insert({cell[0], cell[1]}).second, "no cell holds two words");
            }
        }
        layer->release();
    }
    fuzz::endRun();
    return 0;
}
