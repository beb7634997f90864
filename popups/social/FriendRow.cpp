/*
 * Lays out one row of friend tiles, fills in their pictures and turns taps into selections. A
 * subclass constructor calls build, which asks the owner for each friend and takes the picture
 * from the cache or starts a download. Touches pass from onPressBegan to onPressEnded, and one
 * that counts as a tap reaches settexture, which changes the tile and tells the owner. A tile's
 * tag is its friend's index plus the row's tag offset, and this links tiles, touches and downloads
 * to the owner's list.
 */
#include "popups/social/FriendRow.h"

#include <cstdlib>

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "platform/InterfaceManager.h"
#include "popups/social/FriendData.h"
#include "popups/social/FriendPickerPopUp.h"
#include "popups/social/FriendPictures.h"

using namespace engine;

namespace {

// Falls back to an empty sprite when the file cannot be loaded, so build can use the result
// without a null check.
Sprite* spriteOr(const char* file) {
    Sprite* s = Sprite::create(file);
    return s != nullptr ? s : Sprite::create();
}

}  // namespace

FriendRow::FriendRow(FriendPickerPopUp* owner, int rowNumber, int tagOffset)
    : m_pOwner(owner), m_iTagOffset(tagOffset) {
    init();
    // The widget's own touch handling stays off; the tiles' listener below
    // does the picking.
    ui::Widget::setTouchEnabled(false);
    setTag(rowNumber);
    setName("FriendRow");
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event*) {
        onPressBegan(t);
        // The touch is claimed only if it landed on a tile; without the claim, its later moves and
        // its end are not delivered to this listener.
        return m_presses.count(t->getID()) > 0;
    };
    listener->onTouchMoved = [this](Touch* t, Event*) { onPressMoved(t); };
    listener->onTouchEnded = [this](Touch* t, Event*) { onPressEnded(t); };
    listener->onTouchCancelled = [this](Touch* t, Event*) { m_presses.erase(t->getID()); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Called from the subclass constructors and not from FriendRow's own, because it calls the virtual
// pictureKey, which would not yet reach the subclass there.
void FriendRow::build(int count, int firstIndex, bool rebuild) {
    m_pAvatarStrip = spriteOr("EdgeParticle.png");
    m_pAvatarStrip->setName("AvatarStrip");
    m_pAvatarStrip->setOpacity(0);
    // The strip itself is invisible; without this its zero opacity would pass on to the tiles.
    m_pAvatarStrip->setCascadeOpacityEnabled(false);
    m_pAvatarStrip->setAnchorPoint(Vec2(0.f, 0.5f));
    const Size strip = m_pAvatarStrip->getContentSize();
    setContentSize(Size(strip.width, strip.height + 25.f));
    m_pAvatarStrip->setPosition(Vec2(0.f, (strip.height + 25.f) / 2.f));
    addChild(m_pAvatarStrip);

    float x = 100.f;
    for (int i = firstIndex; i < firstIndex + count; ++i) {
        Sprite* tile = spriteOr("FB_ProfileBg.png");
        tile->setName("FriendTile");
        // For the row starting at index 4, the tags are 4 to 7 with an offset of 0 and 5 to 8 with
        // an offset of 1.
        tile->setTag(i + m_iTagOffset);
        tile->setScale(0.75f);
        tile->setPosition(Vec2(x, strip.height / 2.f));
        m_pAvatarStrip->addChild(tile);
        const Size t = tile->getContentSize();
        const social::Friend* f = m_pOwner->friendAt(i);
        // The name shows from the start: a friend whose picture never comes
        // is still someone the player can recognise.
        Label* name = Label::createWithSystemFont(
            f != nullptr ? social::shortenedName(f->name, nameBytes()) : std::string(), "Fonts/Oswald.ttf", 25.f);
        name->setName("FriendName");
        name->enableBold();
        name->setPosition(Vec2(0.5f * t.width, -0.1f * t.height));
        tile->addChild(name, 3, kNameTag);
        Sprite* picture = spriteOr("OptTile_3.png");
        picture->setName("FriendPicture");
        // The stand-in takes the place a friend's picture will fill,
        // whatever the size it is drawn at.
        FriendPictures::fitToSide(picture, kPictureSide);
        picture->setPosition(Vec2(0.5f * t.width, 0.5f * t.height));
        tile->addChild(picture, 1, kPictureTag);
        Sprite* mark = spriteOr("FB_UnSelected.png");
        mark->setPosition(Vec2(0.5f * t.width, 0.5f * t.height));
        tile->addChild(mark, 2, kMarkTag);

        const std::string key = pictureKey(i);
        if (!key.empty()) {
            const std::string kept = FriendPictures::cachedPath(key);
            if (!kept.empty()) {
                FriendPictures::show(picture, kept, kPictureSide);
            } else if (f != nullptr) {
                const std::string index = std::to_string(i);
                // Passing the row as `keepAlive` keeps the captured pointer valid until the
                // answer. The owner is not kept alive, so the parent check in the callback must
                // come before anything that uses m_pOwner.
                FriendPictures::fetch(f->pictureUrl, key, this, [this, index](const std::string& path) {
                    // A row its picker has thrown away (a rebuild, a close)
                    // shows nothing; the file is kept for the next one.
                    if (getParent() != nullptr && acceptsPicture()) CreateProfileImages(path, index);
                });
            }
        }
        if (rebuild) m_pOwner->setObjectTicked(tile, i);
        // The step uses the unscaled width while the tile is drawn at 0.75: a tile 180 wide would
        // be drawn 135 wide and the next one placed 165 further on, leaving a gap of 30.
        x += t.width - 15.f;
    }
}

Sprite* FriendRow::tileWithTag(int tag) const {
    if (m_pAvatarStrip == nullptr) return nullptr;
    for (Node* child : m_pAvatarStrip->getChildren()) {
        if (child->getTag() == tag) return dynamic_cast<Sprite*>(child);
    }
    return nullptr;
}

int FriendRow::indexOfTile(const Sprite* tile) const { return tile->getTag() - m_iTagOffset; }

int FriendRow::tileCount() const {
    return m_pAvatarStrip != nullptr ? static_cast<int>(m_pAvatarStrip->getChildrenCount()) : 0;
}

void FriendRow::tick(Sprite* tile) {
    if (tile == nullptr || isTicked(tile)) return;
    // The opacity is also the record of the ticked state: isTicked reads anything below 255 as
    // ticked. Fading a tile for another purpose would make the next tap deselect it.
    tile->setOpacity(200);
    Sprite* mark = spriteOr("FB_Selected.png");
    mark->setName("FriendTick");
    const Size t = tile->getContentSize();
    mark->setPosition(Vec2(t.width / 2.f, t.height / 2.f));
    tile->addChild(mark, 2, kTickTag);
}

void FriendRow::untick(Sprite* tile) {
    if (tile == nullptr) return;
    tile->removeChildByTag(kTickTag, true);
    tile->setOpacity(255);
}

bool FriendRow::isTicked(Sprite* tile) { return tile != nullptr && tile->getOpacity() < 255; }

void FriendRow::settexture(int tileTag) {
    Sprite* tile = tileWithTag(tileTag);
    if (tile == nullptr) return;
    const int index = tileTag - m_iTagOffset;
    // Deselecting needs no permission; maySelectAnother is asked just before a new selection, so a
    // full selection can still be reduced. In both cases the tile has its new look before the
    // owner is told.
    if (isTicked(tile)) {
        untick(tile);
        m_pOwner->friendDeselected(index);
        return;
    }
    if (!m_pOwner->maySelectAnother()) return;
    tick(tile);
    m_pOwner->friendSelected(index);
}

// Takes the friend's index as text, not the tile's tag, and adds the offset itself. An index
// outside this row finds no tile and changes nothing.
void FriendRow::CreateProfileImages(const std::string& path, const std::string& index) {
    const int i = std::atoi(index.c_str());
    Sprite* tile = tileWithTag(i + m_iTagOffset);
    if (tile == nullptr) return;
    if (const social::Friend* f = m_pOwner->friendAt(i)) {
        if (auto* name = dynamic_cast<Label*>(tile->getChildByTag(kNameTag))) {
            name->setString(social::shortenedName(f->name, nameBytes()));
        }
    }
    FriendPictures::show(dynamic_cast<Sprite*>(tile->getChildByTag(kPictureTag)), path, kPictureSide);
}

Sprite* FriendRow::tileAt(const Vec2& worldPoint) const {
    // A tile scrolled out of the list's clipped area still has a position, so without the clipping
    // test it could be tapped where it cannot be seen.
    if (m_pAvatarStrip == nullptr || !isAncestorsVisible() || !isClippingParentContainsPoint(worldPoint)) {
        return nullptr;
    }
    for (Node* child : m_pAvatarStrip->getChildren()) {
        auto* tile = dynamic_cast<Sprite*>(child);
        if (tile == nullptr) continue;
        // Converting into the tile's own space undoes its 0.75 scale, which is why the unscaled
        // content size is the right bound.
        const Vec2 p = tile->convertToNodeSpace(worldPoint);
        const Size s = tile->getContentSize();
        if (p.x >= 0.f && p.y >= 0.f && p.x <= s.width && p.y <= s.height) return tile;
    }
    return nullptr;
}

void FriendRow::onPressBegan(Touch* touch) {
    if (Sprite* tile = tileAt(touch->getLocation())) {
        // Kept per touch id, so several fingers can press tiles of one row without mixing up their
        // starting points.
        m_presses[touch->getID()] = Press{tile->getTag(), touch->getLocation()};
    }
}

void FriendRow::onPressMoved(Touch* touch) {
    auto it = m_presses.find(touch->getID());
    // Once a finger has strayed past kTapSlop the press is forgotten for good; coming back to the
    // tile does not make a scroll into a tap.
    if (it != m_presses.end() && it->second.start.distance(touch->getLocation()) > kTapSlop) m_presses.erase(it);
}

void FriendRow::onPressEnded(Touch* touch) {
    auto it = m_presses.find(touch->getID());
    if (it == m_presses.end()) return;
    // Copied out because erasing the entry destroys it, and the values are still needed below.
    const Press press = it->second;
    m_presses.erase(it);
    // The touch switch is read at release, so turning it off while a finger is down also stops
    // that tap.
    if (!m_bTouchOn || press.start.distance(touch->getLocation()) > kTapSlop) return;
    Sprite* tile = tileAt(touch->getLocation());
    // The finger must lift over the tile it went down on, even when a short slide stays within
    // kTapSlop.
    if (tile == nullptr || tile->getTag() != press.tileTag) return;
    settexture(press.tileTag);
}

// ---- the two kinds ---------------------------------------------------------------------

InvitePopUpObject::InvitePopUpObject(const Vec2& position, int count, int firstIndex, int rowNumber,
                                     FriendPickerPopUp* owner)
    : InvitePopUpObject(position, count, firstIndex, rowNumber, owner, false) {}

// Tags start one above the friend index here, and the position is ignored: the owner's list places
// the row. The constructor without `rebuild` passes false, so no ticks are restored.
InvitePopUpObject::InvitePopUpObject(const Vec2&, int count, int firstIndex, int rowNumber, FriendPickerPopUp* owner,
                                     bool rebuild)
    : FriendRow(owner, rowNumber, 1) {
    setName("InvitePopUpObject");
    build(count, firstIndex, rebuild);
}

std::string InvitePopUpObject::pictureKey(int index) const {
    const social::Friend* f = m_pOwner->friendAt(index);
    // The address is the key, so friends with the same picture address share one kept file, and a
    // changed address leads to a new download.
    return f != nullptr && !f->pictureUrl.empty() ? f->pictureUrl : std::string();
}

RequestPopUpObject::RequestPopUpObject(const Vec2& position, int count, int firstIndex, int rowNumber,
                                       FriendPickerPopUp* owner)
    : RequestPopUpObject(position, count, firstIndex, rowNumber, owner, false) {}

RequestPopUpObject::RequestPopUpObject(const Vec2&, int count, int firstIndex, int rowNumber,
                                       FriendPickerPopUp* owner, bool rebuild)
    : FriendRow(owner, rowNumber, 0) {
    setName("RequestPopUpObject");
    build(count, firstIndex, rebuild);
}

std::string RequestPopUpObject::pictureKey(int index) const {
    const social::Friend* f = m_pOwner->friendAt(index);
    // Keyed by friend, so a kept picture goes on being used when the address changes, until trim
    // removes the file.
    return f != nullptr ? f->id : std::string();  // parseFriends keeps plain ids only
}

bool RequestPopUpObject::acceptsPicture() const {
    return !m_bClosed && InterfaceManagerInstance::getInstance()->getInterfaceManager()->isNetworkAvailable();
}
