/*
 * Plays the questions of one progression level in turn, on a board and HUD rebuilt for each
 * question. resetLayer has to run before play: it makes the progress bar, the first board and HUD,
 * and the praise texts. A solve then goes from the HUD to onQuestionSolved, through the praise
 * animation to loadNextPuzzel, which moves ProgressionManager on and either schedules the next
 * board or reports the level won. m_bSolvePending ties these steps together, so that one solve
 * moves the position once.
 */
#include "games/wordhunt/progression/ProgressionGameLayer.h"

#include "backend/ExperimentController.h"
#include "backend/StatsController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/ScaleXY.h"
#include "common/TimerClass.h"
#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/BoardHud.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/HudLayer.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/progression/ProgressionManager.h"
#include "popups/PopUpManager.h"

using namespace engine;
using games::picture;

namespace {

// Counted from the move to the next question. When the progress node's sequence makes that move,
// 2.25 s after the solve, the new board comes at about 2.97 s, after the banner's 2 s run has
// ended.
constexpr float kNextBoardDelay = 0.72f;
constexpr float kButtonsAfterNextBoard = 0.25f;
constexpr float kLevelCompleteDelay = 0.5f;
// From the board coming to rest to the background picker opening over it:
// a few frames, in which the renderer drops the copies the screen slid off
// let go (on the first frame that does not draw them).
constexpr float kPickerAfterRest = 0.1f;
// Child tags. kFill has the same value as kCurrentOverlay without a clash, because it is looked up
// on connectors and the overlays on question nodes.
constexpr int kCurrentOverlay = 1;
constexpr int kCompletedOverlay = 2;
constexpr int kFill = 1;

// A variant above 1 gives the player's background picture and the picker that opens by itself;
// with any other, neither is used.
int backgroundVariant() {
    return ExperimentController::sharedController()->getVariantForExperiment("zandri_wh_background");
}

void playEffect(const std::string& file) {
    if (me_bSound) AudioEngine::getInstance()->playEffect(file);
}

// Actions belong to the node that runs them, so stopping a parent's leaves those of its children
// running; hence the walk down the whole tree.
void stopTree(Node* node) {
    if (node == nullptr) return;
    node->stopAllActions();
    for (Node* child : node->getChildren()) stopTree(child);
}

}  // namespace

ProgressionGameLayer* ProgressionGameLayer::create(std::function<void()> onLevelComplete,
                                                   std::function<void()> onBack) {
    auto* layer = new ProgressionGameLayer(std::move(onLevelComplete), std::move(onBack));
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ProgressionGameLayer::ProgressionGameLayer(std::function<void()> levelComplete, std::function<void()> back)
    : visibleSize(Director::getInstance()->getVisibleSize()),
      onLevelComplete(std::move(levelComplete)),
      onBack(std::move(back)) {
    games::breadcrumb("ProgressionGameLayer", "Constructor");
}

ProgressionGameLayer::~ProgressionGameLayer() { games::breadcrumb("ProgressionGameLayer", "Destructor"); }

bool ProgressionGameLayer::init() {
    if (!Layer::init()) return false;
    setName("ProgressionGameLayer");
    addChild(LayerColor::create(me_colorBg));
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    // The background first: the workers take the pictures in the order they
    // are made, and it is the first drawn and the longest to decode.
    if (backgroundVariant() > 1) addBackGround();
    appreciationBanner = picture("InGameScreenAssets/AppreciationBG.png");
    appreciationBanner->setName("AppreciationBanner");
    const float bannerHeight = appreciationBanner->getContentSize().height;
    // Parked above the top edge until the first praise. This place and the opacity of 128 are
    // where displayAppreciationMessage starts its slide and fade.
    appreciationBanner->setPosition(Vec2(w * 0.5f, h + bannerHeight));
    appreciationBanner->setContentSize(Size(w, bannerHeight));
    appreciationBanner->setScaleY(me_fScaleY);
    appreciationBanner->setOpacity(128);
    addChild(appreciationBanner, 4);
    appreciationLabel = games::systemLabel("", 80.f, Size(720.f, 300.f));
    appreciationLabel->setName("AppreciationLabel");
    // Read after the banner was widened to the screen, so the text is centred on the stretched
    // width and not on the picture's own.
    appreciationLabel->setPosition(Vec2(appreciationBanner->getContentSize().width / 2.f, bannerHeight / 2.f));
    appreciationBanner->addChild(appreciationLabel);
    return true;
}

void ProgressionGameLayer::addBackGround() {
    background = picture("Backgrounds/WH/BG" + std::to_string(UserConfiguration::getInstance()->getBackgroundId()) + ".jpg");
    background->setName("ProgressionBackground");
    const Size size = background->getContentSize();
    const float f = Globals::getScaleFector(size.width, size.height, me_fWinSizeWidth, me_fWinSizeHeight);
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    background->setPosition(Vec2(visibleSize.width / 2.f, visibleSize.height / 2.f));
    background->setScale(f, f * me_fScaleY);
    addChild(background, 0);
}

// Also used to start a further level on the same layer. The HUD has to exist before
// updateProgressNodes runs, since that call also enables the HUD's buttons.
void ProgressionGameLayer::resetLayer() {
    ProgressionManager* progression = ProgressionManager::getInstance();
    progression->appreciationCount = 0;
    m_bSolvePending = false;
    m_bLevelWon = false;
    const int sets = static_cast<int>(progression->appreciations.size());
    const int chosen = sets > 0 ? Random::randomInt(0, sets - 1) : 0;
    createProgressNodes();
    refreshGameLayers();
    appreciationTexts = sets > 0 ? progression->appreciations[static_cast<std::size_t>(chosen)]->messages
                                 : ProgressionManager::defaultAppreciations();
    // displayAppreciationMessage picks among three texts. A shorter set is filled up with the last
    // default text, a longer one is cut: a set of one message gets the default as its second and
    // third.
    appreciationTexts.resize(3, ProgressionManager::defaultAppreciations().back());
    // Each call moves the bar one step. With currentQuestion at 1, the first call makes node 0
    // current; the second completes it, colours the connector and makes the second question's node
    // current.
    for (int i = 0; i <= progression->currentQuestion; ++i) updateProgressNodes();
}

// The wait runs on this layer, so cancelPending drops it. The scene's moveLayer also stops the
// layer's actions, so an offer made before the board's slide starts would be lost.
void ProgressionGameLayer::offerBackgroundPickerSoon() {
    if (backgroundVariant() <= 1) return;
    runAction(Sequence::create(DelayTime::create(kPickerAfterRest),
                               CallFunc::create([this]() { openBackgroundPickerIfDue(); })));
}

void ProgressionGameLayer::letGoOfPictures() {
    // The background exists only in its experiment group, and the board only after the first
    // resetLayer, so either may be null here.
    for (Sprite* sprite : {background, appreciationBanner, gameLayer != nullptr ? gameLayer->getBackground() : nullptr}) {
        if (sprite != nullptr && sprite->getTexture() != nullptr)
            DecodedPictures::getInstance()->letGo(sprite->getTexture()->getPath());
    }
}

void ProgressionGameLayer::openBackgroundPickerIfDue() {
    UserConfiguration* saved = UserConfiguration::getInstance();
    const bool changed = saved->getBgChangeStatus();
    // A player who has already changed the background is asked less often. With a saved count of 1
    // and a difference of 86400 the picker stays shut, as the difference must exceed the spacing;
    // a count of 2 keeps it shut whatever the difference.
    const int limit = changed ? 2 : 5;
    const double spacing = changed ? 86400.0 : 21600.0;
    const int count = saved->getCountForBgPopup();
    if (count >= limit || TimerClass::getInstance()->getDifferenceBetweenLastBgPopupShown() <= spacing) return;
    // Checked before the count is raised, so a picker that has no HUD to open in does not use up
    // one of the showings.
    if (hudLayer == nullptr || hudLayer->getPopUpManager() == nullptr) return;
    saved->setCountForBgPopup(count + 1);
    StatsController::sharedController()->count("popup", 1, "show", "background_popup", "wordhunt", "auto", "");
    hudLayer->getPopUpManager()->LoadPopUp(66, 0);
    saved->setTimeForBgPopup(Clock::ctimeText(Clock::now()));
}

// Builds five entries: question nodes at even indexes, connectors at odd ones. The other methods
// rely on this, stepping by two and taking n - 1 as the connector that leads to node n.
void ProgressionGameLayer::createProgressNodes() {
    if (progressNodeHolder != nullptr) {
        progressNodeHolder->removeFromParentAndCleanup(true);
        // The entries hold plain pointers to the holder's children, so they must go together with
        // it.
        progressNodes.clear();
    }
    progressNodeHolder = Node::create();
    progressNodeHolder->setName("ProgressNodes");
    progressNodeHolder->setPosition(Vec2(visibleSize.width * 0.5f, visibleSize.height * 0.175f));
    addChild(progressNodeHolder, 1);
    for (int i = 0; i < 5; ++i) {
        ProgressNode entry;
        if (i % 2 == 0) {
            Sprite* node = picture(kLockedNode);
            node->setScaleY(me_fScaleY);
            node->setPositionX(-250.f + 125.f * static_cast<float>(i));
            progressNodeHolder->addChild(node, 1);
            const Vec2 centre(node->getContentSize().width / 2.f, node->getContentSize().height / 2.f);
            for (const auto& [file, tag, z] : {std::tuple<const char*, int, int>{kCurrentNode, kCurrentOverlay, 1},
                                              std::tuple<const char*, int, int>{kCompletedNode, kCompletedOverlay, 2}}) {
                Sprite* overlay = picture(file);
                overlay->setPosition(centre);
                overlay->setScale(1.25f);
                // Both overlays start unseen and a quarter too large; after a solve they fade in
                // while shrinking to their normal size.
                overlay->setOpacity(0);
                node->addChild(overlay, z, tag);
            }
            entry.sprite = node;
        } else {
            Sprite* connector = picture(kConnector);
            connector->setScaleY(me_fScaleY);
            connector->setPositionX(-300.f + 150.f * static_cast<float>(i));
            progressNodeHolder->addChild(connector, 0);
            Sprite* fill = picture(kConnector);
            fill->setColor(Color3B(0, 255, 0));
            // Anchored at its left edge, so that scaling X from 0 to 1 makes the green run from
            // the solved question towards the next.
            fill->setAnchorPoint(Vec2(0.f, 0.5f));
            fill->setPosition(Vec2(0.f, connector->getContentSize().height / 2.f));
            fill->setScaleX(0.f);
            connector->addChild(fill, 1, kFill);
            entry.sprite = connector;
        }
        progressNodes.push_back(entry);
    }
}

// Must not run inside a call from the board or HUD it removes. loadNextPuzzel, which the board may
// call, therefore reaches it through a delayed action on this layer.
void ProgressionGameLayer::refreshGameLayers() {
    if (gameLayer != nullptr) gameLayer->removeFromParentAndCleanup(true);
    if (hudLayer != nullptr) hudLayer->removeFromParentAndCleanup(true);
    me_eGameMode = 1;
    gameLayer = new GameLayer(true, [this]() { loadNextPuzzel(); });
    hudLayer = wordhunt::pairBoardAndHud(this, gameLayer, new HudLayer(true, onBack, [this]() { onQuestionSolved(); }), 0, 2);
}

void ProgressionGameLayer::onQuestionSolved() {
    // The buttons stay off through the praise, until updateProgressNodes enables them on the HUD
    // then in place.
    if (hudLayer != nullptr) hudLayer->setEnableUIButtons(false);
    m_bSolvePending = true;
    ProgressionManager* progression = ProgressionManager::getInstance();
    ++progression->appreciationCount;
    displayAppreciationMessage(progression->appreciationCount);
}

// Starts the banner and the bar's animation together. Only pictures change here: the nodes' status
// is left for updateProgressNodes, which runs once the position has moved on.
void ProgressionGameLayer::displayAppreciationMessage(int count) {
    currentNodeIndex = 0;
    std::string text = appreciationTexts.empty() ? std::string() : appreciationTexts[0];
    if (count == 2 && appreciationTexts.size() > 1) text = appreciationTexts[1];
    if (count == 3 && appreciationTexts.size() > 2) text = appreciationTexts[2];
    playEffect("Sound/Zandri_Appreciation_" + std::to_string(count) + ".mp3");
    appreciationLabel->setString(text);
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    const float bannerHeight = appreciationBanner->getContentSize().height;
    appreciationBanner->stopAllActions();
    appreciationBanner->setPosition(Vec2(w * 0.5f, h + bannerHeight));
    appreciationBanner->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.5f, Vec2(w * 0.5f, h * 0.5f)), FadeTo::create(0.5f, 255)), DelayTime::create(1.f),
        Spawn::create(MoveTo::create(0.5f, Vec2(w * 0.5f, -bannerHeight)), FadeTo::create(0.5f, 128))));

    for (std::size_t n = 0; n < progressNodes.size(); n += 2) {
        ProgressNode& node = progressNodes[n];
        if (node.status == 2) continue;
        if (node.status == 1) {
            currentNodeIndex = static_cast<int>(n);
            Node* done = node.sprite->getChildByTag(kCompletedOverlay);
            done->runAction(Sequence::create(
                DelayTime::create(2.f), Spawn::create(FadeTo::create(0.1f, 255), ScaleTo::create(0.25f, 1.f)),
                CallFunc::create([this]() {
                    // Runs after this method has returned, so the index is kept in a member.
                    // Entries 0, 2 and 4 give sounds 1, 2 and 3.
                    playEffect("Sound/Zandri_Progress_" + std::to_string(currentNodeIndex / 2 + 1) + ".mp3");
                }),
                CallFunc::create([this]() { loadNextPuzzel(); })));
            continue;
        }
        // The first node has no connector before it, and n - 1 would wrap round for an unsigned 0.
        if (n < 2) break;
        Node* fill = progressNodes[n - 1].sprite->getChildByTag(kFill);
        fill->runAction(Sequence::create(DelayTime::create(2.25f), ScaleX::create(0.5f, 1.f)));
        Node* next = node.sprite->getChildByTag(kCurrentOverlay);
        next->runAction(Sequence::create(DelayTime::create(3.f), FadeTo::create(0.1f, 255), ScaleTo::create(0.25f, 1.f)));
        break;
    }
}

void ProgressionGameLayer::loadNextPuzzel() {
    // Both the board's callback and the completed node's sequence lead here. The first to arrive
    // clears the flag, and the other then does nothing, so no question is skipped.
    if (!m_bSolvePending) return;
    m_bSolvePending = false;
    ProgressionManager* progression = ProgressionManager::getInstance();
    progression->setNextQuestion();
    if (progression->isLevelComplete) {
        // Set before the delay, so that the scene already holds back reading the map's picture
        // while the last node is being shown as done.
        m_bLevelWon = true;
        runAction(Sequence::create(DelayTime::create(kLevelCompleteDelay), CallFunc::create([this]() {
                                       // Has to come before the callback: it enables the HUD's
                                       // buttons, and the slide started by the scene disables them
                                       // again. The other way round they would be live during the
                                       // slide.
                                       updateProgressNodes();
                                       if (onLevelComplete) onLevelComplete();
                                   })));
        return;
    }
    runAction(Sequence::create(DelayTime::create(kNextBoardDelay), CallFunc::create([this]() { refreshGameLayers(); }),
                               DelayTime::create(kButtonsAfterNextBoard),
                               CallFunc::create([this]() { updateProgressNodes(); })));
}

// One call is one step: the current node becomes completed, the first pending one becomes current,
// and the loop stops there. After the last question there is no pending node, so only the
// completion is marked.
void ProgressionGameLayer::updateProgressNodes() {
    if (hudLayer != nullptr) hudLayer->setEnableUIButtons(true);
    for (std::size_t n = 0; n < progressNodes.size(); n += 2) {
        ProgressNode& node = progressNodes[n];
        if (node.status == 2) continue;
        if (node.status == 1) {
            node.sprite->setTexture(kCompletedNode);
            node.status = 2;
            continue;
        }
        node.sprite->setTexture(kCurrentNode);
        node.status = 1;
        if (n >= 2) {
            progressNodes[n - 1].status = 1;
            progressNodes[n - 1].sprite->setColor(Color3B(0, 255, 0));
        }
        break;
    }
}

void ProgressionGameLayer::cancelPending() {
    stopAllActions();
    // The sequence that leads to loadNextPuzzel runs on an overlay inside this holder, out of
    // reach of the layer's own stopAllActions.
    stopTree(progressNodeHolder);
    // Leaving during the praise still counts the solve. Once loadNextPuzzel has run the flag is
    // down, so the position is not moved a second time.
    if (m_bSolvePending) {
        m_bSolvePending = false;
        ProgressionManager::getInstance()->setNextQuestion();
    }
}

void ProgressionGameLayer::setEnableUIButtons(bool enabled) {
    if (hudLayer != nullptr) hudLayer->setEnableUIButtons(enabled);
}

void ProgressionGameLayer::backKeyPressed() {
    // With no question to play there is no HUD to close a popup or to
    // leave; the key leaves at once.
    if (hudLayer != nullptr) {
        hudLayer->backKeyPressed();
    } else if (onBack) {
        onBack();
    }
}
