/*
 * Builds the poll panel and turns the first valid tap into a single result. The constructor makes
 * the panel, title and close button and then calls createNewGamesList(), which must come after the
 * panel because the list is added to it. Tiles and close button share m_bIsButtonPressed:
 * whichever is tapped first sets it, and later taps are dropped. m_strOrder links the two
 * statistics events, since both the opening and the destructor send it.
 */
#include "popups/NewGameSelectionPopup.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/base/Random.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"
#include "popups/PopUpOwners.h"

using namespace engine;

namespace {
const Color3B kOrange(255, 135, 12);
// The tiles are the hub's own, drawn at its size so that their names read:
// the panel is as wide as three of them side by side.
constexpr float kListWidth = 720.f;
constexpr float kTileStep = 230.f;
// The hub lets a tile's English name run a little past its picture, into
// the hub's wider gaps; here two long names side by side ("GENERAL
// KNOWLEDGE", "COMPETITIVE EXAMS") would run into each other, so each keeps
// to its step.
void keepEnglishTitleToStep(Node* tile) {
    auto* title = dynamic_cast<Label*>(tile->getChildByName("EnglishTitle"));
    if (title == nullptr) return;
    // The title is measured inside the tile, so the room is divided by the tile's scale: 230 - 12
    // = 218 units at scale 1, 436 at scale 0.5. At tile scale 1, a title drawn 260 wide is shrunk
    // by 218 / 260, about 0.84; one that already fits is not enlarged.
    const float room = (kTileStep - 12.f) / (tile->getScaleX() > 0.f ? tile->getScaleX() : 1.f);
    const float drawn = title->getContentSize().width * title->getScaleX();
    if (drawn > room && drawn > 0.f) title->setScale(title->getScaleX() * room / drawn);
}
}  // namespace

// Indexing with a run-time value needs the array to have storage, which before C++17 takes this
// definition outside the class.
constexpr int NewGameSelectionPopup::kCandidates[6];
const Color3B NewGameSelectionPopup::kPanelColour(103, 32, 70);

NewGameSelectionPopup::NewGameSelectionPopup(const std::function<void()>& closeCallback, HubPopUpOwner* hubLayer)
    : EconomyPopUp(closeCallback, "NewGameSelectionPopup"), m_pHubLayer(hubLayer) {
    setName("NewGameSelectionPopup");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;

    m_pPanel = addNineSlicePanel("Popupbg.png", 80.f, Size(kListWidth, 776.f), kPanelColour);

    Label* title = Label::createWithSystemFont(tr("Which new quiz mode do you want to be added to Zandri?"),
                                               "Fonts/Oswald.ttf", 40.f, Size(585.f, 110.f), TextHAlignment::CENTER,
                                               TextVAlignment::TOP);
    title->setName("Title");
    title->setOverflow(Label::Overflow::SHRINK);
    title->setColor(kOrange);
    title->setPosition(at(384.f, 761.f));
    addChild(title, 1);

    MenuItem* close = makeCloseButton(660.f, 860.f, [this](Ref* s) { OnButtonPressed(s); });
    m_pCloseMenu = Menu::create(close, nullptr);
    m_pCloseMenu->setName("CloseMenu");
    m_pCloseMenu->setPosition(Vec2::ZERO);
    addChild(m_pCloseMenu, 2);

    createNewGamesList();
}

// Sending the closing event here covers every way the popup can end. The children go while the
// members still exist, because their callbacks capture this.
NewGameSelectionPopup::~NewGameSelectionPopup() {
    sendStatsData(false, "new_game_popup", m_strOrder, false);
    removeAllChildrenWithCleanup(true);
}

// Needs m_pPanel. Each call draws a new order, reports another opening and adds another list, so
// the constructor calls it just once.
void NewGameSelectionPopup::createNewGamesList() {
    m_pList = ui::ScrollView::create();
    m_pList->setName("CategoryList");
    m_pList->setDirection(ui::ScrollView::Direction::VERTICAL);
    m_pList->setTouchEnabled(true);
    m_pList->setContentSize(Size(kListWidth, 650.f));
    m_pList->setBackGroundColor(Color3B::GRAY);
    m_pList->setPosition(Vec2::ZERO);
    m_pList->setScrollBarEnabled(false);
    m_pList->setSwallowTouches(true);
    m_pPanel->addChild(m_pList, 1);

    // A uniform permutation of the six, drawn by rejection from the shared
    // generator.
    bool taken[6] = {false, false, false, false, false, false};
    int order[6] = {0, 0, 0, 0, 0, 0};
    for (int n = 0; n < 6;) {
        const int i = Random::randomInt(0, 5);
        // A repeated number is thrown away without advancing n, so the loop ends only when all six
        // places are filled, after about 15 draws on average.
        if (taken[i]) continue;
        taken[i] = true;
        order[n++] = kCandidates[i];
    }
    m_strOrder.clear();
    // An underscore follows the last type too: the stored order would read 23_24_21_27_22_20_.
    for (int type : order) m_strOrder += std::to_string(type) + "_";
    sendStatsData(true, "new_game_popup", m_strOrder, false);

    m_pList->setInnerContainerSize(Size(kListWidth, 600.f));
    // The columns come out at 360 - 230 = 130, then 360 and 590; the rows lie at 470 and 190.
    const float firstX = 0.5f * kListWidth - kTileStep;
    float x = firstX, y = 470.f;
    for (int i = 0; i < 6; ++i) {
        Node* tile = m_pHubLayer != nullptr
                         ? m_pHubLayer->createNewGamesSelectionTile(order[i],
                                                                    [this](int t) { onSelectNewGameSelectionPriority(t); })
                         : nullptr;
        if (tile != nullptr) {
            tile->setPosition(Vec2(x, y));
            m_pList->addChild(tile);
            keepEnglishTitleToStep(tile);
        }
        // The position advances even when there is no hub or no tile came back, so a missing tile
        // leaves a gap and the others keep their places.
        x += kTileStep;
        if (i % 3 == 2) {
            x = firstX;
            y -= 280.f;
        }
    }
}

void NewGameSelectionPopup::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    // A sender without tag 1 reports "None" and leaves the lock open, so the poll can still be
    // answered.
    if (node == nullptr || node->getTag() != 1) {
        reportWithoutClosing("None");
        return;
    }
    clickSound();
    m_bIsButtonPressed = true;
    m_ResultName = "Close";
    PlayerController::sharedController()->sendNewGamePopupButtonCounter("cross");
    reportWithoutClosing("Close");
}

void NewGameSelectionPopup::onSelectNewGameSelectionPriority(int tileType) {
    // One choice: a second tile tapped while the poll leaves counts nothing.
    if (m_bIsButtonPressed) return;
    clickSound();
    // Type 11 clicks but is no choice: it returns before the lock is set. None of kCandidates has
    // this value.
    if (tileType == 11) return;
    m_bIsButtonPressed = true;
    // Stored before the report, so that the choice is already there when the result is handled.
    // The name lookup counts from another base: type 23 asks for name 5, type 20 for name 2.
    m_iPopUpValue = tileType;
    PlayerController::sharedController()->sendNewGamePopupButtonCounter(
        PlayerController::getNewContentExperimentGameNameById(tileType - 18));
    reportWithoutClosing("Close");
}

void NewGameSelectionPopup::loadOtherPopUp(Ref*, const std::string&) {}
