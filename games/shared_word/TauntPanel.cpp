/*
 * Opens and closes the taunt picker and keeps m_bOpen in step with it. The picker is built on the
 * first allowed press and reused after that; a pick, a touch on the board or a change to the
 * button marks it closed.
 */
#include "games/shared_word/TauntPanel.h"

#include "base/Globals.h"
#include "engine/2d/MenuItem.h"
#include "popups/Tonts.h"

using namespace engine;

TauntPanel::TauntPanel(Node* screen, float y) : m_pScreen(screen), m_fY(y) {}

TauntPanel::~TauntPanel() {
    if (m_pTonts == nullptr) return;
    m_pTonts->stopAllActions();
    m_pTonts->removeFromParentAndCleanup(true);
    m_pTonts->release();
    m_pTonts = nullptr;
}

void TauntPanel::open() {
    if (m_bOpen || m_pButton == nullptr || !m_pButton->isEnabled()) return;
    if (m_pTonts == nullptr) {
        // The panel keeps this reference beside the screen's, so the destructor must both remove
        // and release the picker.
        m_pTonts = new Tonts([this]() { m_bOpen = false; });
        m_pTonts->setPosition(Vec2(-100.f, m_fY));
        m_pTonts->setScaleY(me_fScaleY);
        m_pScreen->addChild(m_pTonts, 2);
    }
    m_bOpen = true;
    m_pTonts->enablePlayerTouches();
}

void TauntPanel::touchBegan() {
    if (!m_bOpen) return;
    m_bOpen = false;
    m_pTonts->disablePlayerTouches();
}

void TauntPanel::setButtonEnabled(bool on) {
    if (m_pButton != nullptr) m_pButton->setEnabled(on);
    // The picker goes away with the button, so it is closed: the next
    // press opens it again.
    m_bOpen = false;
    if (m_pTonts == nullptr) return;
    m_pTonts->setdisableTontMesg();
    m_pTonts->disablePlayerTouches();
}
