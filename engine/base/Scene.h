#pragma once
// The root of a screen. A scene fills the window: its content size is the
// director's window size when created. Its end lets the textures only its
// nodes showed leave the texture cache (their pixels then go to the
// decoded-picture budget); those the next screen shows, made already, stay.

#include "engine/base/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    ~Scene() override;
    bool init() override;
    std::string getDescription() const override;

protected:
    Scene();
};

}  // namespace engine
