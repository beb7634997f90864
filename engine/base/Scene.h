#pragma once
// The root of a screen. A scene fills the window: its content size is the
// director's window size when created.

#include "engine/base/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string getDescription() const override;

protected:
    Scene();
};

}  // namespace engine
