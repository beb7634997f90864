/*
 * Plays one question of the daily quiz, from the day's JSON text to the report of the finished
 * answer. The scene settles the stored progress, then builds the game layer, whose level manager
 * parses the text, picks the current question and has the options manager create the buttons.
 * Delayed actions then bring in the question, the options and the clock. A tap marks the board as
 * answered, colours the tiles, fades the wrong ones and at last calls the HUD's OnAnswerCompleted.
 * Progress is kept in the store per language, and the HUD is linked only after the game layer is
 * built, so calls to it check for null.
 */
#include "games/quiz/daily/CH_GameScene.h"

#include <rapidjson/document.h>

#include <cstdio>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/AppsFlyerManager.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Utf8.h"
#include "engine/json/Json.h"
#include "engine/json/JsonAsset.h"
#include "engine/storage/UserDefault.h"
#include "games/quiz/QZ_Common.h"
#include "games/quiz/QZ_GameLayer.h"
#include "games/quiz/daily/CH_HudLayer.h"

using namespace engine;
using namespace quiz;

namespace {
GameManager* game() { return GameManager::getInstance(); }
const Color3B kNormal(242, 243, 245);
const Color3B kPressed(227, 230, 234);
const Color3B kRight(137, 177, 23);
const Color3B kWrong(226, 77, 98);
std::string lang() { return safeLanguageName(me_Language); }

// Why q is no question a board can show; "" when it is one.
std::string readQuestion(const rapidjson::Value& q, CH_DailyQuestion& out) {
    if (!q.IsObject()) return "not an object";
    // The id and the question text may be missing, but one of the wrong type refuses the question.
    // On a refusal out may be half filled, so the caller must drop it.
    const auto id = q.FindMember("id");
    if (id != q.MemberEnd()) {
        if (!id->value.IsInt()) return "an id that is not a number";
        out.id = id->value.GetInt();
        out.hasId = true;
    }
    const auto text = q.FindMember("question");
    if (text != q.MemberEnd()) {
        if (!text->value.IsString()) return "a question that is not a text";
        out.text = text->value.GetString();
    }
    const auto answer = q.FindMember("answer");
    const auto options = q.FindMember("options");
    if (answer == q.MemberEnd() || !answer->value.IsInt()) return "no answer number";
    if (options == q.MemberEnd() || !options->value.IsArray() || options->value.Size() != 4)
        return "not four options";
    for (const auto& o : options->value.GetArray()) {
        if (!o.IsString()) return "an option that is not a text";
        // Built with the length, so an option that contains a null character is kept whole.
        out.options.emplace_back(o.GetString(), o.GetStringLength());
    }
    out.answer = answer->value.GetInt();
    // The answer is a zero-based index: 0 to 3 are accepted, 4 is refused. parseJson later indexes
    // the options with it unchecked.
    if (out.answer < 0 || out.answer >= 4) return "an answer outside its four options";
    return "";
}

// The quiz keeps valid at its default of false; callers test that flag and use the reason only for
// the log.
CH_DailyQuiz refusedQuiz(const std::string& why) {
    CH_DailyQuiz quiz;
    quiz.refused = why;
    return quiz;
}
}  // namespace

// Checks run from the outside in, and the first failure returns a refused quiz. A missing title or
// question list is no failure: the quiz is then valid with hasTitle or hasQuestions false, so
// callers must test those flags as well.
CH_DailyQuiz parseDailyQuiz(const std::string& text) {
    rapidjson::Document doc;
    const engine::json::ParseResult parsed = engine::json::parseFirst(doc, text);
    if (!parsed) {
        CH_DailyQuiz quiz = refusedQuiz(parsed.describe());
        quiz.parseError = true;
        quiz.errorCode = static_cast<unsigned>(parsed.code);
        return quiz;
    }
    // The texts go on screen as they are: replacement marks are no question.
    if (engine::json::holdsInvalidText(doc)) return refusedQuiz("a text that is not UTF-8");
    // The order matters: doc[0] may be read only once doc is known to be an array with at least
    // one element.
    if (!doc.IsArray() || doc.Empty() || !doc[0].IsObject()) return refusedQuiz("not a list that starts with the day's quiz");
    CH_DailyQuiz quiz;
    const rapidjson::Value& e = doc[0];
    const auto title = e.FindMember("title");
    if (title != e.MemberEnd()) {
        if (!title->value.IsString()) return refusedQuiz("a title that is not a text");
        quiz.hasTitle = true;
        quiz.title = title->value.GetString();
    }
    const auto questions = e.FindMember("questions");
    if (questions != e.MemberEnd()) {
        if (!questions->value.IsArray()) return refusedQuiz("questions that are not a list");
        quiz.hasQuestions = true;
        int n = 0;
        for (const auto& q : questions->value.GetArray()) {
            CH_DailyQuestion question;
            // Counted before the check so that the log numbers from one: a fault in the first
            // question reads "question 1: ...".
            ++n;
            // One bad question refuses the day's text whole: its count and
            // positions would not match what the Java side sent.
            const std::string why = readQuestion(q, question);
            if (!why.empty()) return refusedQuiz("question " + std::to_string(n) + ": " + why);
            quiz.questions.push_back(std::move(question));
        }
    }
    quiz.valid = true;
    return quiz;
}

// ---------------------------------------------------------------------------
// One option

CH_Option::CH_Option(CH_GameLayer* layer, const Vec2& position, const std::string& text)
    : m_pGameLayer(layer), m_Position(position), m_strText(text) {
    breadcrumb("CH_Option", "Constructor");
    Sprite* normal = picture("quizOptionShadow.png");
    normal->setColor(kNormal);
    normal->setTag(1);
    Sprite* pressed = picture("quizOptionShadow.png");
    pressed->setColor(kPressed);
    pressed->setTag(2);
    const quiz::OptionButton option =
        quiz::addOptionButton(layer, normal, pressed, [this](Ref* s) { OptionClicked(s); }, "DailyOption", position,
                              text, me_Language == "TELUGU" ? 40.f : 45.f, 320.f, Color4B(20, 57, 69, 255));
    m_pButton = option.button;
    m_pLabel = option.label;
    m_pMenu = option.menu;
    // The tile starts at scale zero and stays unseen until scaleUpanimationForStart grows it.
    m_pButton->setScale(0.f);
}

void CH_Option::setLive(bool live) {
    if (m_pMenu != nullptr) m_pMenu->setEnabled(live);
}

CH_Option::~CH_Option() { breadcrumb("CH_Option", "Destructor"); }

// Handles a tap in three steps: start the clock if the tap came early, drop the tap if the
// question cannot be answered now, then judge it. The board's answered flag is shared by the four
// options, so only the first accepted tap counts.
void CH_Option::OptionClicked(Ref*) {
    m_backbutton = true;
    CH_OptionsManager* board = m_pGameLayer->getoptionsManager();
    CH_HudLayer* hud = m_pGameLayer->getHudLayer();
    // An option takes taps from the moment it grows in: a player who answers
    // at sight brings the question live with the tap rather than losing it
    // in the half second before the clock would have started.
    if (hud != nullptr && !hud->isClockRunning() && board != nullptr && !board->isAnswered() && m_pGameLayer->getTouchEnabled())
        hud->startGame();
    // Read after startGame, so that the checks below see the state it leaves behind.
    const eGameState s = game()->getGameState();
    if ((hud != nullptr && !hud->isClockRunning()) || !m_pGameLayer->getTouchEnabled() || s == eGameState_Paused ||
        s == eGameState_RoundOver || board == nullptr || board->isAnswered())
        return;
    playSound("Sound/bubble.mp3");
    if (m_bClicked) return;
    m_bClicked = true;
    board->setAnswered(true);
    Node* button = m_pButton;
    // The round is over as soon as the tap is judged, before the colours and fades have run; a
    // later tap on another option is turned away by this state too.
    game()->SetGameState(eGameState_RoundOver);
    // The comparison is by text, not by grid position. The HUD learns the outcome at once through
    // setAnswerdStatus, well before OnAnswerCompleted is called at the end of the animations.
    if (m_strText != board->getAnswerText()) {
        m_bRight = false;
        if (hud != nullptr) hud->setAnswerdStatus(false);
        m_pButton->runAction(Sequence::create(CallFunc::create([this, button]() { makeAnswerRED(button); }),
                                              DelayTime::create(2.f), nullptr));
    } else {
        m_bRight = true;
        if (hud != nullptr) hud->setAnswerdStatus(true);
        m_pButton->runAction(Sequence::create(CallFunc::create([this, button]() { makeAnswerGreen(button); }),
                                              DelayTime::create(0.1f), CallFunc::create([this]() { animateTiles(); }),
                                              nullptr));
    }
}

void CH_Option::makeAnswerGreen(Node*) {
    playSound("Sound/CorrectAnswerGlitter.mp3");
    m_pButton->setColor(kRight);
}

void CH_Option::makeAnswerRED(Node*) {
    playSound("Sound/sfx_wrong_answer.mp3");
    if (Node* n = m_pButton->getNormalImage()) n->setColor(kWrong);
    if (Node* p = m_pButton->getSelectedImage()) p->setColor(kWrong);
    // A wrong tap hands over to the right option here: the board finds it, and its showAnswer
    // carries the round on to the end.
    if (CH_OptionsManager* board = m_pGameLayer->getoptionsManager()) board->getansweredObjectFromRevive();
}

// Turns the right tile green after 0.5 seconds and starts the fading of the others at 1 second, so
// the player sees the right answer among the wrong ones first.
void CH_Option::showAnswer() {
    m_pButton->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() { showGreenTile(); }),
                                          DelayTime::create(0.5f), CallFunc::create([this]() { animateTiles(); }),
                                          nullptr));
}

void CH_Option::showGreenTile() { m_pButton->setColor(kRight); }

void CH_Option::animateTiles() {
    if (CH_OptionsManager* board = m_pGameLayer->getoptionsManager()) board->animateOptionObjects();
}

// The button is not moved: the target's height only chooses the timing. With the target above the
// button, the board is cleared after 1 second and the answer reported at 1.5 seconds; otherwise it
// is reported at once and the board is not cleared.
void CH_Option::MoveTileTo(const Vec2& target) {
    if (target.y > m_pButton->getPositionY()) {
        m_pButton->runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this]() { RemoveAll(); }),
                                              DelayTime::create(0.5f), CallFunc::create([this]() { answeredChange(); }),
                                              nullptr));
    } else {
        answeredChange();
    }
}

void CH_Option::RemoveAll() {
    if (CH_OptionsManager* board = m_pGameLayer->getoptionsManager()) board->removeAllTiles();
}

void CH_Option::answeredChange() {
    // After a wrong tap this runs on the right option, whose m_bRight was set by
    // getansweredObjectFromRevive, so true is passed in that case too. The outcome of the tap
    // itself is what setAnswerdStatus received.
    if (CH_HudLayer* hud = m_pGameLayer->getHudLayer()) hud->OnAnswerCompleted(m_bRight);
}

// The scale reaches zero after 0.1 seconds, but the spawn lasts as long as its longer part, the 1
// second fade. So done runs 1 second after the delay, long after the tile has vanished.
void CH_Option::doFadeAnimation(float delay, const std::function<void()>& done) {
    m_pButton->runAction(Sequence::create(DelayTime::create(delay),
                                          Spawn::create(FadeOut::create(1.f), ScaleTo::create(0.1f, 0.f), nullptr),
                                          CallFunc::create([done]() {
                                              // removeAllTiles passes no callback, and calling an
                                              // empty std::function would throw.
                                              if (done) done();
                                          }),
                                          nullptr));
}

// The tile takes taps from the end of its delay, before it has grown. It overshoots to 1.1, dips
// to 0.9 and settles at 1 in width, which takes 0.3 seconds in all, while the height goes straight
// to me_fScaleY.
void CH_Option::scaleUpanimationForStart(float delay) {
    const float sy = me_fScaleY;
    m_pButton->runAction(Sequence::create(
        DelayTime::create(delay), CallFunc::create([this]() { setLive(true); }),
        EaseIn::create(Sequence::create(ScaleTo::create(0.2f, 1.1f, sy), ScaleTo::create(0.05f, 0.9f, sy), nullptr), 0.2f),
        ScaleTo::create(0.05f, 1.f, sy), nullptr));
}

// ---------------------------------------------------------------------------
// The board

CH_OptionsManager::CH_OptionsManager(CH_GameLayer* layer) : m_pGameLayer(layer) {
    breadcrumb("CH_OptionsManager", "Constructor");
}

CH_OptionsManager::~CH_OptionsManager() {
    breadcrumb("CH_OptionsManager", "Destructor");
    // The options were created with new in createOptionObjects, and this gives up the reference
    // the manager has held since.
    for (CH_Option* o : m_Options) o->release();
}

float CH_OptionsManager::getRespectiveHeight(float y) { return rh(y); }

// Fills the grid row by row: options 0 and 1 stand at x 200 and 570 on the first row, options 2
// and 3 at the same x 180 lower. The right index is found by comparing texts and stays -1 if none
// matches, which the later steps check for.
void CH_OptionsManager::createOptionObjects(const std::vector<std::string>& options, const std::string& answer) {
    m_strAnswer = answer;
    const float h = getRespectiveHeight(345.f);
    if (options.empty()) return;
    float x = 200.f, y = h;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == answer) m_iRightIndex = static_cast<int>(i);
        m_Options.push_back(new CH_Option(m_pGameLayer, Vec2(x, y), options[i]));
        if (i % 2 == 1) {
            x = 200.f;
            y -= 180.f;
        } else {
            x += 370.f;
        }
    }
}

void CH_OptionsManager::setLive(bool live) {
    for (CH_Option* o : m_Options) o->setLive(live);
}

// The delays are 0.1, 0.2, 0.3 and 0.4 seconds, so the tiles appear one after another in grid
// order.
void CH_OptionsManager::startingAnimationsOptionObjects() {
    for (std::size_t i = 0; i < m_Options.size(); ++i)
        m_Options[i]->scaleUpanimationForStart(0.1f * static_cast<float>(i + 1));
}

// Marks the right option and lets it show itself; reached from makeAnswerRED after a wrong tap.
void CH_OptionsManager::getansweredObjectFromRevive() {
    if (m_iRightIndex < 0 || m_iRightIndex >= static_cast<int>(m_Options.size())) return;
    CH_Option* right = m_Options[static_cast<std::size_t>(m_iRightIndex)];
    right->setRight(true);
    right->showAnswer();
}

void CH_OptionsManager::animateOptionObjects() {
    m_iFadeCount = 0;
    const int n = static_cast<int>(std::min<std::size_t>(m_Options.size(), 4));
    for (int i = 0; i < n; ++i) {
        if (i == m_iRightIndex) continue;
        m_Options[static_cast<std::size_t>(i)]->doFadeAnimation(0.02f * static_cast<float>(i),
                                                                [this]() { onAnimationCompleted(); });
    }
}

void CH_OptionsManager::onAnimationCompleted() {
    // Three is the number of wrong tiles on a board of four, which readQuestion guarantees. A
    // board of another size would need another count here, or the round would not end properly.
    if (++m_iFadeCount == 3 && m_iRightIndex >= 0)
        m_Options[static_cast<std::size_t>(m_iRightIndex)]->MoveTileTo(Vec2(384.f, getRespectiveHeight(500.f)));
}

void CH_OptionsManager::removeAllTiles() {
    if (CH_HudLayer* hud = m_pGameLayer->getHudLayer()) hud->scaleDownQuestion();
    // No callback is needed, as MoveTileTo has its own timer that reports the answer half a second
    // after this call.
    if (m_iRightIndex >= 0) m_Options[static_cast<std::size_t>(m_iRightIndex)]->doFadeAnimation(0.f, nullptr);
}

// ---------------------------------------------------------------------------
// The level manager

CH_LevelManager::CH_LevelManager(CH_GameLayer* layer) : m_pGameLayer(layer) {
    breadcrumb("CH_LevelManager", "Constructor");
    // Parsing happens during construction and fills the board through the layer, so the layer's
    // options manager must exist already. It also comes before the start counter, which sends the
    // question id found here.
    parseJson(me_eStrDailyChallengeStr);
    PlayerController::sharedController()->sendGameStartCounter(eGame_DailyQuiz, eGameType_Challenge,
                                                               std::to_string(m_iQuestionId), 0, 0);
}

CH_LevelManager::~CH_LevelManager() { breadcrumb("CH_LevelManager", "Destructor"); }

// Picks the question for this scene from the day's text and the stored index, and moves the index
// on. If the text is refused, it returns before the day's progress is touched, with the question
// count at 0 and no options created.
void CH_LevelManager::parseJson(const std::string& text) {
    m_bFinished = false;
    // The rewarded challenges are kept one id a line: an id with a line
    // break would be kept as two ids, neither of them its own, and pay at
    // every run. It is no id: the run pays nothing, as a run without one.
    if (me_eStrDailyChallengeId.find_first_of("\r\n") != std::string::npos ||
        !engine::isValidUtf8(me_eStrDailyChallengeId)) {
        engine::json::logRefused("CH_LevelManager", "refused the day's challenge id from the Java side (a line break or "
                                                    "a text that is not UTF-8): the run pays nothing");
        me_eStrDailyChallengeId.clear();
    }
    const CH_DailyQuiz quiz = parseDailyQuiz(text);
    if (quiz.parseError) std::printf("GetParseError %u\n", quiz.errorCode);
    if (!quiz.valid || !quiz.hasQuestions || quiz.questions.empty()) {
        // Nothing of the day's text can be asked: the run ends without a
        // question, and the log says why.
        engine::json::logRefused("CH_LevelManager", "refused the day's quiz from the Java side (" +
                                                        (quiz.valid ? std::string("no question") : quiz.refused) + ")");
        // A valid quiz without questions is logged but goes on, so that its title is still taken.
        // With an empty list the count is 0, and a stored index of 0 then marks the run as
        // finished.
        if (!quiz.valid) return;
    }
    const std::string l = lang();
    const std::string idKey = "ChallengeId_" + l, indexKey = "ChallengeQuesIndex_" + l;
    // Another challenge id means another quiz, so the index and score of the old one are reset
    // before the index is read below.
    if (store()->getStringForKey(idKey.c_str()) != me_eStrDailyChallengeId) {
        store()->setStringForKey(idKey.c_str(), me_eStrDailyChallengeId);
        store()->setIntegerForKey(indexKey.c_str(), 0);
        store()->setIntegerForKey(("ChallengeScore_" + l).c_str(), 0);
        store()->flush();
    }
    if (quiz.hasTitle) me_eStrQuizTitle = quiz.title;
    const int p = store()->getIntegerForKey(indexKey.c_str());
    if (!quiz.hasQuestions) return;
    const int count = static_cast<int>(quiz.questions.size());
    m_iQuestionCount = count;
    store()->setIntegerForKey("QUESTIONCOUNTCH", count);
    store()->flush();
    int current = -1;
    // The index is moved on when the question is shown, not when it is answered, so a question
    // that is left midway is not asked again in the same run. With 5 questions, index 4 shows the
    // last one and stores 5; the next scene finds 5 and is finished.
    if (p >= 0 && p < count) {
        current = p;
        store()->setIntegerForKey(indexKey.c_str(), p + 1);
    } else if (p == count) {
        m_bFinished = true;
        store()->setIntegerForKey(indexKey.c_str(), p);
    } else {
        // An index outside the list, such as 7 with 5 questions, falls back to the first question.
        current = 0;
        store()->setIntegerForKey(indexKey.c_str(), 0);
    }
    store()->flush();
    // The loop stops at the current question. In a finished run current is -1, so it goes through
    // the whole list, creates no board and leaves m_iQuestionId at the last id found.
    for (int j = 0; j < count; ++j) {
        const CH_DailyQuestion& q = quiz.questions[static_cast<std::size_t>(j)];
        if (q.hasId) m_iQuestionId = q.id;
        if (j == current) {
            createOptionObjects(q.options, q.options[static_cast<std::size_t>(q.answer)], q.text);
            break;
        }
    }
}

void CH_LevelManager::createOptionObjects(std::vector<std::string> options, const std::string& answer,
                                          const std::string& question) {
    // The board receives only the options and the answer; the question's text goes to the store
    // under this key.
    store()->setStringForKey("CHALLENGEQUESTION", question);
    if (CH_OptionsManager* board = m_pGameLayer->getoptionsManager()) board->createOptionObjects(options, answer);
}

// Starts the opening as a chain of delays: the question at 0.5 seconds, the options at 1.3 and the
// clock at 1.8. The callbacks capture the layer that runs them and fetch the HUD and manager when
// they fire, so each is checked at that moment.
void CH_LevelManager::startingAnimations() {
    CH_GameLayer* layer = m_pGameLayer;
    layer->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([layer]() {
                                          if (CH_HudLayer* hud = layer->getHudLayer()) hud->animateQuestion();
                                      }),
                                      DelayTime::create(0.8f), CallFunc::create([layer]() {
                                          if (CH_LevelManager* m = layer->getLevelManager())
                                              m->startingAnimationsForOptionObjects();
                                      }),
                                      nullptr));
}

void CH_LevelManager::startingAnimationsForOptionObjects() {
    if (CH_OptionsManager* board = m_pGameLayer->getoptionsManager()) board->startingAnimationsOptionObjects();
    CH_GameLayer* layer = m_pGameLayer;
    // Half a second covers the start of all four tiles but not their growth: the fourth starts at
    // 0.4 and settles at 0.7 seconds, so the clock begins while it still grows.
    layer->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([layer]() {
                                          if (CH_LevelManager* m = layer->getLevelManager())
                                              m->startingAnimationsForAnswerObjects();
                                      }),
                                      nullptr));
}

void CH_LevelManager::startingAnimationsForAnswerObjects() {
    // If the player tapped an option early, OptionClicked has already called startGame, and this
    // is the second call for the same question.
    if (CH_HudLayer* hud = m_pGameLayer->getHudLayer()) hud->startGame();
}

// ---------------------------------------------------------------------------
// The game layer

CH_GameLayer::CH_GameLayer() {
    init();
    setName("CH_GameLayer");
    breadcrumb("CH_GameLayer", "Constructor");
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* t, Event*) {
        if (!m_bTouch) return false;
        // The HUD is told of the touch in this layer's coordinates. Returning false leaves the
        // touch unclaimed, so this listener only watches.
        if (m_pHudLayer != nullptr) m_pHudLayer->OnTouchBegan(convertToNodeSpace(t->getLocation()));
        return false;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    // The options manager must come first: the level manager's constructor parses the day's text
    // and asks this layer for the board. In the other order it would get null and skip the options
    // without a word.
    m_pOptionsManager = new CH_OptionsManager(this);
    m_pLevelManager = new CH_LevelManager(this);
}

CH_GameLayer::~CH_GameLayer() {
    breadcrumb("CH_GameLayer", "Destructor");
    // The delayed callbacks hold a plain pointer to this layer and reach the managers through it,
    // so they are stopped before the managers are released.
    stopAllActions();
    if (m_pLevelManager != nullptr) m_pLevelManager->release();
    if (m_pOptionsManager != nullptr) m_pOptionsManager->release();
    m_pLevelManager = nullptr;
    m_pOptionsManager = nullptr;
    removeAllChildrenWithCleanup(true);
}

void CH_GameLayer::onExitTransitionDidStart() {
    // Listeners are removed when the exit begins rather than when it ends, so a tap during the
    // transition does not reach the old question.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    Layer::onExitTransitionDidStart();
}

void CH_GameLayer::setHudLayer(CH_HudLayer* hud, int mode) {
    m_pHudLayer = hud;
    me_eQZGameMode = mode;
    // Frame updates begin only now that there is a HUD to receive them; the layer itself does
    // nothing per frame but pass the time on.
    scheduleUpdate();
}

void CH_GameLayer::OnUpdateFrame(float dt) {
    if (m_pHudLayer != nullptr) m_pHudLayer->OnUpdateFrame(dt);
}

// ---------------------------------------------------------------------------
// The scene

CH_GameScene::CH_GameScene() {
    init();
    setName("CH_GameScene");
    breadcrumb("CH_GameScene", "Constructor");
    AppsFlyerManager::getInstance()->postDailyQuizStarted();
    // The language becomes part of store keys: only one of the twelve names.
    m_strLanguage = lang();
    const std::string running = "CHALLENGEON_" + m_strLanguage;
    // The flag separates the first scene of a run from the following ones: without it the index
    // and score go back to 0, with it they carry over. This must happen before the game layer is
    // created, because its level manager reads the index during construction.
    if (!store()->getBoolForKey(running.c_str())) {
        store()->setIntegerForKey(("ChallengeQuesIndex_" + m_strLanguage).c_str(), 0);
        store()->setIntegerForKey(("ChallengeScore_" + m_strLanguage).c_str(), 0);
        store()->flush();
    }
    store()->setBoolForKey(running.c_str(), true);
    store()->flush();
    me_eQZGameMode = QZ_eGameMode_Challenge;
    addChild(LayerColor::create(Color4B(44, 49, 70, 255)));
    m_pGameLayer = newAutoreleased<CH_GameLayer>();
    addChild(m_pGameLayer);
    m_pHud = newAutoreleased<CH_HudLayer>();
    addChild(m_pHud);
    // The two layers need each other, so they are linked once both exist. Until this call
    // getHudLayer returns null, also during the whole of parseJson.
    m_pGameLayer->setHudLayer(m_pHud, me_eQZGameMode);
    m_pHud->setGameLayer(m_pGameLayer);
}

CH_GameScene::~CH_GameScene() {
    breadcrumb("CH_GameScene", "Destructor");
    removeAllChildrenWithCleanup(true);
}
