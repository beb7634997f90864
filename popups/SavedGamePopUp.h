#pragma once
// Restores progress saved in the cloud. "Yes" starts the platform's data
// sync; when the platform reports the sync done, the popup reads the saved
// document (the statistics file's shape) and hands its per-language records
// to the statistics store and its counters to the globals and the store.
// A cloud copy never takes progress away: each figure keeps the better of
// the two, and what the document lacks is left as it is.

#include <functional>
#include <string>

#include <rapidjson/document.h>

#include "popups/EconomyPopUp.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

class SavedGamePopUp : public EconomyPopUp {
public:
    explicit SavedGamePopUp(const std::function<void()>& closeCallback);
    ~SavedGamePopUp() override;

    void OnDataSyncSucceed();
    void OnDataSyncFailed();
    void UpdateLanguageStats(const std::string& language);
    void UpdateRushLanguageStats(const std::string& language);
    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);
    // Starts the sync; the answer comes as "DataSyncSucceed" or "DataSyncFailed".
    void OnDataSyncButtonPressed();
    // "No" and the close button (tag 1), "Yes" (tag 2).
    void OnButtonPressed(engine::Ref* sender) override;

    bool isSyncStarted() const { return m_bSyncStarted; }

private:
    void fail();
    const rapidjson::Value* stats() const;

    engine::Menu* m_pMenu = nullptr;
    engine::MenuItem* m_pYesButton = nullptr;
    rapidjson::Document m_Document;
    bool m_bSyncStarted = false;
};
