#pragma once
// The player's taunts on a word game's match screen: the shared picker
// (Tonts), built the first time the screen's taunt button opens it (most
// matches never open it, and its six items and texts would cost the screen's
// opening) and then held for the screen's whole life; closed by a pick or by
// any touch on the board, and put away with its bubbles whenever the button
// is switched off.

#include <functional>

namespace engine {
class MenuItem;
class Node;
}  // namespace engine

class Tonts;

class TauntPanel {
public:
    // The picker will go on `screen` at (-100, y) with the vertical scale,
    // z 2, when first opened.
    TauntPanel(engine::Node* screen, float y);
    ~TauntPanel();
    TauntPanel(const TauntPanel&) = delete;
    TauntPanel& operator=(const TauntPanel&) = delete;

    // The button whose press opens the picker.
    void setButton(engine::MenuItem* button) { m_pButton = button; }
    // The taunt button pressed: the picker opens, unless it is open or the
    // button is off.
    void open();
    // A touch on the board: an open picker closes.
    void touchBegan();
    // The button on or off; the picker and both bubbles go away either way.
    void setButtonEnabled(bool on);

    // The picker, once the button has opened it; null before.
    Tonts* getTonts() const { return m_pTonts; }
    bool isOpen() const { return m_bOpen; }

private:
    engine::Node* m_pScreen;    // holds us
    float m_fY;
    Tonts* m_pTonts = nullptr;  // one reference of our own
    engine::MenuItem* m_pButton = nullptr;
    bool m_bOpen = false;
};
