#pragma once
// The game hub: the lobby the splash hands over to and every game, the inbox
// and the foreground reset return to. The scene sets the hub's colour
// theme; the layer shows the top bar (side menu, language), the grid of
// game tiles, the bottom bar, and by experiment the watch-video button with
// its gift box, the hint and coin cards, the share strip and the ad-free
// balloon. It owns a popup manager of the hub's screen type, runs the
// start-up popups and the platform's promotions, and launches the games
// under their colour themes.

#include <string>
#include <vector>

#include "base/GameTable.h"
#include "engine/base/Layer.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"
#include "hub/GamePlayButton.h"
#include "popups/PopUpOwners.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
class Label;
class LayerColor;
class Menu;
class Ref;
class SkeletonAnimation;
class Sprite;
class Touch;
class Event;
namespace ui {
class ScrollView;
class Scale9Sprite;
}  // namespace ui
}  // namespace engine

class CMenuItemImage;
class PopUpManager;

class GamesVembaLayer : public engine::Layer, public HubPopUpOwner {
public:
    // fromSplash is the launch flag: true only when the splash opens the hub.
    // With inSteps only the first step of the build runs here, the rest one
    // per buildStep(), so the splash can spread it over its frames.
    explicit GamesVembaLayer(bool fromSplash, bool inSteps = false);
    ~GamesVembaLayer() override;

    void onExitTransitionDidStart() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void onKeyPressed(int keyCode, engine::Event* event);
    void onKeyReleased(int keyCode, engine::Event* event);

    // Runs the next step of the build; true once the layer is whole.
    bool buildStep();
    void finishBuild();
    bool isBuilt() const { return m_buildStage == BuildStage::Built; }

    // The entering steps, run by the scene when its transition ends.
    void initialize();
    float getRespectiveHeight(float y) const;

    // --- grid and launch ------------------------------------------------------
    void CreateGameMenu();
    void createGamePlayMenuIcons();
    void goToGameByGameTag(GamePlayType tag);
    void loadGameAssetsForZandri();
    void loadGameAssetsForQuilo();
    void loadGameAssetsForWS();
    void loadGameAssetsForQZ();
    void loadGameAssetsForSnake();
    void loadGameAssetsForPloxel();
    void loadGameAssetsForRetroSnake();

    // --- start-up popups and promotions ------------------------------------------
    void checkForTutorial() override;
    void showLanguagePopup() override;
    void showTutorForNewUser() override;
    void enableAllButtons();
    bool needToShowForceUpdate();
    bool needToShowResearch();
    void checkAndLoadNoInternetPopup();
    void CheckForBonusAndMiniroll() {}
    void OnUpdateFrame(float dt);
    void ShowPromotionWisePopUp(float dt = 0.f);

    // --- buttons, popups by name, menu data -----------------------------------------
    void setEnableUIButtons(bool on) override;
    void onPopUpNotOpened(int type) override;
    bool CheckForEnableButtons() const { return m_bIsUIEnabled; }
    bool IsTouchOn() override { return m_bIsTouchOn; }
    void setTouchOnStatus(bool on) override { m_bIsTouchOn = on; }
    void setBackEnabled(bool blocked) override { m_bIsBackBlocked = blocked; }
    void LoadOtherPopUp(engine::Node* sender, const std::string& name);
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override;
    void OnLanguagebuttonPressed();
    void MenuButtonPressed();
    void onBuyHintButtonPressed();
    void onBuyCoinsButtonPressed();
    void InboxButtonPressed() override;
    void onLoadOtherPopUpByGamePlayButtonTag(GamePlayType tag);
    void showNewGamesFeedbackPopup(int tag) override;
    void onLoadFeedbackByGamePlayButtonTag(GamePlayType tag);
    engine::Node* createNewGamesSelectionTile(int tileType, std::function<void(int)> onSelect) override;
    void UpdateMenuData(bool closedWithClose) override;
    void updateListViewData();
    void setProfileName();
    std::string getLanguageName();
    // The word "language" in `language`'s own script, as the language
    // button reads ("" for a name not of the twelve).
    static std::string languageWordOf(const std::string& language);
    int getLanguageLevelCount();
    CMenuItemImage* getMenuItemForTopButton(const std::string& image, const std::string& unused,
                                            const std::function<void()>& onClick);
    void MoveBaloon();

    // --- reward video and gift box ------------------------------------------------------
    void createRewardVideoButton();
    CMenuItemImage* getButtonForRewardVideo(const std::function<void()>& onClick);
    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    // The watch-count bar after any video watched.
    void showWatchedVideo();
    void OnVideoAdsFailed();
    void onVideoAdsSuccedFor(int popUpType) override;
    void createRewardVideoProgressBar(CMenuItemImage* button);
    void updateRewardVideoProgressBar();
    void playGiftBoxAnimation();
    void addHintCount(int amount);

    // --- hint and coin cards ---------------------------------------------------------
    void createHintCard();
    void createZandriCard();
    void updateHintLabel();
    void updateHints();
    void updateCoins();
    void CreateUpdateCoinEvent() override;
    void doHintAddUpAnimation(const engine::Vec2& from, int amount);

    // --- share strip ----------------------------------------------------------------
    void addShareButtons();
    void addHintCountOnShareButton(CMenuItemImage* button, int amount);
    void onShareButtonPressed(const std::string& package);
    void CaptureScreen();
    void afterCaptureScreenShot(bool /*succeeded*/, const std::string& /*path*/) {}
    // Answers of captures asked for by this object come to it only while it lives.
    engine::Lifetime m_captureLifetime;
    int getShareValue() const { return 1; }
    void grantHintAsReward();

    // --- what the popup manager asks ----------------------------------------------------
    bool IsNewPlayer() override { return m_bIsHeldByFirstLanguage; }
    bool isOpenedFromSplash() const override { return m_bFromSplash; }

    // --- state tests and popups read ----------------------------------------------------
    PopUpManager* getPopUpManager() const { return m_popUpManager; }
    engine::ui::ScrollView* getGameScrollView() const { return m_gameScrollView; }
    std::vector<GamePlayButton*> getTiles() const;
    bool isHeldByFirstLanguage() const { return m_bIsHeldByFirstLanguage; }
    bool isBackBlocked() const { return m_bIsBackBlocked; }
    bool isGameLaunchEnabled() const { return m_bIsGameLaunchEnabled; }
    bool isRewardVideoPending() const;
    const std::string& getFullProfileName() const { return m_strFullProfileName; }
    const std::string& getLastSharePackage() const { return m_strLastSharePackage; }
    int getRewardVideoTarget() const { return m_iRewardVideoTarget; }
    float getProgressUnitWidth() const { return m_fProgressUnitWidth; }
    float getGameScrollHeight() const { return m_fGameScrollHeight; }
    engine::Label* getLanguageLabel() const { return m_languageLabel; }
    engine::Label* getHintCountLabel() const { return m_hintCountLabel; }
    engine::Label* getCoinCountLabel() const { return m_coinCountLabel; }
    engine::Label* getWatchVideoLabel() const { return m_watchVideoLabel; }
    engine::Label* getProgressCaptionLabel() const { return m_progressCaptionLabel; }
    engine::Sprite* getHintCard() const { return m_sprHintCard; }
    engine::ui::Scale9Sprite* getProgressFill() const { return m_sprProgressFill; }
    CMenuItemImage* getWhatsAppShareItem() const { return m_whatsAppShareItem; }
    CMenuItemImage* getLanguageButton() const { return m_languageButton; }
    CMenuItemImage* getMenuButton() const { return m_menuButton; }
    CMenuItemImage* getInboxButton() const { return m_inboxButton; }

    // Accepts a profile name and gives it as shown: at most 10 bytes, cut at
    // a character boundary, then "..".
    static std::string shortProfileName(const std::string& name);
    // True for a link to the promoted game's store page.
    static bool isStoreLink(const std::string& link);

    std::string getDescription() const override { return "GamesVembaLayer"; }

    // Opens a game as a touch on its tile does: its colours, its pictures
    // and its home screen. False for a game the table does not hold.
    bool openGameAsFromTile(int game);

private:
    enum class BuildStage { TopAndCards, Grid, Tiles, StartUp, Built };
    // Tiles made in one step of a build spread over frames.
    static constexpr std::size_t kTilesPerStep = 6;
    void buildTopAndCards();
    void addInboxAndGrid();
    // The grid's tiles in their order, and the room they take.
    void planGrid();
    // Makes up to `count` more of the planned tiles.
    void addTiles(std::size_t count);
    // The popup manager, the first popups, the share strip and the counters.
    void startUp();

    void launchGame(GamePlayType tag);
    void launchGame(const GameInfo& game);
    void runLoader(HubLoader loader);
    void postGameEvents(const HubTile& tile);
    void replaceWith(engine::Scene* scene);
    void clickSound() const;
    void openPopUp(int type, int value = 0);
    void addCard(bool hints);
    void resetGiftBox();

    // Fields in the order the screen's description gives them.
    engine::Sprite* m_sprHintCard = nullptr;
    engine::ui::ScrollView* m_gameScrollView = nullptr;
    float m_fGameScrollHeight = 0.f;
    bool m_bIsGameLaunchEnabled = true;
    engine::Menu* m_topMenu = nullptr;
    engine::Menu* m_rewardVideoMenu = nullptr;
    CMenuItemImage* m_coinPlusItem = nullptr;
    PopUpManager* m_popUpManager = nullptr;
    engine::Sprite* m_sprTopBar = nullptr;
    engine::Sprite* m_sprBottomBar = nullptr;
    bool m_bUpdateEventsRegistered = false;
    engine::Sprite* m_sprAdFreeBalloon = nullptr;
    CMenuItemImage* m_hintPlusItem = nullptr;
    std::string m_strFullProfileName;
    CMenuItemImage* m_languageButton = nullptr;
    engine::Label* m_languageLabel = nullptr;
    CMenuItemImage* m_menuButton = nullptr;
    CMenuItemImage* m_inboxButton = nullptr;
    CMenuItemImage* m_whatsAppShareItem = nullptr;
    CMenuItemImage* m_messageShareItem = nullptr;
    CMenuItemImage* m_twitterShareItem = nullptr;
    engine::Sprite* m_sprShareBase = nullptr;
    engine::Menu* m_shareMenu = nullptr;
    bool m_bIsUIEnabled = true;
    // The watch-count bar and gift box.
    int m_iRewardVideoTarget = 0;
    float m_fProgressUnitWidth = 0.f;
    engine::ui::Scale9Sprite* m_sprProgressBarBg = nullptr;
    engine::ui::Scale9Sprite* m_sprProgressFill = nullptr;
    engine::Sprite* m_sprGiftBox = nullptr;
    engine::LayerColor* m_giftBoxOverlay = nullptr;
    engine::SkeletonAnimation* m_giftBoxAnimation = nullptr;
    engine::Label* m_progressCaptionLabel = nullptr;
    engine::Label* m_rewardLabel = nullptr;
    engine::Sprite* m_sprRewardIcon = nullptr;
    engine::Size m_layerSize;
    engine::Label* m_hintCountLabel = nullptr;
    engine::Label* m_coinCountLabel = nullptr;
    engine::Label* m_watchVideoLabel = nullptr;
    bool m_bLudoCounterPending = true;
    std::string m_strLastSharePackage;
    bool m_bIsHeldByFirstLanguage = false;
    bool m_bIsBackBlocked = false;
    bool m_bIsTouchOn = true;

    bool m_bFromSplash = false;
    // The game the player has just left (11 at launch).
    int m_iGameLeft = 11;
    // The hub's own wallet listeners; only the hub removes them.
    engine::EventListenerCustom* m_coinsListener = nullptr;
    engine::EventListenerCustom* m_hintsListener = nullptr;
    bool m_bVideoListenersRegistered = false;

    BuildStage m_buildStage = BuildStage::TopAndCards;
    std::vector<int> m_gridTags;
    std::size_t m_nextTile = 0;
    float m_fTileRowHeight = 0.f;
    float m_fTileY = 0.f;
};

class GamesVemba : public engine::Scene {
public:
    // fromSplash is true only when the splash opens the hub at launch; with
    // inSteps the hub is built by buildStep(), a step a call.
    explicit GamesVemba(bool fromSplash, bool inSteps = false);
    ~GamesVemba() override;
    bool buildStep();
    bool isBuilt() const;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    GamesVembaLayer* getLayer() const { return m_pLayer; }
    std::string getDescription() const override { return "GamesVemba"; }

private:
    GamesVembaLayer* m_pLayer = nullptr;
};
