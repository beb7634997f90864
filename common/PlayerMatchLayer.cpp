/*
 * Runs the roulette of opponent pictures shown during a search and reports whether an opponent was
 * found. The outer layer builds the masked view and holds the two outcome callbacks; the inner
 * AvatarsLayer settles the outcome when it is built, rolls a ring of pictures upwards frame by
 * frame and reports when its frame limit is reached. With an opponent found, the ring then stops
 * on a picture near the circle, whose number is stored with a random name; otherwise it rolls on.
 * A callback may destroy both layers, so nothing may touch their members after it unless a
 * reference is held.
 */
#include "common/PlayerMatchLayer.h"

#include <cstdint>
#include <cstdio>

#include <rapidjson/document.h>

#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "common/OpponentSchedule.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/json/JsonAsset.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ClippingNode.h"

using namespace engine;

namespace {

// A picture, or an empty sprite when the file is missing: the roulette
// still runs (and reports) without its art.
Sprite* picture(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    return sprite != nullptr ? sprite : Sprite::create();
}

// Unsigned, so the remainders taken of it are never negative.
std::uint32_t nextRandom() { return static_cast<std::uint32_t>(Random::engine()()); }

// Runs a callback through a copy: it may destroy the object holding it.
void runCallback(const std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> run = callback;
    run();
}

}  // namespace

// --- PlayerMatchLayer ---------------------------------------------------------------------

PlayerMatchLayer::PlayerMatchLayer(const std::function<void()>& matchDone,
                                   const std::function<void()>& notAvailable)
    : m_MatchDoneCallback(matchDone), m_NotAvailableCallback(notAvailable) {
    Node::init();
    const Vec2 stop(kStopX, kStopY);

    // Building the inner layer already asks the availability schedule, so each PlayerMatchLayer
    // uses up one search. The reference from new is kept until the destructor releases it.
    m_pAvatarsLayer = new AvatarsLayer(this);

    const Size window = Director::getInstance()->getWinSize();
    m_pMaskSprite = picture("mask_2.png");
    m_pMaskSprite->setPosition(window.width / 2.f, window.height / 2.f);

    Node* stencil = Node::create();
    stencil->addChild(m_pMaskSprite);
    m_pClippingNode = ClippingNode::create(stencil);
    // Inverted, the clip shows the avatars where the mask is not drawn.
    m_pClippingNode->setInverted(true);
    m_pClippingNode->setAlphaThreshold(0.f);
    m_pClippingNode->addChild(m_pAvatarsLayer, 1);
    addChild(m_pClippingNode);

    m_pCircleBorder = picture("Circle_bordr.png");
    m_pCircleBorder->setPosition(stop);
    // Starts fully transparent, but its position counts: update reads it as the point where the
    // ring stops.
    m_pCircleBorder->setOpacity(0);
    addChild(m_pCircleBorder);

    m_pSolidCircle = picture("Solid_circle.png");
    m_pSolidCircle->setPosition(stop);
    m_pSolidCircle->setColor(Color3B::BLACK);
    m_pSolidCircle->setVisible(false);
    addChild(m_pSolidCircle);

    m_pNotFoundLabel = Label::createWithSystemFont(
        LanguageTranslator::getInstance()->getTranslatorStringWithTag("OpponentNotFound"), "Fonts/Oswald.ttf",
        40.f, Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pNotFoundLabel->setColor(Color3B::WHITE);
    m_pNotFoundLabel->setVisible(false);
    m_pNotFoundLabel->setPosition(384.f, kStopY);
    addChild(m_pNotFoundLabel, 2);
}

PlayerMatchLayer::~PlayerMatchLayer() {
    if (m_pAvatarsLayer != nullptr) {
        // Detached first: the retain in update can keep the inner layer alive past this object,
        // and its owner pointer must not be left dangling.
        m_pAvatarsLayer->detachOwner();
        m_pAvatarsLayer->removeFromParentAndCleanup(true);
        m_pAvatarsLayer->release();
        m_pAvatarsLayer = nullptr;
    }
    if (m_pClippingNode != nullptr) {
        m_pClippingNode->removeFromParentAndCleanup(true);
        m_pClippingNode = nullptr;
    }
    removeAllChildrenWithCleanup(true);
}

void PlayerMatchLayer::playerMatchHasDone() { runCallback(m_MatchDoneCallback); }

void PlayerMatchLayer::playerNotAvailable() {
    // The message is shown before the callback, which may destroy this object.
    m_pNotFoundLabel->setVisible(true);
    m_pSolidCircle->setVisible(true);
    m_pSolidCircle->setOpacity(150);
    runCallback(m_NotAvailableCallback);
}

float PlayerMatchLayer::getRespectiveHeight(float y) const { return 1024.f - me_fScaleY * (1024.f - y); }

std::string PlayerMatchLayer::getDescription() const { return "PlayerMatchLayer"; }

// --- AvatarsLayer --------------------------------------------------------------------------

AvatarsLayer::AvatarsLayer(PlayerMatchLayer* owner) : m_pPlayerMatchLayer(owner) {
    Node::init();
    createAvatars();
    m_iFrameCount = 0;
    m_bCanStop = false;
    m_bStopped = false;
    m_bMatchReported = false;
    // The word hunt's schedule, whichever game is matching; it lives in the
    // store, so this reads what the word hunt's multiplayer service reads.
    m_bOpponentNotAvailable = OpponentSchedule(eGame_WordHunt).getWeatherOpponetNotAvailable();
    // Counted in frames, not seconds: 400 to 699 without an opponent, 200 to 599 with one.
    m_iFrameLimit = m_bOpponentNotAvailable ? 400 + static_cast<int>(nextRandom() % 300u)
                                            : 200 + static_cast<int>(nextRandom() % 400u);
    scheduleUpdate();
}

AvatarsLayer::~AvatarsLayer() {
    // Pairs with the retain in createAvatars.
    for (Sprite* avatar : m_pAvatars) avatar->release();
    m_pAvatars.clear();
}

void AvatarsLayer::createAvatars() {
    // The first picture starts at kTop itself, so the first update already sends it to the bottom;
    // each later one sits lower by the height of the one before.
    Vec2 point(384.f, kTop);
    for (int k = 1; k <= kAvatarCount; ++k) {
        char file[32];
        // Files count from 1 and the vector from 0: index 4 holds Avatar5.png.
        std::snprintf(file, sizeof(file), "Avatar%d.png", k);
        Sprite* avatar = picture(file);
        avatar->setPosition(point);
        point.y -= avatar->getContentSize().height;
        addChild(avatar);
        m_pAvatars.push_back(avatar);
        avatar->retain();
    }
}

void AvatarsLayer::PlayerMatched() {
    // Set before the callback, so a later frame does not report the outcome again.
    m_bMatchReported = true;
    if (m_pPlayerMatchLayer == nullptr) return;
    if (m_bOpponentNotAvailable) {
        m_pPlayerMatchLayer->playerNotAvailable();
    } else {
        m_pPlayerMatchLayer->playerMatchHasDone();
    }
}

// Moves the ring one step per call and ignores the elapsed time, so speed and waiting time follow
// the frame rate. The outcome is reported before the ring stops, so a matchDone callback that
// reads "OpponentName" does not yet find this match's name.
void AvatarsLayer::update(float /*dt*/) {
    if (m_bStopped) return;
    ++m_iFrameCount;
    if (m_iFrameCount >= m_iFrameLimit) {
        if (!m_bMatchReported) {
            // The outcome callback may close the popup that holds this
            // layer; stay alive until this step is over.
            retain();
            PlayerMatched();
            // Read before release, which may delete this layer; after that only the local copy can
            // be looked at.
            const bool orphaned = m_pPlayerMatchLayer == nullptr;
            release();
            if (orphaned) return;
        }
        // Stays false without an opponent, so the ring does not settle on a picture.
        m_bCanStop = !m_bOpponentNotAvailable;
    }
    if (m_pAvatars.empty() || m_pPlayerMatchLayer == nullptr) return;

    const Vec2 stop = m_pPlayerMatchLayer->getCircleBorder()->getPosition();
    const std::size_t count = m_pAvatars.size();
    for (std::size_t i = 0; i < count; ++i) {
        Sprite* avatar = m_pAvatars[i];
        const Vec2 position = avatar->getPosition();
        if (position.y >= kTop) {
            // Back to the bottom of the ring, under its predecessor (moved
            // already this frame, or the last one, not yet moved).
            const Sprite* predecessor = i == 0 ? m_pAvatars[count - 1] : m_pAvatars[i - 1];
            avatar->setPosition(position.x, predecessor->getPositionY() - kSpacing);
        } else if (m_bCanStop && stop.distance(position) <= kStopDistance) {
            // Set before the bounce, or the next update would move the pictures against their
            // actions. The first picture within reach, in index order, wins, and the return leaves
            // the later ones without this frame's step.
            m_bStopped = true;
            stopOpponentByBouncing(static_cast<int>(i));
            return;
        } else {
            avatar->setPosition(position.x, position.y + kStep);
        }
    }
}

void AvatarsLayer::stopOpponentByBouncing(int index) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopAllEffects();
    if (me_bSound) {
        audio->playEffect("Sound/starcollect.mp3", false, 1.0f, 0.0f, 1.0f);
    }
    setAvatarNumberAndName(index);
    for (Sprite* avatar : m_pAvatars) {
        const Vec2 position = avatar->getPosition();
        // Both targets are absolute, 10 points up and then the start, so each picture ends where
        // it stopped.
        avatar->runAction(Sequence::create(MoveTo::create(0.5f, position + Vec2(0.f, 10.f)),
                                           EaseIn::create(MoveTo::create(0.5f, position), 0.2f), nullptr));
    }
}

void AvatarsLayer::setAvatarNumberAndName(int index) {
    UserDefault* store = UserDefault::getInstance();
    // Adding 1 turns the index back into the number of the picture's file. Both sets of keys get
    // the same values and share one flush.
    store->setIntegerForKey("OpponentAvatarNumber", index + 1);
    store->setIntegerForKey("QZ_OpponentAvatarNumber", index + 1);
    const std::string name = getNameOfTheOpponent();
    store->setStringForKey("OpponentName", name);
    store->setStringForKey("QZ_OpponentName", name);
    store->flush();
}

std::string AvatarsLayer::nameFileFor(const std::string& language) {
    struct Entry {
        const char* language;
        const char* file;
    };
    static const Entry kFiles[] = {
        {"BANGLA", "LanguageData/BanglaName.json"},      {"ENGLISH", "LanguageData/EnglishName.json"},
        {"GUJARATI", "LanguageData/GujarathiName.json"}, {"HINDI", "LanguageData/HindhiName.json"},
        {"KANNADA", "LanguageData/KannadaName.json"},    {"MALAYALAM", "LanguageData/MalyalamName.json"},
        {"MARATHI", "LanguageData/MarathiName.json"},    {"ODIA", "LanguageData/OdiaName.json"},
        {"TAMIL", "LanguageData/TamilName.json"},        {"TELUGU", "LanguageData/TeluguName.json"},
        // Their players read the screens in Gurmukhi and in Bengali: the
        // English names would stand out in Latin letters among them.
        {"PUNJABI", "LanguageData/PunjabiName.json"},    {"BANGLADESH", "LanguageData/BangladeshName.json"},
    };
    for (const Entry& e : kFiles) {
        if (language == e.language) return e.file;
    }
    // A language without an entry, or an empty one, gets the English names.
    return "LanguageData/EnglishName.json";
}

std::string AvatarsLayer::getNameOfTheOpponent() {
    const auto nameOf = [](const rapidjson::Value& entry) -> const rapidjson::Value* {
        if (!entry.IsObject()) return nullptr;
        const auto name = entry.FindMember("NAME");
        return name != entry.MemberEnd() && name->value.IsString() && name->value.GetStringLength() > 0 ? &name->value
                                                                                                       : nullptr;
    };
    rapidjson::Document document;
    const bool found = engine::json::readAsset(document, nameFileFor(me_Language), "AvatarsLayer",
                                               [&nameOf](const rapidjson::Document& d) {
                                                   if (!d.IsArray()) return false;
                                                   // One named entry is enough to accept the file; it
                                                   // also keeps the size above 0 and guarantees that
                                                   // the search loop below ends.
                                                   for (const auto& entry : d.GetArray()) {
                                                       if (nameOf(entry) != nullptr) return true;
                                                   }
                                                   return false;
                                               });
    if (!found) return std::string();
    // The pick runs over the first 100 names; a shorter file is picked over
    // what it holds rather than past its end. An entry without a name gives
    // way to the next one that has one.
    const rapidjson::SizeType size = document.Size();
    // 40 entries give picks from 0 to 39, and 250 give 0 to 99. The step past unnamed entries
    // wraps at the full size, so from 99 it can reach entry 100.
    const std::uint32_t range = size < 100 ? size : 100u;
    rapidjson::SizeType at = static_cast<rapidjson::SizeType>(nextRandom() % range);
    while (nameOf(document[at]) == nullptr) at = (at + 1) % size;
    const rapidjson::Value& name = *nameOf(document[at]);
    return std::string(name.GetString(), name.GetStringLength());
}

std::string AvatarsLayer::getDescription() const { return "AvatarsLayer"; }
