#pragma once
// Which ad or offer is shown at three moments, asked of the bridge:
//  - at launch (the hub's first showing in a process): an interstitial for
//    the first three launches, then one character of the remote priority
//    text per launch decides;
//  - at the end of a game (a home menu or HUD built after a round): the
//    rate-the-app popup when due, the share step on every fourth game end of
//    the word-hunt and Quilo quests, otherwise an interstitial;
//  - on request: the banner and rewarded videos.
// It also keeps the rate-app clock: launches since it was last restarted,
// the session length in seconds of the day, and the day counters that
// depend on the review popup's answers.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

namespace engine {
class Node;
}

// A test ends the instance: the stored callback may hold a screen's state,
// which must not outlive the test's scene.
class AdsPrioritywrapper : public engine::Ref,
                           public engine::Singleton<AdsPrioritywrapper, engine::resetOrder::kGame> {
public:

    // The launch ad. None of the arguments is used.
    void showAdsOnLaunch(const std::string& placement, engine::Node* layer,
                         const std::function<void()>& callback);
    // The game-end step. The callback opens the caller's rate popup
    // (me_bIsRate true) or share popup (me_bIsRate false); it is kept until
    // the next call. The int is not used.
    void showAdvertisement(int kind, const std::function<void()>& callback);
    // Shows the banner when ads are on, hides it otherwise.
    void ShowBanner();
    // Asks for a rewarded video at the current placement. The int is not used.
    void ShowVideoAds(int kind);

    // Rate clock: started again (and the launch counted) at every launch.
    void initializeSessionTime();
    // Rate clock: started again with the launch count zeroed (the review
    // popup's answer buttons).
    void reInitializeAllParameters();

    // --- rate rules -----------------------------------------------------------
    // |seconds of the day now - "RATE_SESSION_TIME"| >= 200.
    bool didSessionIsLongEnough();
    // A calendar day has passed since "RATE_SHOW_TIME", counted according
    // to the review popup's answers.
    bool IsDayChange();
    // "RATE_SHOW_TIME" = now.
    void resetDay();
    // The first rate offer is due.
    bool didShowRateApplicationPopup();
    // A later rate offer is due.
    bool didshowRateForSecondTime();

    // --- offer rotations and old experiment helpers (no caller) ---------------
    void showReferalOnPriority();
    void showIncentiveOnPriority();
    void getZandriValues();
    void checkExperimentEnableConditions();
    void checkForExperimentationConditions();

    // For tests: the stored game-end callback.
    const std::function<void()>& getCallback() const { return m_Callback; }

private:
    friend Singleton;
    AdsPrioritywrapper() = default;
    // One step of an offer rotation over the stored state `key`.
    void rotateOffer(const char* key, void (*show)(int));

    std::function<void()> m_Callback;
};
