#pragma once
// The screen on which the questions of one progression level are played:
// a fresh embedded word-hunt board and quest HUD for every question, the
// board taking its puzzle from ProgressionManager; a bar of the level's
// three questions; a praise banner with its sound after every solve (the
// second and third clean solves in a row get the stronger texts); in one
// experiment group the player's chosen background and, now and then, the
// background picker by itself. After the level's last question the scene
// is told, which slides the screen between levels in.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Layer.h"
#include "engine/base/Types.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GameLayer;
class HudLayer;

class ProgressionGameLayer : public engine::Layer {
public:
    // A progress entry: a question node or the connector between two.
    struct ProgressNode {
        engine::Sprite* sprite = nullptr;
        int status = 0;  // 0 pending, 1 current, 2 completed
    };

    static ProgressionGameLayer* create(std::function<void()> onLevelComplete, std::function<void()> onBack);
    ~ProgressionGameLayer() override;
    bool init() override;

    // Starts the current level of ProgressionManager on this screen.
    void resetLayer();
    // The board has come to rest after Next: the background picker opens
    // over it a few frames later when it is due (not if the screen is left
    // first).
    void offerBackgroundPickerSoon();
    // The level is won and the screen between levels slides over this one:
    // the board's large pictures keep no copies beside that screen's own
    // once no frame draws them (their pictures stay for the next level).
    void letGoOfPictures();
    // Replaces the board and the HUD by new ones for the current question.
    void refreshGameLayers();
    void createProgressNodes();
    void updateProgressNodes();
    // The praise and progress sequence after a solved question.
    void displayAppreciationMessage(int count);
    // Moves the position on and starts the next question or ends the level.
    void loadNextPuzzel();
    void addBackGround();
    void setEnableUIButtons(bool enabled);
    void backKeyPressed();
    // The screen is leaving: nothing it had pending may run later (a level
    // completion would slide the next screen in over the map). A solve
    // whose position had not moved on yet moves it on now.
    void cancelPending();

    GameLayer* getGameLayer() const { return gameLayer; }
    HudLayer* getHudLayer() const { return hudLayer; }
    const std::vector<ProgressNode>& getProgressNodes() const { return progressNodes; }
    const std::vector<std::string>& getAppreciationTexts() const { return appreciationTexts; }
    engine::Sprite* getAppreciationBanner() const { return appreciationBanner; }
    engine::Label* getAppreciationLabel() const { return appreciationLabel; }
    engine::Sprite* getBackground() const { return background; }
    // Its level's last question is solved: the screen between levels comes
    // next, until the layer is reset for another level.
    bool isLevelWon() const { return m_bLevelWon; }
    std::string getDescription() const override { return "ProgressionGameLayer"; }

    static constexpr const char* kLockedNode = "InGameScreenAssets/Locked_Question_Node.png";
    static constexpr const char* kCurrentNode = "InGameScreenAssets/Current_Question_Node.png";
    static constexpr const char* kCompletedNode = "InGameScreenAssets/Completed_Question_Node.png";
    static constexpr const char* kConnector = "InGameScreenAssets/White_Connector_Location_Nodes.png";

private:
    ProgressionGameLayer(std::function<void()> onLevelComplete, std::function<void()> onBack);
    // The HUD's call once its puzzle is solved.
    void onQuestionSolved();
    void openBackgroundPickerIfDue();

    GameLayer* gameLayer = nullptr;
    HudLayer* hudLayer = nullptr;
    std::vector<std::string> appreciationTexts;
    engine::Sprite* appreciationBanner = nullptr;
    engine::Label* appreciationLabel = nullptr;
    engine::Size visibleSize;
    int currentNodeIndex = 0;
    engine::Sprite* background = nullptr;
    engine::Node* progressNodeHolder = nullptr;
    std::vector<ProgressNode> progressNodes;
    std::function<void()> onLevelComplete;
    std::function<void()> onBack;
    // A solved question whose position has not moved on yet.
    bool m_bSolvePending = false;
    bool m_bLevelWon = false;
};
