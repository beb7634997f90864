#pragma once
// The daily-quiz scene. Here: what the application lifecycle and the hub
// rely on when they open it (the language's quiz progress restarts unless a
// quiz of that language is already running, which the scene then marks).

#include <string>

#include "engine/base/Scene.h"

class CH_GameScene : public engine::Scene {
public:
    CH_GameScene();
    std::string getDescription() const override { return "CH_GameScene"; }

    // The language whose quiz this scene plays.
    const std::string& getLanguage() const { return m_strLanguage; }

private:
    std::string m_strLanguage;
};
