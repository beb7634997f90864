#include "games/quilo/Quilo_Scenes.h"

engine::Scene* newQuiloChallengeScene() { return nullptr; }
engine::Scene* newQuiloMatchScene() { return nullptr; }
