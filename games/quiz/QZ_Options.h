#pragma once
// The options board: the four answer options of a quiz question as four
// buttons below the question, one tap taken, the outcome shown (a right
// option turns green, the others vanish and it rises to the top slot; a
// wrong one turns red). The play HUD uses it for the reveal after a wrong
// answer or a time-out and for the 50-50; the match shows the simulated
// opponent's answers on it.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine

class CMenuItemImage;
class QZ_GameLayer;

class QZ_OptionsObject : public engine::Ref {
public:
    QZ_OptionsObject(QZ_GameLayer* layer, const engine::Vec2& position, const std::string& text, int number);
    ~QZ_OptionsObject() override;

    void OptionClicked(engine::Ref* sender);
    void makeAnswerGreen(engine::Ref* sender);
    void makeAnswerRED(engine::Ref* sender);
    void answeredWrong();
    void animateTiles();
    void answeredChange();
    void showAnswer();
    void MoveTileTo(const engine::Vec2& target, const std::function<void()>& unused, float unused2);
    void doMoveAnimation(float delay, const engine::Vec2& target, const std::function<void()>& done);
    void doFadeAnimation(float delay, const std::function<void()>& done);
    void scaleUpanimationForStart(float delay);
    void disableAllButtons();
    void RightanswerFromOpponent();
    void WronganswerFromOpponent();
    void setLive(bool live);

    CMenuItemImage* getButton() const { return m_pButton; }
    engine::Label* getLabel() const { return m_pLabel; }
    const std::string& getText() const { return m_strText; }
    bool isClicked() const { return m_bClicked; }
    bool isRight() const { return m_bRight; }
    void setRight(bool right) { m_bRight = right; }

private:
    void tintImages(const engine::Color3B& colour);
    QZ_GameLayer* m_pGameLayer;
    engine::Label* m_pLabel = nullptr;
    CMenuItemImage* m_pButton = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::Vec2 m_Position;
    std::string m_strText;
    bool m_bClicked = false;
    bool m_bRight = false;
};

class QZ_OptionObjectManager : public engine::Ref {
public:
    explicit QZ_OptionObjectManager(QZ_GameLayer* layer);
    ~QZ_OptionObjectManager() override;

    void createOptionObjects(const std::vector<std::string>& options, const std::string& right);
    void startingAnimationsOptionObjects();
    // Whether the options take taps: from the start of the question on.
    void setLive(bool live);
    QZ_OptionsObject* getansweredObjectRef() const;
    QZ_OptionsObject* getwrongIndex() const;
    void setButtonsEnableAgain();
    void getansweredObjectFromRevive();
    void onFiftyFiftyClicked();
    void animateOptionObjects();
    void onAnimationCompleted();
    static std::vector<int> randomShuffle(const std::vector<int>& list);

    const std::vector<QZ_OptionsObject*>& getOptions() const { return m_Options; }
    int getRightIndex() const { return m_iRightIndex; }
    const std::string& getRightText() const { return m_strRight; }
    bool isAnswered() const { return m_bAnswered; }
    void setAnswered(bool answered) { m_bAnswered = answered; }

private:
    std::vector<QZ_OptionsObject*> m_Options;  // one reference each
    QZ_GameLayer* m_pGameLayer;
    int m_iRightIndex = -1;
    int m_iFadeCount = 0;
    std::string m_strRight;
    bool m_bAnswered = false;
};
