#pragma once
// What the two invite offers share: the green invite button with the
// social mark, and its press, which opens the platform's invite dialog when
// the player is online and signed in, the login prompt when online without
// a sign-in, and a toast when offline. The offer stays open in every case.

#include "popups/EconomyPopUp.h"

class InviteOfferPopUp : public EconomyPopUp {
public:
    // The coral of a line of text on a white panel: a deeper shade than the
    // offers' coral, which reads there as small letters need (4.5:1).
    static const engine::Color3B kCoralInk;
    void InvitefrndsButtonPressed();
    // A filled disc of that centre, radius and colour at z 1.
    void DrawCircle(int unused, const engine::Vec2& centre, float radius, const engine::Color4F& colour);

protected:
    InviteOfferPopUp(const std::function<void()>& closeCallback, const char* className);

    CMenuItemImage* makeInviteButton(float x, float y);
    // A text button whose face is its translated label.
    engine::MenuItem* makeTextButton(const std::string& tag, float x, float y, int buttonTag,
                                     const engine::Color3B& colour);
    engine::Label* addText(const std::string& text, float size, float width, float x, float y, int z, bool bold,
                           const engine::Color3B& colour = engine::Color3B::WHITE);
    // Before the invite is tried (the offer of the day reports it).
    virtual void beforeInvite() {}
    // After the invite dialog was opened.
    virtual void afterInviteDialog() {}

    static const engine::Color3B kCoral;
    static constexpr float kLineHeight = 64.f;
};
