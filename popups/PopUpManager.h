#pragma once
// The popup manager every screen owns: opens one popup at a time by type
// number and reacts to its result. Here: the bookkeeping the hub and the
// bridge rely on (one popup up at a time, slide in, slide out); the popup
// classes themselves are added with the popups.

#include <vector>

#include "engine/base/Node.h"

class PopUpManager : public engine::Node {
public:
    static PopUpManager* create();

    // Opens popup `type` with `value` while none is up; ignored otherwise.
    void LoadPopUp(int type, int value);
    // 0 slides the shown popup in, 1 slides it out and unloads it.
    void PopUpTransitionAnimation(int transition);
    // Close callback of every popup the manager opens.
    void PopUpCallBack();

    bool isPopUpShown() const { return m_bPopUpShown; }
    int getShownPopUpType() const { return m_iShownType; }
    int getShownPopUpValue() const { return m_iShownValue; }
    // Every popup opened so far, in order (type, value).
    struct Request {
        int type;
        int value;
    };
    const std::vector<Request>& getOpenedPopUps() const { return m_vOpened; }

    std::string getDescription() const override { return "PopUpManager"; }

protected:
    PopUpManager() = default;

private:
    bool m_bPopUpShown = false;
    int m_iShownType = -1;
    int m_iShownValue = 0;
    std::vector<Request> m_vOpened;
};
