#include "popups/PopUpManager.h"

#include "common/Globals.h"

using namespace engine;

PopUpManager* PopUpManager::create() {
    auto* manager = new PopUpManager();
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    manager->setName("PopUpManager");
    manager->autorelease();
    return manager;
}

void PopUpManager::LoadPopUp(int type, int value) {
    if (m_bPopUpShown) {
        return;
    }
    m_bPopUpShown = true;
    m_iShownType = type;
    m_iShownValue = value;
    m_vOpened.push_back({type, value});
    PopUpTransitionAnimation(0);
}

void PopUpManager::PopUpTransitionAnimation(int transition) {
    if (transition == 1) {
        m_bPopUpShown = false;
        m_iShownType = -1;
        m_iShownValue = 0;
    }
}

void PopUpManager::PopUpCallBack() { PopUpTransitionAnimation(1); }
