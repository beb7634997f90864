#pragma once
// The daily quiz's HUD for one question: the round announcement, the
// question, the score panel and the ten-second wall-clock answer ring; the
// exit popup on the back key; and, at the end of the run, the result card
// with the day's picture, the score, the reward and the share and invite
// buttons (CH_ResultCard.cpp).

#include <cstdint>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Layer.h"
#include "engine/base/Types.h"
#include "games/shared_word/ModeCommon.h"
#include "popups/PopUpOwners.h"

namespace engine {
class ClippingNode;
class DrawNode;
class Label;
class Menu;
class ProgressTimer;
class Sprite;
namespace network {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace network
}  // namespace engine

class CMenuItemImage;
class CH_GameLayer;
class PopUpManager;

class CH_HudLayer : public engine::Layer, public DailyQuizHudPopUpOwner {
public:
    // The answer time, in milliseconds of the wall clock.
    static constexpr std::int64_t kAnswerMillis = 10000;
    // The file the day's picture is kept in: a name no packaged asset has,
    // so the download never stands in for one.
    static const char* const kPictureFile;
    // The largest picture accepted.
    static constexpr std::size_t kPictureLimit = 2 * 1024 * 1024;

    CH_HudLayer();
    ~CH_HudLayer() override;

    void setGameLayer(CH_GameLayer* layer);
    void AddRoundCount();
    void removeRoundCount();
    void startTheAnimations();
    void animateQuestion();
    void scaleDownQuestion();
    void startGame();
    void OnUpdateFrame(float dt);
    void setTimer();
    void setAnswerdStatus(bool right);
    void OnAnswerCompleted(bool unused);
    void AnswerCompleted();
    void OnBackButtonPressed() override;
    void onNoFromExitPopUp() override;
    void backtoMenu() override;
    void ChallengeGameOver() override;
    void OnTouchBegan(const engine::Vec2&) {}
    void OnTouchMoved(const engine::Vec2&) {}
    void OnTouchEnded(const engine::Vec2&) {}
    static float getRespectiveHeight(float y);

    // --- the result card (CH_ResultCard.cpp) ---
    void LoadImage();
    void onRequestImgCompleted(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void CaptureScreenShot();
    void ShareResultButtonPressed();
    void ChallengeButtonPressed();
    void PlayMoreGamesButtonPressed();

    // --- for tests and the host ---
    bool isClockRunning() const { return m_bClockRunning; }
    bool isGameOver() const { return m_bGameOver; }
    int getScore() const { return m_iScore; }
    engine::ProgressTimer* getAnswerRing() const { return m_pAnswerRing; }
    engine::Label* getQuestionLabel() const { return m_pQuestionLabel; }
    engine::Sprite* getQuestionBoard() const { return m_pQuestionBoard; }
    engine::Label* getRoundLabel() const { return m_pRoundLabel; }
    engine::Label* getRoundCounterLabel() const { return m_pRoundCounterLabel; }
    engine::Label* getScoreLabel() const { return m_pScoreLabel; }
    PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    engine::Sprite* getAvatar() const { return m_pAvatar; }
    engine::ClippingNode* getPictureClip() const { return m_pPictureClip; }
    // The points a right answer tapped `elapsedMillis` after the question
    // went live earns: 10,000 and one more per 10 ms left, none after the
    // limit.
    static int pointsFor(std::int64_t elapsedMillis);

    void onExitTransitionDidStart() override;
    std::string getDescription() const override { return "CH_HudLayer"; }

private:
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event);
    void announce(engine::Node* label, float delay, const std::function<void()>& then);
    void leaveForHub();

    PopUpManager* m_pPopUpManager = nullptr;
    CH_GameLayer* m_pGameLayer = nullptr;
    engine::ProgressTimer* m_pAnswerRing = nullptr;
    engine::Label* m_pClockNumber = nullptr;
    engine::Label* m_pScoreLabel = nullptr;
    engine::Label* m_pTitleLabel = nullptr;
    engine::Label* m_pRoundLabel = nullptr;
    engine::Label* m_pRoundCounterLabel = nullptr;
    engine::Label* m_pQuestionLabel = nullptr;
    // The question's white board: it grows in and away with its question,
    // so it never stands empty.
    engine::Sprite* m_pQuestionBoard = nullptr;
    engine::Sprite* m_pIntroOverlay = nullptr;
    engine::Sprite* m_pIntroPanel = nullptr;
    engine::Sprite* m_pCardBackground = nullptr;
    engine::Sprite* m_pAvatarFrame = nullptr;
    CMenuItemImage* m_pShareButton = nullptr;
    CMenuItemImage* m_pInviteButton = nullptr;
    int m_iScore = 0;
    std::int64_t m_iStartTime = 0;
    // When the right option was tapped: the bonus counts to the tap, not to
    // the end of its animation.
    std::int64_t m_iTapTime = 0;
    bool m_bAnsweredRight = false;
    bool m_bExitPopupOpen = false;
    engine::DrawNode* m_pStencil = nullptr;
    engine::ClippingNode* m_pPictureClip = nullptr;
    bool m_bGameOver = false;
    engine::Sprite* m_pAvatar = nullptr;
    engine::network::HttpRequest* m_pImageRequest = nullptr;
    bool m_bClockRunning = false;
    bool m_bQuestionDone = false;
    bool m_bLeaving = false;
    std::string m_strScreenshot;
    engine::Lifetime m_Lifetime;
    games::KeptListeners m_Keys;
};
