#pragma once
// The daily quiz: the day's questions arrive from the Java side as one JSON
// text (startDailyChallenge) and are played one question per scene against
// a ten-second wall-clock timer, ending with a result card and a reward.
//
// CH_GameScene is one question's scene (colour layer, game layer, HUD);
// CH_GameLayer holds the question's board, CH_LevelManager reads the day's
// text and the stored progress, CH_OptionsManager and CH_Option show the
// four options in a two-by-two grid. CH_HudLayer (CH_HudLayer.h) runs the
// question and the result card.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Layer.h"
#include "engine/base/Ref.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"

namespace engine {
class Label;
class Menu;
class Touch;
class Event;
}  // namespace engine

class CMenuItemImage;
class CH_GameLayer;
class CH_HudLayer;

// The day's quiz as the Java side sends it: an array whose first element
// holds "title" and "questions"; each question "id", "question", "answer"
// and exactly four "options", the answer among them. Anything else refuses
// the whole text, so no board shows options that do not exist.
struct CH_DailyQuestion {
    int id = 0;
    bool hasId = false;
    std::string text;
    std::vector<std::string> options;
    int answer = 0;
};
struct CH_DailyQuiz {
    bool valid = false;
    // Why a text is refused, for the log ("" when valid); parseError when
    // it does not parse at all, with the parser's code.
    std::string refused;
    bool parseError = false;
    unsigned errorCode = 0;
    bool hasTitle = false;
    std::string title;
    bool hasQuestions = false;
    std::vector<CH_DailyQuestion> questions;
};
CH_DailyQuiz parseDailyQuiz(const std::string& text);

class CH_Option : public engine::Ref {
public:
    CH_Option(CH_GameLayer* layer, const engine::Vec2& position, const std::string& text);
    ~CH_Option() override;
    void OptionClicked(engine::Ref* sender);
    void makeAnswerGreen(engine::Node* node);
    void makeAnswerRED(engine::Node* node);
    void showAnswer();
    void showGreenTile();
    void animateTiles();
    void MoveTileTo(const engine::Vec2& target);
    void RemoveAll();
    void answeredChange();
    void doFadeAnimation(float delay, const std::function<void()>& done);
    void scaleUpanimationForStart(float delay);
    void setLive(bool live);

    CMenuItemImage* getButton() const { return m_pButton; }
    const std::string& getText() const { return m_strText; }
    bool isRight() const { return m_bRight; }
    void setRight(bool right) { m_bRight = right; }

private:
    CH_GameLayer* m_pGameLayer;
    engine::Label* m_pLabel = nullptr;
    CMenuItemImage* m_pButton = nullptr;
    engine::Vec2 m_Position;
    std::string m_strText;
    bool m_bClicked = false;
    engine::Menu* m_pMenu = nullptr;
    bool m_bRight = false;
};

class CH_OptionsManager : public engine::Ref {
public:
    explicit CH_OptionsManager(CH_GameLayer* layer);
    ~CH_OptionsManager() override;
    void createOptionObjects(const std::vector<std::string>& options, const std::string& answer);
    void startingAnimationsOptionObjects();
    // Whether the options take taps: while the question's clock runs.
    void setLive(bool live);
    void getansweredObjectFromRevive();
    void animateOptionObjects();
    void onAnimationCompleted();
    void removeAllTiles();
    static float getRespectiveHeight(float y);

    const std::vector<CH_Option*>& getOptions() const { return m_Options; }
    int getRightIndex() const { return m_iRightIndex; }
    const std::string& getAnswerText() const { return m_strAnswer; }
    bool isAnswered() const { return m_bAnswered; }
    void setAnswered(bool on) { m_bAnswered = on; }

private:
    std::vector<CH_Option*> m_Options;
    CH_GameLayer* m_pGameLayer;
    int m_iRightIndex = -1;
    int m_iFadeCount = 0;
    std::string m_strAnswer;
    bool m_bAnswered = false;
};

class CH_LevelManager : public engine::Ref {
public:
    explicit CH_LevelManager(CH_GameLayer* layer);
    ~CH_LevelManager() override;
    void parseJson(const std::string& text);
    void createOptionObjects(std::vector<std::string> options, const std::string& answer, const std::string& question);
    void startingAnimations();
    void startingAnimationsForOptionObjects();
    void startingAnimationsForAnswerObjects();

    int getQuestionCount() const { return m_iQuestionCount; }
    bool isFinished() const { return m_bFinished; }
    int getCurrentQuestionId() const { return m_iQuestionId; }

private:
    CH_GameLayer* m_pGameLayer;
    int m_iQuestionCount = 0;
    bool m_bFinished = false;
    int m_iQuestionId = 0;
};

class CH_GameLayer : public engine::Layer {
public:
    CH_GameLayer();
    ~CH_GameLayer() override;
    void setHudLayer(CH_HudLayer* hud, int mode);
    void OnUpdateFrame(float dt);
    void update(float dt) override { OnUpdateFrame(dt); }
    CH_HudLayer* getHudLayer() const { return m_pHudLayer; }
    CH_LevelManager* getLevelManager() const { return m_pLevelManager; }
    CH_OptionsManager* getoptionsManager() const { return m_pOptionsManager; }
    bool getTouchEnabled() const { return m_bTouch; }
    void onExitTransitionDidStart() override;
    std::string getDescription() const override { return "CH_GameLayer"; }

private:
    CH_OptionsManager* m_pOptionsManager = nullptr;
    CH_LevelManager* m_pLevelManager = nullptr;
    CH_HudLayer* m_pHudLayer = nullptr;
    bool m_bTouch = true;
};

class CH_GameScene : public engine::Scene {
public:
    CH_GameScene();
    ~CH_GameScene() override;
    std::string getDescription() const override { return "CH_GameScene"; }
    const std::string& getLanguage() const { return m_strLanguage; }
    CH_GameLayer* getGameLayer() const { return m_pGameLayer; }
    CH_HudLayer* getHud() const { return m_pHud; }

private:
    std::string m_strLanguage;
    CH_GameLayer* m_pGameLayer = nullptr;
    CH_HudLayer* m_pHud = nullptr;
};
