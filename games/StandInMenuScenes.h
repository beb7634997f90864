#pragma once
// The home scenes of the games that are not built yet. Each
// shows its name on the game's background colour and goes back to the hub
// on the back key, so that every tile of the hub leads somewhere and back.
// They install themselves as the games' home screens; the hub installs how
// a new hub scene is built.

#include <functional>
#include <string>

#include "engine/base/Scene.h"

class StandInMenuScene : public engine::Scene {
public:
    // Installed by the hub: builds a new hub scene for a return.
    static void setHubSceneFactory(std::function<engine::Scene*()> factory);
    // A new hub scene for a game's way back, or null before the hub installs
    // its factory.
    static engine::Scene* newHubScene();

    std::string getDescription() const override { return m_strName; }

protected:
    explicit StandInMenuScene(const std::string& name);

private:
    void backToHub();
    std::string m_strName;
    bool m_bLeaving = false;
};

#define ZUZE_STAND_IN_SCENE(Name)                  \
    class Name : public StandInMenuScene {         \
    public:                                        \
        Name() : StandInMenuScene(#Name) {}        \
        static Name* create() {                    \
            auto* scene = new Name();              \
            scene->autorelease();                  \
            return scene;                          \
        }                                          \
    };


#undef ZUZE_STAND_IN_SCENE
