#pragma once
// The writer of the saved quest board ("ACTIVE_GAME_" + language + ".json"
// in the writable directory): game id, grid size, answer words, every clue
// tile with the answer slot it sits in, and the clue text. The loader reads
// it back (LevelManager::LoadActiveGame).

#include <string>

#include "engine/base/Ref.h"

class GameLayer;

class CreateJson : public engine::Ref {
public:
    explicit CreateJson(GameLayer* layer);
    ~CreateJson() override;

    // The board as compact JSON text.
    std::string BuildJsonText();
    // Writes the file of me_Language (replaced atomically); nothing when the
    // language is not one of the known names or the write fails.
    void WriteJsonFile();

private:
    GameLayer* m_pLayer;
    int m_iLevelNumber = 0;
    bool m_bHint = false;
};
