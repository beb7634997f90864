#pragma once
// A row of up to four friend tiles in a friend picker (the invite picker's
// InvitePopUpObject and the ask picker's RequestPopUpObject are its two
// kinds). A tile shows the friend's name and picture (a placeholder until
// the picture is at hand, fetched once and kept by FriendPictures), and a
// tap on it selects or deselects the friend through the picker.
//
// A tap is a touch that begins and ends on the same tile without moving
// more than kTapSlop points: a finger that drags the list does not select.
// Each touch keeps its own press, forgotten when it ends or is cancelled.
// While the picker sends (touch switched off) taps change nothing.

#include <map>
#include <string>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class FriendPickerPopUp;

class FriendRow : public engine::ui::Widget {
public:
    static constexpr float kTapSlop = 15.f;
    // Tile children by tag.
    static constexpr int kNameTag = 1;
    static constexpr int kMarkTag = 3;
    static constexpr int kPictureTag = 10;
    static constexpr int kTickTag = 100;
    // The placeholder's side on screen; pictures are fitted to it.
    static constexpr float kPictureSide = 128.f;

    // Stores the touch switch only: the tiles' own listener reads it.
    void setTouchEnabled(bool enabled) override { m_bTouchOn = enabled; }
    bool isTouchOn() const { return m_bTouchOn; }

    engine::Sprite* getAvatarStrip() const { return m_pAvatarStrip; }
    // The tile of that tag, or null.
    engine::Sprite* tileWithTag(int tag) const;
    int tileCount() const;
    // The friend index of one of this row's tiles.
    int indexOfTile(const engine::Sprite* tile) const;
    // Toggles the tile of that tag.
    void settexture(int tileTag);
    // Puts the picture file and the name on friend `index`'s tile.
    void CreateProfileImages(const std::string& path, const std::string& index);

    // The selected and unselected looks.
    static void tick(engine::Sprite* tile);
    static void untick(engine::Sprite* tile);
    static bool isTicked(engine::Sprite* tile);

protected:
    // `tagOffset`: a tile's tag is its friend index plus this.
    FriendRow(FriendPickerPopUp* owner, int rowNumber, int tagOffset);
    // The tiles of friends firstIndex.. firstIndex + count - 1; a rebuild
    // gives the selected ones their tick back.
    void build(int count, int firstIndex, bool rebuild);

    // What names the friend's kept picture.
    virtual std::string pictureKey(int index) const = 0;
    // Bytes of a long name that are kept.
    virtual std::size_t nameBytes() const = 0;
    // Whether a finished download may still be shown.
    virtual bool acceptsPicture() const { return true; }

    FriendPickerPopUp* m_pOwner;  // not owned; the picker outlives its rows on screen

private:
    engine::Sprite* tileAt(const engine::Vec2& worldPoint) const;
    void onPressBegan(engine::Touch* touch);
    void onPressMoved(engine::Touch* touch);
    void onPressEnded(engine::Touch* touch);

    struct Press {
        int tileTag = 0;
        engine::Vec2 start;
    };
    engine::Sprite* m_pAvatarStrip = nullptr;
    std::map<int, Press> m_presses;  // by touch id
    bool m_bTouchOn = true;
    int m_iTagOffset;
};

// The invite picker's row: tiles tagged friend index + 1, long names cut
// to 12 bytes, pictures kept by their address.
class InvitePopUpObject : public FriendRow {
public:
    InvitePopUpObject(const engine::Vec2& position, int count, int firstIndex, int rowNumber, FriendPickerPopUp* owner);
    InvitePopUpObject(const engine::Vec2& position, int count, int firstIndex, int rowNumber, FriendPickerPopUp* owner,
                      bool rebuild);

protected:
    std::string pictureKey(int index) const override;
    std::size_t nameBytes() const override { return 12; }
};

// The ask picker's row: tiles tagged by friend index, long names cut to 13
// bytes, pictures kept by friend id; a picture that arrives while the picker
// closes or the device is offline is not shown.
class RequestPopUpObject : public FriendRow {
public:
    RequestPopUpObject(const engine::Vec2& position, int count, int firstIndex, int rowNumber, FriendPickerPopUp* owner);
    RequestPopUpObject(const engine::Vec2& position, int count, int firstIndex, int rowNumber, FriendPickerPopUp* owner,
                       bool rebuild);
    // Kept for the picker's own touch handling; it changes nothing.
    void setMenuEnable(bool) {}

protected:
    std::string pictureKey(int index) const override;
    std::size_t nameBytes() const override { return 13; }
    bool acceptsPicture() const override;
};
