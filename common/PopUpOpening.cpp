#include "common/PopUpOpening.h"

#include "common/PopUp.h"
#include "engine/2d/PictureWarmer.h"
#include "engine/base/Director.h"
#include "engine/base/Node.h"

using namespace engine;

namespace {
const char* const kKey = "OpeningPictures";

// Does a step of the popup's opening work; true while some is left.
bool workLeft(Node* node) {
    auto* popup = dynamic_cast<PopUp*>(node);
    if (popup == nullptr || !popup->hasOpeningWorkLeft()) return false;
    popup->doOpeningStep();
    return popup->hasOpeningWorkLeft();
}

void finishWork(Node* node) {
    auto* popup = dynamic_cast<PopUp*>(node);
    while (popup != nullptr && popup->hasOpeningWorkLeft()) popup->doOpeningStep();
}

bool hasWork(Node* node) {
    auto* popup = dynamic_cast<PopUp*>(node);
    return popup != nullptr && popup->hasOpeningWorkLeft();
}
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
    // Without a renderer nothing is drawn: nothing is worth a wait.
    const bool drawn = Director::screenPreparer() != nullptr;
    if (!m_deferred && (m_pictures == nullptr || m_pictures->settled()) && (!drawn || !hasWork(popup))) {
        m_pictures.reset();
        finishWork(popup);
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
            const bool working = opening && workLeft(popup);
            const bool waiting = m_pictures != nullptr && !m_pictures->settled() && ++m_framesHeld < kFramesHeld;
            if (opening && (working || waiting)) return;
            m_pictures.reset();
            m_deferred = false;
            // What the schedule holds goes with it: copies outlive it.
            Node* shown = popup;
            const std::function<void()> slide = slideIn;
            host->unschedule(kKey);
            if (!opening) return;
            finishWork(shown);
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
