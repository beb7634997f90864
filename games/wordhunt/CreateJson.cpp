/*
 * Turns the live quest board into JSON text and stores it under the file name LevelManager gives.
 * The grids are reached through the layer at call time, so both must exist and already hold the
 * board to be saved. Between calls the object keeps only the level number and the hint flag of the
 * last tile it wrote.
 */
#include "games/wordhunt/CreateJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "base/Globals.h"
#include "engine/platform/FileUtils.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/WordHuntCommon.h"

CreateJson::CreateJson(GameLayer* layer) : m_pLayer(layer) { games::breadcrumb("WH_CreateJson", "Constructor"); }

CreateJson::~CreateJson() { games::breadcrumb("WH_CreateJson", "Destructor"); }

std::string CreateJson::BuildJsonText() {
    // Without a counter for me_Language the number of the previous call stays, which is 0 on a
    // first call.
    if (int* counter = LevelManager::levelCounterOf(me_Language)) m_iLevelNumber = *counter;
    ClueGrid* clues = m_pLayer->getClueGrid();
    AnswerGrid* answers = m_pLayer->getAnswerGrid();

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> out(buffer);
    out.StartObject();
    out.Key("Language");
    out.String(me_Language.c_str(), static_cast<rapidjson::SizeType>(me_Language.size()));
    out.Key("LevelNumber");
    out.Int(m_iLevelNumber);
    out.Key("GameId");
    out.Int(m_pLayer->getLevelManager()->m_iGameId);
    out.Key("GridSize");
    out.Int(clues->getGridSize());
    out.Key("AnswerWords");
    out.StartArray();
    for (const std::string& word : answers->getWordArray()) {
        out.String(word.c_str(), static_cast<rapidjson::SizeType>(word.size()));
    }
    out.EndArray();
    out.Key("ClueGridData");
    out.StartArray();
    for (ClueLetterTile* tile : clues->getClueLetterTileArray()) {
        m_bHint = tile->GetHintStatus();
        int word = 0;
        int slot = -1;
        // A tile counts as placed only when it is both selected and linked to a slot. The slot's y
        // is the word and its x the place within it: a tile in slot (3, 1) is saved as WordIndex 1
        // and AssignedAnswerTile 3. A loose tile is saved as 0 and -1, so WordIndex 0 means a word
        // only when the slot is not -1.
        if (tile->GetSelected() && tile->getAnswerTile() != nullptr) {
            word = tile->getAnswerTile()->getPositionIndex().y;
            slot = tile->getAnswerTile()->getPositionIndex().x;
        }
        out.StartObject();
        out.Key("Letter");
        out.String(tile->getClueLetter().c_str(), static_cast<rapidjson::SizeType>(tile->getClueLetter().size()));
        out.Key("IsHint");
        out.Bool(m_bHint);
        out.Key("WordIndex");
        out.Int(word);
        out.Key("AssignedAnswerTile");
        out.Int(slot);
        out.EndObject();
    }
    out.EndArray();
    out.Key("Clue");
    out.String(clues->getHintText().c_str(), static_cast<rapidjson::SizeType>(clues->getHintText().size()));
    out.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void CreateJson::WriteJsonFile() {
    const std::string text = BuildJsonText();
    // The name comes from the fixed list of language names, never from an
    // arbitrary text.
    const std::string name = LevelManager::getActiveGameFileName();
    if (name.empty()) return;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->writeStringToFile(text, files->getWritablePath() + name);
}
