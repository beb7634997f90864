#pragma once
// What the popups that end, extend or set up a round add to the economy
// popups' pieces: one answer per popup, the time text, the star bursts, the
// avatar pictures, the game-tip line and the choice of the native-ad layout.

#include <functional>
#include <string>

#include "engine/2d/HeldPicture.h"
#include "popups/EconomyPopUp.h"

namespace engine {
class ParticleSystem;
}

// The values of one star burst.
struct StarBurst {
    int count;
    float emissionRate;
    float speed, speedVar;
    float life, lifeVar;
    float startSize, startSizeVar;
    float endSize;

    static StarBurst small();  // the five-star sparkle of a coin arriving
    static StarBurst big();    // the burst behind a winner or a new level
    StarBurst withCount(int n) const {
        StarBurst b = *this;
        b.count = n;
        return b;
    }
};

class FlowPopUp : public EconomyPopUp {
public:
    // "MM:SS" of a number of seconds, "H:MM:SS" from one hour up.
    static std::string getStringForValue(float seconds);
    // The picture of a star burst.
    static constexpr const char* kStarBurstPicture = "StarParticle.png";
    // A star burst of kStarBurstPicture at `position` in `parent`.
    static engine::ParticleSystem* starBurst(engine::Node* parent, const engine::Vec2& position,
                                             const StarBurst& burst, int z);
    // The avatar picture of a stored name or number: one of "Avatar1.png"
    // to "Avatar12.png", "Avatar1.png" for anything else.
    static std::string avatarPicture(const std::string& storedName);
    static std::string avatarPicture(int number);
    // True when the popup keeps room for a native ad: online with ads on.
    static bool nativeAdLayout();
    // A centred system label at a design point.
    engine::Label* addText(const std::string& text, float size, const engine::Size& box, float x, float y,
                           int z = 1);
    // The game tip line (each call advances the tip): 25 in TAMIL and
    // MALAYALAM, 33 in ODIA when `odiaLarger`, else `size`.
    engine::Label* addGameTip(float x, float y, float size, bool odiaLarger);
    // The room kept for a native ad, centred at a design point: a marked ad
    // slot with the game tip at its middle, which the ad covers when one
    // shows. Until then the player reads the tip in an ad's place, not in a
    // bare box.
    engine::Label* addAdRoomWithTip(float x, float y, const engine::Size& size, bool odiaLarger);

    bool hasAnswered() const { return m_bAnswered; }

protected:
    FlowPopUp(const std::function<void()>& closeCallback, const char* breadcrumbName);

    // The popup's one answer: the result flag and name, every button of the
    // popup off, then the close callback. Later answers are refused.
    bool answer(const std::string& result, bool click = false);
    // Every menu of the popup on or off.
    void setMenusEnabled(bool enabled);
    // A popup that bursts stars takes their picture as it is made: its file
    // decodes on the picture workers while the popup runs, and the burst's
    // first frame draws it ready.
    void holdStarBurstPicture() { m_StarBurstPicture.hold(kStarBurstPicture); }

private:
    bool m_bAnswered = false;
    engine::HeldPicture m_StarBurstPicture;
};
