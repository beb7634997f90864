/*
 * Builds the board of a level and passes touches from the event dispatcher to the letter wheel,
 * which receives the answer grid when it is created. The grid reports back through the level
 * callback handed in at creation. A new level arrives through refresh, which compares the
 * manager's current level with the one the grid has built and refills the grid before the wheel.
 * Each level built raises the count of starts, by which the play scene pairs every reported end
 * with a start.
 */
#include "games/wordconnect/WC_GameLayer.h"

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListenerTouch.h"
#include "engine/base/Random.h"
#include "engine/base/Touch.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "popups/FlowPopUp.h"
#include "games/wordconnect/WC_AnswerGrid.h"
#include "games/wordconnect/WC_Common.h"
#include "games/wordconnect/WC_Manager.h"
#include "games/wordconnect/WC_PlayerInput.h"

using namespace engine;

WC_GameLayer* WC_GameLayer::create(eGameType type, std::function<void(int)> levelCallback) {
    return autoreleaseIfInitialized(new WC_GameLayer(type), [&levelCallback](WC_GameLayer* layer) {
        return layer->init(std::move(levelCallback));
    });
}

WC_GameLayer::WC_GameLayer(eGameType type) : m_eGameType(type) {
    // The manager must already hold the level of this mode, because the id read here goes out with
    // the first game start. Without a level the id is 0.
    const LevelRecord* level = WC_Manager::getInstance()->getCurrentLevel();
    m_iLevelId = level ? level->Level_id : 0;
    wordconnect::breadcrumb("WC_GameLayer", "Constructor");
}

WC_GameLayer::~WC_GameLayer() { wordconnect::breadcrumb("WC_GameLayer", "Destructor"); }

float WC_GameLayer::getRespectiveHeight(float y) { return wordconnect::getRespectiveHeight(y); }

bool WC_GameLayer::init(std::function<void(int)> levelCallback) {
    if (!Layer::init()) return false;
    setName("WC_GameLayer");
    m_BurstPicture.hold(FlowPopUp::kStarBurstPicture);
    const Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    m_pBackground = Sprite::create("wordConnect/BG_Final_Game.png");
    m_pBackground->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pBackground->setContentSize(size);
    addChild(m_pBackground);
    Sprite* curves = Sprite::create("wordConnect/Blue_Curves.png");
    curves->setAnchorPoint(Vec2(0.5f, 0.f));
    curves->setScaleY(me_fScaleY);
    curves->setContentSize(Size(w, h / 2.f));
    addChild(curves);
    // The grid may use the band from y 860 down to 52% of the frame height, and dividing by
    // me_fScaleY expresses it in unscaled units. On a frame 1024 high with a scale of 1, where 860
    // stays 860, that is 860 - 532.48 = 327.52. Multiplayer gets the same height, although its
    // grid hangs lower and is drawn at 0.82.
    const float available = (getRespectiveHeight(860.f) - 0.52f * h) / me_fScaleY;
    m_pAnswerGrid = WC_AnswerGrid::create(std::move(levelCallback), size, available, m_eGameType);
    addChild(m_pAnswerGrid);
    if (m_eGameType == eGameType_Multiplayer) {
        m_pAnswerGrid->setPosition(Vec2(w / 2.f, getRespectiveHeight(750.f)));
        m_pAnswerGrid->setScale(0.82f);
        m_pBackground->setPosition(Vec2(w / 2.f, 0.45f * h));
        curves->setPosition(Vec2(w / 2.f, 0.45f * h));
    } else {
        m_pAnswerGrid->setPosition(Vec2(w / 2.f, getRespectiveHeight(860.f)));
        m_pBackground->setPosition(Vec2(w / 2.f, 0.5f * h));
        curves->setPosition(Vec2(w / 2.f, 0.5f * h));
    }
    // The wheel takes the grid as an argument, so the grid has to exist by now.
    m_pPlayerInput = WC_PlayerInput::create(this, m_pAnswerGrid);
    m_pPlayerInput->setPosition(Vec2(w / 2.f, h / 4.f));
    addChild(m_pPlayerInput);
    m_pAppreciationBanner = Sprite::create("wordConnect/AppreciationBG.png");
    m_pAppreciationBanner->setName("WC_AppreciationBanner");
    m_pAppreciationBanner->setVisible(false);
    m_pAppreciationBanner->setColor(Color3B(254, 221, 52));
    // The banner becomes a child of the wheel, so the answer bar's position can be used as it is,
    // without converting coordinates.
    m_pAppreciationBanner->setPosition(m_pPlayerInput->getAnswerBar()->getPosition());
    m_pPlayerInput->addChild(m_pAppreciationBanner, 200);
    m_pAppreciationLabel = Label::createWithTTF("Good", "Fonts/Oswald.ttf", 50.f, Size(0.9f * w, 150.f),
                                                TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pAppreciationLabel->enableBold();
    m_pAppreciationLabel->setColor(Color3B(3, 50, 91));
    const Size banner = m_pAppreciationBanner->getContentSize();
    m_pAppreciationLabel->setPosition(Vec2(banner.width / 2.f, banner.height / 2.f));
    // As a child of the banner, the label is hidden, shown and scaled together with it.
    m_pAppreciationBanner->addChild(m_pAppreciationLabel);

    auto* touches = EventListenerTouchOneByOne::create();
    // Touches are not swallowed, so other listeners under or beside the board can still receive
    // them.
    touches->setSwallowTouches(false);
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touches->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    sendStatGameStart();
    return true;
}

void WC_GameLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    // Listeners go as soon as the scene starts to leave, so that no swipe reaches the wheel during
    // the transition.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

bool WC_GameLayer::onTouchBegan(Touch* touch, Event*) {
    // The flag is read only when a touch begins. A refused touch sends no move or end to this
    // layer, whereas a swipe already under way when touches are turned off still runs to its end.
    if (!m_bTouchEnabled) return false;
    m_pPlayerInput->OnTouchBegan(touch->getLocation());
    return true;
}

void WC_GameLayer::onTouchMoved(Touch* touch, Event*) { m_pPlayerInput->OnTouchMoved(touch->getLocation()); }

void WC_GameLayer::onTouchEnded(Touch* touch, Event*) { m_pPlayerInput->OnTouchEnded(touch->getLocation()); }

void WC_GameLayer::onTouchCancelled(Touch* touch, Event*) {
    m_pPlayerInput->OnTouchCancelled(touch->getLocation());
}

void WC_GameLayer::refresh() {
    const LevelRecord* level = WC_Manager::getInstance()->getCurrentLevel();
    const int id = level ? level->Level_id : 0;
    // Both the id and the record the grid was built from must match to skip the rebuild. Returning
    // to the same unfinished level therefore keeps its tiles as they are and reports no second
    // start.
    if (id == m_iLevelId && level == m_pAnswerGrid->getBuiltLevel()) return;
    m_pAnswerGrid->refresh();
    m_pPlayerInput->refresh();
    // The id is stored before the start is reported, since the report sends m_iLevelId.
    m_iLevelId = id;
    sendStatGameStart();
}

void WC_GameLayer::sendStatGameStart() {
    // The entry fee is sent for Multiplayer alone, and the numeric level for Quest alone; other
    // modes send 0 there, though the id still goes out as text.
    const int fee = m_eGameType == eGameType_Multiplayer
                        ? UserDefault::getInstance()->getIntegerForKey("BetEntryFee", 0)
                        : 0;
    // The play scene compares this count with the one at its last reported end, so it must rise
    // once for every start sent.
    ++m_iStartsReported;
    PlayerController::sharedController()->sendGameStartCounter(
        eGame_WordConnect, m_eGameType, std::to_string(m_iLevelId), m_eGameType == eGameType_Play ? m_iLevelId : 0,
        fee);
}

void WC_GameLayer::showAppreciationWord(int count, bool atGrid) {
    std::string text;
    if (count == 0) {
        text = wordconnect::text("Extra_Word");
    } else {
        WC_Manager* store = WC_Manager::getInstance();
        // A count of 1 or 2 draws from the first list, 3 or 4 from the second, 5 and more from the
        // third. With a count of 3 and four messages in the second list, the index is drawn from 0
        // to 3; were that list empty, the text would be the translation of "Wow".
        const std::vector<std::string>& list =
            count <= 2 ? store->getMsg1() : (count <= 4 ? store->getMsg2() : store->getMsg3());
        // Each list draws its own index, so a shorter list is never read
        // past its end; an empty one falls back to the common praise tags.
        if (!list.empty()) {
            text = list[static_cast<std::size_t>(Random::randomInt(0, static_cast<int>(list.size()) - 1))];
        } else {
            text = wordconnect::text(count <= 2 ? "Great" : (count <= 4 ? "Wow" : "SmartJob"));
        }
    }
    if (atGrid) {
        // Each position is given in the space of the node that will hold the burst: the last found
        // position belongs to the grid, the banner's to the wheel. The flag must match the point,
        // or the stars appear in the wrong place.
        doParticleEffect(m_pAnswerGrid->getLastFoundPosition(), true);
    } else {
        doParticleEffect(m_pAppreciationBanner->getPosition(), false);
    }
    m_pAppreciationLabel->setString(text);
    m_pAppreciationBanner->setVisible(true);
    // The banner grows to 1.2 within a second, then hides and returns to 1, so that the next
    // praise starts from its normal size.
    m_pAppreciationBanner->runAction(Sequence::create(ScaleTo::create(1.f, 1.2f), CallFunc::create([this] {
                                                          m_pAppreciationBanner->setVisible(false);
                                                          m_pAppreciationBanner->setScale(1.f);
                                                      })));
}

void WC_GameLayer::doParticleEffect(Vec2 point, bool onGrid) {
    // The fifteen-star burst of a found word, on the grid or on the wheel.
    const StarBurst burst{15, 1000.f, 250.f, 150.f, 0.75f, 0.5f, 60.f, 10.f, 20.f};
    Node* parent = onGrid ? static_cast<Node*>(m_pAnswerGrid) : static_cast<Node*>(m_pPlayerInput);
    // The burst may come back null, in which case there is nothing to name and the praise goes on
    // without stars.
    if (ParticleSystem* p = FlowPopUp::starBurst(parent, point, burst, 198)) p->setName("WC_StarBurst");
}
