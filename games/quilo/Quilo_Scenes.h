#pragma once
// The timed modes' scenes, built by the home screen; null while a mode
// cannot be played (the home screen then takes no fee and stays).

namespace engine {
class Scene;
}

engine::Scene* newQuiloChallengeScene();
engine::Scene* newQuiloMatchScene();
