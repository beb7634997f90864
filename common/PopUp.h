#pragma once
// The base of every popup. A popup is a plain node (no touch handling of its
// own): the screen's popup manager creates it, adds it as a child, slides it
// in, routes touches to it and, when the popup calls its close callback,
// reads the result the popup left here and acts on it.
//
// Contract for subclasses:
//  1. The constructor takes the close callback, clears m_bIsButtonPressed,
//     stores the callback in m_CloseCallback and sets m_PopUpCentre to
//     (384, 512); children meant for design position (x, y) stand at
//     (x - centre.x, y - centre.y).
//  2. It sets m_PopUpContentRect to the bounding box of its panel.
//  3. OnButtonPressed returns at once while m_bIsButtonPressed is set;
//     otherwise it plays the click, sets the flag, sets m_ResultName and
//     calls m_CloseCallback when set. (closeWithResult does that.)
//
// While a popup leaves the stage every event listener of it and of its
// descendants is removed, so nothing of a closing popup fires. Destroying a
// popup drops the cached textures nothing shows any more.

#include <functional>
#include <string>

#include "engine/base/Node.h"
#include "engine/base/Types.h"

class PopUp : public engine::Node {
public:
    ~PopUp() override;

    // Drops the listeners of this popup and all its descendants (and does
    // not pass the notification on).
    void onExitTransitionDidStart() override;

    // --- the popup hooks ----------------------------------------------------
    // The button handler; `sender` is the pressed menu item.
    virtual void OnButtonPressed(engine::Ref* sender);
    // Show or hide the popup's native-ad area (managers pass me_bAds when the
    // popup has slid in and false before it slides out).
    virtual void setNativeAdsVisible(bool visible);
    virtual engine::Rect getPopUpContentRect();
    // The banner hook the hub's manager calls before the slide out.
    virtual void SetBannerHide();
    // Work a popup spreads over the frames it is held hidden before it
    // slides in (see PopUpOpening), a step a frame: text in scripts whose
    // fonts no screen has loaded yet, shaped a line a frame rather than all
    // in the frame that opens it. True while some is left; the base has none.
    virtual bool hasOpeningWorkLeft() const { return false; }
    virtual void doOpeningStep() {}

    // The popup show (true) or hide (false) counter through the wallet.
    void sendStatsData(bool show, const std::string& popupName, const std::string& kingdom,
                       bool useCurrentGame);

    // Step 3 of the contract for a closing button: ignored while a close is
    // under way; otherwise click sound, flag, result name, close callback.
    // Returns false when the press was ignored.
    bool closeWithResult(const std::string& resultName);
    // A press that must not close: result name and callback, flag untouched.
    void reportWithoutClosing(const std::string& resultName);

    // --- the shared state ---------------------------------------------------
    engine::Rect m_PopUpContentRect;   // the visible panel, in the popup's space
    engine::Vec2 m_PopUpCentre;        // (384, 512) once the subclass sets it
    std::string m_ResultName;          // "Close", "None", ... (compared by content)
    bool m_bIsButtonPressed = false;   // a closing action has begun
    bool m_bExtraFlag = false;         // free for subclasses
    std::function<void()> m_CloseCallback;
    int m_eGame = 0;                   // eGame, for analytics
    int m_eGameType = 1;               // eGameType, for analytics
    int m_iPopUpValue = 0;             // an integer handed in or out

protected:
    PopUp();

private:
    void callClose();
};
