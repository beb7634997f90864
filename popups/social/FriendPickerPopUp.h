#pragma once
// What the two friend pickers share (FB_InvitePopUp invites friends to the
// game, FB_RequestPopUp asks them for a hint): the frame and title, the
// "LOADING..." label until the social service delivers the friend list, the
// list of rows of four friend tiles, the search box that narrows the list
// through the service, the selection, the lookups the rows make and the
// close button.
//
// The friend list is read once per fill into checked entries
// (social::parseFriends): a malformed entry is skipped, never read.
// Everything the service hands back comes through the facade on the engine
// thread; a close drops the facade's stored callbacks and sets m_bClosed,
// so a late answer builds nothing.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/EditBox.h"
#include "popups/EconomyPopUp.h"
#include "popups/social/FriendData.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Node;
class Sprite;
namespace ui {
class ListView;
}
}  // namespace engine

class FriendRow;

class FriendPickerPopUp : public EconomyPopUp, public engine::ui::EditBoxDelegate {
public:
    // What sets the two pickers apart.
    struct Look {
        const char* className;
        const char* titleTag;
        float listY;        // the list view's y in the popup
        float loadingRise;  // how far the loading label rises
        int searchLength;   // characters the search box takes
        const char* listName;  // "invitable" or "requestable"
        bool lastRowAlways;    // a last row, without tiles, also when the count is a multiple of 4
    };
    void OnButtonPressed(engine::Ref* sender) override;
    // A clear picture carrying the visible one, `drop` points lower (a
    // button face that sinks when pressed).
    static engine::Sprite* face(const char* file, float drop);

    // The facade's answer with the friend list: the first fill.
    void createAvatars();
    // The list again after a search or a send.
    void ReCreateProfileImages(float unused);
    void CreateEditbox();

    // --- what the rows ask --------------------------------------------------
    // Friend `index` of the list shown, or null.
    const social::Friend* friendAt(int index) const;
    int friendCount() const { return static_cast<int>(m_friends.size()); }
    std::string getNameOfTheProfile(int index) const;
    // Gives a rebuilt tile its ticked look when its friend is selected.
    void setObjectTicked(engine::Sprite* tile, int index);
    // Whether one more friend may be selected (the invite cap).
    virtual bool maySelectAnother() { return true; }
    virtual void friendSelected(int index);
    virtual void friendDeselected(int index);

    // --- the search box -----------------------------------------------------
    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

    const std::vector<std::string>& selectedIds() const { return m_selectedIds; }
    engine::ui::ListView* getListView() const { return m_pListView; }
    std::vector<FriendRow*> rows() const;
    // Rows a fill builds at once; the rest follow that many a frame.
    static constexpr std::size_t kRowsAtOnce = 6;

protected:
    FriendPickerPopUp(const std::function<void()>& closeCallback, const Look& look);
    ~FriendPickerPopUp() override;

    // Asks the facade for this picker's list, whose answer is createAvatars.
    virtual void requestFriends() = 0;
    // Asks for the list; signed out, the list cannot come, and the picker
    // says so and offers to sign in, asking again once signed in.
    void askForFriends();
    // The facade's text of this picker's list.
    virtual std::string listText() const = 0;
    virtual FriendRow* makeRow(int count, int firstIndex, int rowNumber, bool rebuild) = 0;
    // After a fill or a rebuild.
    virtual void afterRows() {}

    // A button of `file` that sinks 5 points when pressed, with a bold
    // label of `text` at its centre.
    CMenuItemImage* makeLabelledButton(const char* file, const std::string& text, float size, float x, float y,
                                       const engine::Vec2& pressOffset, const std::function<void()>& action,
                                       engine::Label** labelOut = nullptr);
    // Every tile of every row, in list order.
    std::vector<engine::Sprite*> tiles() const;
    void setRowsTouch(bool on);
    // Selects the friends of these ids again, ticking their tiles.
    void reselect(const std::vector<std::string>& ids);
    // Closes with "Close" once: drops the facade's callbacks, m_bClosed.
    bool closePicker();
    // A callback for the facade that does nothing once this popup is gone
    // (its screen may be replaced while the service has not answered).
    std::function<void()> guarded(const std::function<void()>& call) const;

    engine::Menu* m_pMenu = nullptr;
    engine::MenuItem* m_pCloseButton = nullptr;
    engine::Label* m_pLoadingLabel = nullptr;
    std::vector<std::string> m_selectedIds;

private:
    void buildList(bool rebuild);
    void buildRows(std::size_t count);
    void showSignInOffer();
    void dropSignInOffer();
    void signedIn();

    Look m_look;
    std::vector<social::Friend> m_friends;
    // The tile counts of the rows still to build, in list order.
    std::deque<int> m_rowsToBuild;
    bool m_bRowsRebuild = false;
    bool m_bRowsTouchOn = true;
    engine::Node* m_pSearchHolder = nullptr;
    engine::ui::EditBox* m_pSearchBox = nullptr;
    engine::ui::ListView* m_pListView = nullptr;
    engine::Label* m_pSignInMessage = nullptr;
    engine::MenuItem* m_pSignInButton = nullptr;
    bool m_bEditing = false;
    int m_iRunningIndex = 0;
    int m_iRowCounter = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
