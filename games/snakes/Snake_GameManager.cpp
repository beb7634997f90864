/*
 * Builds the game-state holder on first use and keeps that one instance across scene changes.
 */
#include "games/snakes/Snake_GameManager.h"

#include "games/shared_word/ModeCommon.h"

Snake_GameManager::Snake_GameManager() { games::breadcrumb("Snake_GameManager", "Constructor"); }

Snake_GameManager* Snake_GameManager::getInstance() {
    static Snake_GameManager* instance = new Snake_GameManager();
    return instance;
}
