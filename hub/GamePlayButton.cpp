/*
 * Builds one grid tile: a picked icon with an English title and a local-language title beneath it,
 * and a tap handler. The tag is the key to it all; infoFor turns it into icon and title, asking
 * the game table first and kOtherTiles second. Both factories go through make, which runs init,
 * and they differ only in whether a hub or a callback is handed over. That choice fixes what a tap
 * does for the tile's whole life. updateLocalName may run again later to follow a change of
 * me_Language.
 */
#include "hub/GamePlayButton.h"

#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "hub/GamesVemba.h"

using namespace engine;

namespace {

struct TileInfo {
    int tag;
    const char* icon;
    const char* title;
};

// The tiles that are no game (the games' own are rows of the game table).
const TileInfo kOtherTiles[] = {
    {GamePlayType_NewGame, "LobbyIconsNewGame.png", "NEW GAME"},
    {GamePlayType_RetroBrickTitle, "GameTitle1.png", "RetroBrick"},
    {GamePlayType_DailyQuiz, "LobbyIconsNewGame.png", "WordHunt"},
    {GamePlayType_InviteFriends, "LobbyIconsNewGame.png", "WordHunt"},
    {GamePlayType_History, "LobbyIconsHistory.png", "HISTORY"},
    {GamePlayType_CompetitiveExams, "LobbyIconsCompetitiveExams.png", "COMPETITIVE EXAMS"},
    {GamePlayType_GeneralKnowledge, "LobbyIconsGK.png", "GENERAL KNOWLEDGE"},
    {GamePlayType_Movies, "LobbyIconsMovies.png", "MOVIES"},
    {GamePlayType_Cricket, "LobbyIconsCricket.png", "CRICKET"},
    {GamePlayType_Literature, "LobbyIconsLiterature.png", "LITERATURE"},
    {GamePlayType_CurrentAffairs, "LobbyIconsCurrentAffairs.png", "CURRENT AFFAIRS"},
    {GamePlayType_Maths, "LobbyIconsMaths.png", "MATH"},
    {GamePlayType_DabrinWorld, "LobbyIconsDabrinWorld.png", "DabrinWorld"},
};

TileInfo infoFor(int tag) {
    // The game table wins, so a tag found there never reaches kOtherTiles.
    if (const GameInfo* game = gameOfTile(tag)) return {tag, game->tile.icon, game->tile.title};
    for (const TileInfo& t : kOtherTiles) {
        if (t.tag == tag) return t;
    }
    // An unknown tag still gets a drawable tile. The callers here read only icon and title, so the
    // -1 goes no further.
    return {-1, "LobbyIconsNewGame.png", "WordHunt"};
}

constexpr int kTitleTag = 25;
constexpr float kTitleFontSize = 23.f;
// A name may take most of the gap to the next column: a Tamil or Malayalam
// name, or a long English one, held to the picture's width would be shrunk
// past reading.
constexpr float kTitleWidthShare = 1.25f;

}  // namespace

GamePlayButton::GamePlayButton(GamePlayType type, GamesVembaLayer* hub, SelectCallback onSelect)
    : m_eGamePlayType(type), m_hubLayer(hub), m_newGamePopup(std::move(onSelect)), m_bLaunchesGame(hub != nullptr) {}

GamePlayButton::~GamePlayButton() = default;

// Takes ownership of a freshly allocated tile. A failed init deletes it and gives null; otherwise
// the tile is autoreleased, so the caller must add it to a parent or retain it.
GamePlayButton* GamePlayButton::make(GamePlayButton* tile) {
    if (!tile->init()) {
        delete tile;
        return nullptr;
    }
    tile->autorelease();
    return tile;
}

GamePlayButton* GamePlayButton::create(GamePlayType type, GamesVembaLayer* hub) {
    return make(new GamePlayButton(type, hub, nullptr));
}

GamePlayButton* GamePlayButton::createNewGamesSelection(GamePlayType type, SelectCallback onSelect) {
    return make(new GamePlayButton(type, nullptr, std::move(onSelect)));
}

std::string GamePlayButton::getGamePlayIconName() const { return infoFor(m_eGamePlayType).icon; }

std::string GamePlayButton::getGamePlayTitle(GamePlayType type) { return infoFor(type).title; }

// Shrinks a label that is too wide and never enlarges one. On a tile 200 wide the limit is 250: a
// label 500 wide gets scale 0.5, one 240 wide gets 1. The scale is written on each call, so a
// short name that follows a long one returns to full size.
void GamePlayButton::fitToTile(Label* label) const {
    const float limit = kTitleWidthShare * getContentSize().width;
    const float width = label->getContentSize().width;
    label->setScale(width > limit && width > 0.f ? limit / width : 1.f);
}

bool GamePlayButton::init() {
    // The picture must load first, since the titles are placed from its size.
    if (!Sprite::initWithFile("LobbyIcons/" + getGamePlayIconName())) return false;
    setName("GamePlayButton");
    const Size size = getContentSize();
    LanguageTranslator* texts = LanguageTranslator::getInstance();
    const std::string title = getGamePlayTitle(m_eGamePlayType);

    m_localTitleLabel = Label::createWithSystemFont(texts->getTranslatorStringWithTag(title), "Fonts/Oswald.ttf",
                                                    kTitleFontSize, Size(0.f, 350.f), TextHAlignment::CENTER,
                                                    TextVAlignment::TOP);
    m_localTitleLabel->enableBold();
    // Anchored at its top edge, so the label hangs down from 27 units below the picture.
    m_localTitleLabel->setAnchorPoint(Vec2(0.5f, 1.f));
    m_localTitleLabel->setTag(kTitleTag);
    m_localTitleLabel->setName("LocalTitle");
    m_localTitleLabel->setPosition(Vec2(0.5f * size.width, -27.f));
    addChild(m_localTitleLabel, 1);

    // The language is named outright here, so this title stays English whatever me_Language holds.
    m_englishTitleLabel = Label::createWithSystemFont(texts->getTranslatorStringWithTagAndLanguage(title, "ENGLISH"),
                                                      "Fonts/Oswald.ttf", kTitleFontSize, Size(0.f, 350.f),
                                                      TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_englishTitleLabel->enableBold();
    m_englishTitleLabel->setTag(kTitleTag);
    m_englishTitleLabel->setName("EnglishTitle");
    m_englishTitleLabel->setPosition(Vec2(0.5f * size.width, -16.f));
    addChild(m_englishTitleLabel, 1);
    fitToTile(m_englishTitleLabel);

    // Needed even though the label already has text: this blanks it for English and fits it to the
    // tile.
    updateLocalName();
    addTouchFunctionlity();
    return true;
}

void GamePlayButton::updateLocalName() {
    if (m_localTitleLabel == nullptr) return;
    // An unset language counts as English, and the local title is then left blank so the same name
    // isn't shown twice.
    const std::string language = me_Language.empty() ? "ENGLISH" : me_Language;
    m_localTitleLabel->setString(
        language == "ENGLISH"
            ? std::string()
            : LanguageTranslator::getInstance()->getTranslatorStringWithTag(getGamePlayTitle(m_eGamePlayType)));
    fitToTile(m_localTitleLabel);
}

void GamePlayButton::addTouchFunctionlity() {
    auto* listener = EventListenerTouchOneByOne::create();
    // The touch must also reach the scroll view behind, or the grid could not be dragged from a
    // tile.
    listener->setSwallowTouches(false);
    // Every touch is accepted, even one outside the tile; the tests that make it a tap wait for
    // onTouchEnded.
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        m_touchBeganPoint = convertToNodeSpace(touch->getLocation());
        return true;
    };
    listener->onTouchMoved = [](Touch*, Event*) {};
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        const Vec2 end = convertToNodeSpace(touch->getLocation());
        const Size size = getContentSize();
        if (!Rect(0.f, 0.f, size.width, size.height).containsPoint(end)) return;
        // Both points are in the tile's own space, so the limit scales with it: at scale 0.6, 10
        // units are 6 of the parent's. A distance of exactly 10 is no tap.
        if (end.distance(m_touchBeganPoint) >= 10.f) return;
        if (m_bLaunchesGame) {
            if (m_hubLayer != nullptr) m_hubLayer->goToGameByGameTag(m_eGamePlayType);
        } else if (m_newGamePopup) {
            m_newGamePopup(m_eGamePlayType);
        }
    };
    // Tied to this node, because the callbacks hold its bare pointer.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
