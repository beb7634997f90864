#include "common/PopUpOpening.h"

#include "engine/2d/PictureWarmer.h"
#include "engine/base/Director.h"
#include "engine/base/Node.h"

using namespace engine;

namespace {
const char* const kKey = "OpeningPictures";
}  // namespace

PopUpOpening::PopUpOpening() = default;
PopUpOpening::~PopUpOpening() = default;

void PopUpOpening::prepare(Node* popup, const Vec2& restingAt) {
    m_pictures.reset();
    m_framesHeld = 0;
    m_deferred = false;
    // Without a renderer nothing is drawn, and nothing is worth a wait.
    if (Director::screenPreparer() == nullptr) return;
    // Where it will be drawn is known once it is on the running scene (a
    // host may build it before it is added itself).
    if (!popup->isRunning()) {
        m_deferred = true;
        m_restingAt = restingAt;
        return;
    }
    ready(popup, restingAt);
}

void PopUpOpening::ready(Node* popup, const Vec2& restingAt) {
    // Readied as it will show: at rest, and seen (a held popup is hidden).
    const Vec2 start = popup->getPosition();
    const bool visible = popup->isVisible();
    popup->setPosition(restingAt);
    popup->setVisible(true);
    Director::prepareToShow(popup);
    m_pictures = std::make_unique<PictureWarmer>(popup);
    popup->setVisible(visible);
    popup->setPosition(start);
}

void PopUpOpening::slideInWhenReady(Node* host, Node* popup, const std::function<bool()>& stillOpening,
                                    const std::function<void()>& slideIn) {
    if (!m_deferred && (m_pictures == nullptr || m_pictures->settled())) {
        m_pictures.reset();
        slideIn();
        return;
    }
    popup->setVisible(false);
    host->schedule(
        [this, host, popup, stillOpening, slideIn](float) {
            const bool opening = stillOpening();
            if (opening && m_deferred) {
                m_deferred = false;
                ready(popup, m_restingAt);
                return;
            }
            if (opening && m_pictures != nullptr && !m_pictures->settled() && ++m_framesHeld < kFramesHeld) return;
            m_pictures.reset();
            m_deferred = false;
            // What the schedule holds goes with it: copies outlive it.
            Node* shown = popup;
            const std::function<void()> slide = slideIn;
            host->unschedule(kKey);
            if (!opening) return;
            shown->setVisible(true);
            slide();
        },
        kKey);
}

void PopUpOpening::cancel(Node* host) {
    host->unschedule(kKey);
    m_pictures.reset();
    m_deferred = false;
}
