#pragma once
// The player's word-hunt statistics in the current language, under a
// "Play" tab (the puzzle mode) and a "Challenge" tab (the timed mode), below
// the player's avatar and name, which lead to the profile popup. It only
// reads the statistics store.

#include <functional>
#include <string>

#include "popups/EconomyPopUp.h"

namespace engine {
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

class StatsPopUp : public EconomyPopUp {
public:
    explicit StatsPopUp(const std::function<void()>& closeCallback);
    ~StatsPopUp() override;

    void ShowCareerStats();
    void ShowChallengeStats();
    void OnCareerButtonPressed();
    void OnChallengeButtonPressed();
    // One statistic row at a point relative to the popup's centre.
    void AddDataBgWithValue(const engine::Vec2& point, const std::string& label, const std::string& value);
    // ": HH:MM:SS" of a time in seconds; hours are not cut at 60.
    static std::string getStringForValue(float seconds);
    // The share of the current language's puzzles played, in per cent; 0 for
    // a language without puzzles.
    static float getLanguagePuzzleCompletePercentage();
    // The close button (tag 1) and the avatar and name (tag 2).
    void OnButtonPressed(engine::Ref* sender) override;

    engine::Node* getRowsNode() const { return m_pRowsNode; }
    engine::MenuItem* getCareerTab() const { return m_pCareerButton; }
    engine::MenuItem* getChallengeTab() const { return m_pChallengeButton; }
    engine::Sprite* getCareerStrip() const { return m_pCareerStrip; }
    engine::Sprite* getChallengeStrip() const { return m_pChallengeStrip; }

private:
    void zeroFigures();

    engine::MenuItem* m_pCareerButton = nullptr;
    engine::MenuItem* m_pChallengeButton = nullptr;
    engine::Sprite* m_pCareerCover = nullptr;
    engine::Sprite* m_pChallengeCover = nullptr;
    engine::Sprite* m_pCareerStrip = nullptr;
    engine::Sprite* m_pChallengeStrip = nullptr;
    engine::Node* m_pRowsNode = nullptr;
    engine::Color3B m_activeColour{87, 100, 121};
    engine::Color3B m_inactiveColour{79, 90, 109};
    float m_fShortestTime = 0.f;
    float m_fLongestTime = 0.f;
    float m_fTotalTime = 0.f;
    int m_iHintsUsed = 0;
    int m_iBestScore = 0;
    int m_iWordCount = 0;
};
