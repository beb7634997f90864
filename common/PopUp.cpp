#include "common/PopUp.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/2d/TextureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/EventDispatcher.h"

using namespace engine;

PopUp::PopUp() = default;

PopUp::~PopUp() {
    // Popups hold most of the pictures of a screen: a closing popup lets go
    // of those nothing else shows; the screen behind keeps its own.
    // The children go first so that their pictures count as unused.
    removeAllChildrenWithCleanup(true);
    if (TextureCache* cache = TextureCache::existingInstance()) cache->removeUnusedTextures();
}

void PopUp::onExitTransitionDidStart() {
    if (EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->removeEventListenersForTarget(this, true);
    }
}

void PopUp::OnButtonPressed(Ref* /*sender*/) {}

void PopUp::setNativeAdsVisible(bool /*visible*/) {}

Rect PopUp::getPopUpContentRect() { return m_PopUpContentRect; }

void PopUp::SetBannerHide() {}

void PopUp::sendStatsData(bool show, const std::string& popupName, const std::string& kingdom,
                          bool useCurrentGame) {
    PlayerController::sharedController()->sendPopupCounter(show, popupName, kingdom, useCurrentGame);
}

bool PopUp::closeWithResult(const std::string& resultName) {
    if (m_bIsButtonPressed) {
        return false;
    }
    if (me_bSound) {
        AudioEngine::getInstance()->playEffect("Sound/sfx_button_click.mp3");
    }
    m_bIsButtonPressed = true;
    m_ResultName = resultName;
    callClose();
    return true;
}

void PopUp::reportWithoutClosing(const std::string& resultName) {
    m_ResultName = resultName;
    callClose();
}

void PopUp::callClose() {
    if (!m_CloseCallback) {
        return;
    }
    // The manager usually removes this popup from inside the callback; keep
    // the popup and the callable alive until the call has returned.
    retain();
    std::function<void()> callback = m_CloseCallback;
    callback();
    release();
}
