#pragma once
// The opponent-search roulette shown by the stake and matching popup before
// a coin-bet match: a column of avatars scrolls upward behind a circular
// window and stops, with a small bounce, on the simulated opponent.
//
// PlayerMatchLayer is the overlay: the circular window (an inverted clipping
// mask), its frame, the "no opponent found" message and the two callbacks
// that report the outcome. AvatarsLayer is the scrolling column inside the
// window: it decides at creation whether this search finds an opponent,
// scrolls 25 points per frame as an endless ring, reports the outcome after
// a random number of frames (200..599 with an opponent, 400..699 without),
// stops on the first avatar that comes within 10 points of the stop point,
// and stores the chosen avatar number and a random name of the current
// language ("OpponentAvatarNumber", "OpponentName" and their "QZ_" copies).

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/base/Types.h"

namespace engine {
class Sprite;
class Label;
class ClippingNode;
}

class AvatarsLayer;

class PlayerMatchLayer : public engine::Node {
public:
    // The stop point of the roulette (single-precision values).
    static constexpr float kStopX = 379.9996f;
    static constexpr float kStopY = 542.2629f;

    PlayerMatchLayer(const std::function<void()>& matchDone, const std::function<void()>& notAvailable);
    ~PlayerMatchLayer() override;

    // Calls the match-done callback.
    void playerMatchHasDone();
    // Shows the "OpponentNotFound" label and the dimmed circle, then calls
    // the not-available callback.
    void playerNotAvailable();
    // 1024 - me_fScaleY * (1024 - y).
    float getRespectiveHeight(float y) const;

    engine::Sprite* getCircleBorder() const { return m_pCircleBorder; }
    engine::Sprite* getSolidCircle() const { return m_pSolidCircle; }
    engine::Sprite* getMaskSprite() const { return m_pMaskSprite; }
    engine::ClippingNode* getClippingNode() const { return m_pClippingNode; }
    engine::Label* getNotFoundLabel() const { return m_pNotFoundLabel; }
    AvatarsLayer* getAvatarsLayer() const { return m_pAvatarsLayer; }

    std::string getDescription() const override;

private:
    engine::Sprite* m_pMaskSprite = nullptr;
    engine::ClippingNode* m_pClippingNode = nullptr;
    AvatarsLayer* m_pAvatarsLayer = nullptr;  // one reference owned
    engine::Label* m_pNotFoundLabel = nullptr;
    std::function<void()> m_MatchDoneCallback;
    std::function<void()> m_NotAvailableCallback;
    engine::Sprite* m_pCircleBorder = nullptr;
    engine::Sprite* m_pSolidCircle = nullptr;
};

class AvatarsLayer : public engine::Node {
public:
    static constexpr int kAvatarCount = 12;
    static constexpr float kTop = 870.f;      // an avatar at or above it wraps
    static constexpr float kSpacing = 167.f;  // ring distance of a wrapped avatar
    static constexpr float kStep = 25.f;      // points per frame
    static constexpr float kStopDistance = 10.f;

    explicit AvatarsLayer(PlayerMatchLayer* owner);
    ~AvatarsLayer() override;

    // "Avatar1.png" .. "Avatar12.png", each directly under the one before,
    // the first at (384, 870).
    void createAvatars();
    // Reports the outcome to the owner (once).
    void PlayerMatched();
    // Stops on list index i: sound, stored opponent, bounce.
    void stopOpponentByBouncing(int index);
    // Stores avatar number index + 1 and a random name.
    void setAvatarNumberAndName(int index);
    // A random "NAME" of the current language's name file; "" when the file
    // is missing or holds no usable name.
    static std::string getNameOfTheOpponent();
    // The frame step (the frame time is not used).
    void update(float dt) override;

    const std::vector<engine::Sprite*>& getAvatars() const { return m_pAvatars; }
    int getFrameCount() const { return m_iFrameCount; }
    int getFrameLimit() const { return m_iFrameLimit; }
    bool canStop() const { return m_bCanStop; }
    bool isStopped() const { return m_bStopped; }
    bool isMatchReported() const { return m_bMatchReported; }
    bool isOpponentNotAvailable() const { return m_bOpponentNotAvailable; }

    // The name file of a language.
    static std::string nameFileFor(const std::string& language);
    // The owner is going away: no more reports to it.
    void detachOwner() { m_pPlayerMatchLayer = nullptr; }

    std::string getDescription() const override;

private:
    std::vector<engine::Sprite*> m_pAvatars;  // each retained
    int m_iFrameCount = 0;
    int m_iFrameLimit = 0;
    bool m_bCanStop = false;
    bool m_bStopped = false;
    bool m_bMatchReported = false;
    PlayerMatchLayer* m_pPlayerMatchLayer = nullptr;  // the owner, not owned
    bool m_bOpponentNotAvailable = false;
};
