#pragma once
// The map of the progression: every level a node on a winding path, level
// 1 at the bottom and the last at the top (odd levels left of the path,
// even ones right), over the picture of the region in view. A banner names
// that region, a bar at the bottom left shows the player's way through the
// current region, and the locate-me button brings the player's level back
// into view. Tapping a completed or the current level asks the scene to
// play it; a locked one only plays a sound. While the player scrolls, the
// background cross-fades to the region in view; the pictures of the regions
// beside the one in view are decoded ahead on the picture workers, so a
// cross-fade starts from a decoded picture.
//
// Level nodes are made only as their cells come into view (CustomListView),
// so a map of hundreds of levels builds a handful of nodes at first.

#include <functional>
#include <string>
#include <vector>

#include "games/wordhunt/progression/ProgressionMapNodes.h"
#include "popups/CommonHudLayer.h"

namespace engine {
class Label;
class Sprite;
class Texture2D;
namespace ui {
class Scale9Sprite;
}
}  // namespace engine

class CustomListView;
struct ProgressionRegionInfo;

class ProgressionMapLayer : public CommonHudLayer {
public:
    static ProgressionMapLayer* create(std::function<void(int)> onLevelTap, std::function<void()> onBack);
    ~ProgressionMapLayer() override;

    // Re-reads the saved position and refreshes counts, nodes, scroll and
    // the progress bar; the scene calls it each time the map comes back.
    void setCurrentProgress();
    // The region of the saved position, which the map opens on.
    static int savedRegion();
    // Releases textures held for pictures read ahead; one that no sprite
    // shows leaves the texture cache too.
    static void letGoOf(const std::vector<engine::Texture2D*>& textures);
    // Shows the region's picture on `sprite` instead of the one it shows,
    // which is not shown there again soon: its copies go once no frame
    // draws it, and the picture too when nothing else holds it.
    static void replaceRegionPicture(engine::Sprite* sprite, int region);
    void setEnableUIButtons(bool enable) override;
    void scrollToPlayerPosition();
    void onLocateMeButtonPressed();

    LevelStatus getLevelStatusForIndex(int levelIndex) const;
    bool isRequiredDashedLine(int levelNumber) const;
    void updateRegion(bool up);
    void switchingLevel(int referenceLevel, bool up);
    void playBackgroundUpdateAnimation(int region);
    void setRegionName(engine::Label* label, int region);

    // The scroll callback of the list, with its offset from the bottom end.
    void listViewScrolled(float offset);

    CustomListView* getListView() const { return m_pListView; }
    LocateMeButton* getLocateMeButton() const { return m_pLocateMe; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::Sprite* getIncomingBackground() const { return m_pIncomingBackground; }
    engine::Label* getRegionNameLabel() const { return m_pRegionName; }
    engine::ui::Scale9Sprite* getProgressFill() const { return m_pProgressFill; }
    engine::Label* getProgressText() const { return m_pProgressText; }
    engine::Label* getProgressRegionLabel() const { return m_pProgressRegion; }
    engine::Node* getProgressBar() const;
    // The node of a level (null while its cell has not come into view).
    MapUnitNode* getLevelNode(int levelNumber) const;
    int getCurrentRegion() const { return m_iCurrentRegion; }
    int getShownRegion() const { return m_iShownRegion; }
    int getCurrentLevelIndex() const { return m_iCurrentLevelIndex; }
    bool isBackgroundBusy() const { return m_bBackgroundBusy; }
    float getLastScrollOffset() const { return m_fLastScrollOffset; }
    std::string getDescription() const override { return "ProgressionMapLayer"; }

private:
    ProgressionMapLayer(std::function<void(int)> onLevelTap, std::function<void()> onBack);
    bool init() override;
    void readPosition();
    void addScrollView();
    void addProgressBar();
    void setProgressBar();
    engine::Node* listViewElemGenerator(int index);
    void listViewElemUpdater(engine::Node* node, int index);
    int regionCount() const;
    void onEnter() override;
    // Holds the textures of the regions next to `region` (their pixels
    // decoding on the workers), letting go of those held before. Before the
    // map's first frame it only notes the region: the workers decode what
    // that frame draws first.
    void readAheadAround(int region);

    int m_iLevelCount = 0;
    int m_iCurrentLevelIndex = 0;
    int m_iCurrentRegion = 1;
    int m_iShownRegion = 1;
    float m_fLastScrollOffset = -1.f;
    bool m_bBackgroundBusy = false;
    float m_fNodeScale = 0.75f;
    std::function<void(int)> m_OnLevelTap;
    std::vector<engine::Texture2D*> m_aheadPictures;  // retained
    int m_iAheadRegion = 0;
    bool m_bReadingAhead = false;
    CustomListView* m_pListView = nullptr;
    LocateMeButton* m_pLocateMe = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    engine::Sprite* m_pIncomingBackground = nullptr;
    engine::Label* m_pRegionName = nullptr;
    engine::Label* m_pIncomingRegionName = nullptr;
    engine::ui::Scale9Sprite* m_pProgressShadow = nullptr;
    engine::ui::Scale9Sprite* m_pProgressBar = nullptr;
    engine::ui::Scale9Sprite* m_pProgressFill = nullptr;
    engine::Label* m_pProgressText = nullptr;
    engine::Label* m_pProgressRegion = nullptr;
};
