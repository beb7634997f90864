/*
 * Keeps the words of a board and decides when one counts as found. Each word joins a panel on the
 * game layer to its units and to the grid cells they occupy. The manager builds the words,
 * receives their cells through setAnswerIndex, and removeUnplacedWords then drops those that got
 * none; hints, the tutorial and the opponent's finds read these cells. A list from createWord
 * brings in further words through m_iNextHiddenWord, while one from createWordChlng moves along
 * m_iCurrentWord.
 */
#include "games/wordsearch/WS_AnswerObject.h"

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "games/wordsearch/WS_Common.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_OptionObjectmanager.h"

using namespace engine;

namespace {
const Color3B kFoundBlue(26, 140, 225);

// The units "AB", "C" and "A", "B", "C" both give "ABC", so the text alone does not tell how a
// word is split.
std::string joined(const std::vector<std::string>& units) {
    std::string text;
    for (const std::string& u : units) text += u;
    return text;
}
}  // namespace

// ---------------------------------------------------------------------------
// One word

WS_AnswerObject::WS_AnswerObject(WS_GameLayer* layer, const std::string& text, const Vec2& position, int /*number*/,
                                 const std::vector<std::string>& units)
    : m_pGameLayer(layer), m_strAnswer(text), m_vUnits(units) {
    wordsearch::breadcrumb("WS_AnswerObject", "Constructor");
    m_pAnswerSprite = Sprite::create("AnsTile.png");
    // An empty sprite replaces a picture that fails to load, so the methods below can use the
    // panel without a null check.
    if (m_pAnswerSprite == nullptr) m_pAnswerSprite = Sprite::create();
    m_pAnswerSprite->setName("WordPanel");
    m_pAnswerSprite->setPosition(position);
    m_pAnswerSprite->setScaleY(me_fScaleY);
    if (m_pGameLayer != nullptr) m_pGameLayer->addChild(m_pAnswerSprite, 2);

    m_pAnswerLabel = Label::createWithSystemFont(text, "Fonts/Oswald-bold.ttf", 32, Size(0, 150),
                                                 TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pAnswerLabel->setName("Word");
    m_pAnswerLabel->setColor(Color3B::BLACK);
    const Size panel = m_pAnswerSprite->getContentSize();
    m_pAnswerLabel->setPosition(Vec2(panel.width / 2.f, panel.height / 2.f));
    m_pAnswerSprite->addChild(m_pAnswerLabel, 1);

    const bool tutorial = m_pGameLayer != nullptr && m_pGameLayer->IsTutorial();
    // The later tests win: a Bangla word of seven units on a tutorial board is set to 40 here and
    // ends at 30.
    if (tutorial) m_pAnswerLabel->setSystemFontSize(40);
    if (me_eGameMode == 2 && me_Language == "KANNADA") m_pAnswerLabel->setSystemFontSize(30);
    if (units.size() > 6 && me_Language == "BANGLA") m_pAnswerLabel->setSystemFontSize(30);
    if (me_eGameMode >= 1 && me_eGameMode <= 3) m_pAnswerLabel->setColor(Color3B::BLACK);
}

WS_AnswerObject::~WS_AnswerObject() {
    wordsearch::breadcrumb("WS_AnswerObject", "Destructor");
    // The panel belongs to the layer, so it has to be taken off here, and the label goes with it.
    // Cleanup also stops their actions, whose callbacks hold a raw pointer to this word.
    if (m_pAnswerSprite != nullptr) m_pAnswerSprite->removeFromParentAndCleanup(true);
    m_pAnswerSprite = nullptr;
    m_pAnswerLabel = nullptr;
}

void WS_AnswerObject::setIndexOftheAnswer(const std::vector<WS_Cell>& cells) {
    // Appends to what is there; setAnswerIndex avoids doubling the list by passing over words that
    // already have cells.
    m_vCells.insert(m_vCells.end(), cells.begin(), cells.end());
}

WS_Cell WS_AnswerObject::getHintIndxat(int i) const {
    if (i < 0 || i >= static_cast<int>(m_vCells.size())) return {-1, -1};
    return m_vCells[static_cast<size_t>(i)];
}

void WS_AnswerObject::setAnswered(bool answered) {
    m_bAnswered = answered;
    m_pAnswerLabel->setColor(kFoundBlue);
    animateLetter(0.f);
}

// Unlike setAnswered, this leaves the colour of the text as it is.
void WS_AnswerObject::setAnsweredForChlng(bool answered) {
    m_bAnswered = answered;
    animateLetter(0.f);
}

void WS_AnswerObject::animateLetter(float /*unused*/) {
    wordsearch::playSound("Sound/SOUND_LC.mp3");
    // Both steps multiply y by me_fScaleY, so the panel ends at the stretch it was built with. The
    // pulse takes 0.6 seconds and is over before showRemainingWords runs, a second after the find.
    auto* pulse = Sequence::create(ScaleTo::create(0.3f, 2.f, 2.f * me_fScaleY), ScaleTo::create(0.3f, 1.f, me_fScaleY));
    m_pAnswerSprite->runAction(
        Sequence::create(EaseIn::create(pulse, 0.3f), CallFunc::create([this] { makeObjInvisible(); })));
}

void WS_AnswerObject::makeObjInvisible() {
    const bool tutorial = m_pGameLayer != nullptr && m_pGameLayer->IsTutorial();
    // Only the text is hidden; the panel stays on the layer.
    if (tutorial || me_eGameMode == 2 || me_eGameMode == 3) m_pAnswerLabel->setVisible(false);
}

void WS_AnswerObject::setOpacityOfWord(float opacity) {
    // The label fades out first whatever the target, then jumps to it after 0.3 seconds: 0 leaves
    // it gone, 255 brings it back in full. The target waits in a member, so a second call during
    // the fade replaces it for both callbacks.
    m_fOpacity = opacity;
    m_pAnswerLabel->runAction(Sequence::create(FadeOut::create(0.3f), CallFunc::create([this] { setOpacityOfWordTo(); })));
}

void WS_AnswerObject::setOpacityOfWordTo() { m_pAnswerLabel->setOpacity(static_cast<uint8_t>(m_fOpacity)); }

// ---------------------------------------------------------------------------
// The list

WS_AnswerObjectManager::WS_AnswerObjectManager(WS_GameLayer* layer) : m_pGameLayer(layer) {
    wordsearch::breadcrumb("WS_AnswerObjectManager", "Constructor");
}

WS_AnswerObjectManager::~WS_AnswerObjectManager() {
    wordsearch::breadcrumb("WS_AnswerObjectManager", "Destructor");
    // Gives back the reference each word has had since new, which this list owns.
    for (WS_AnswerObject* word : m_vAnswers) word->release();
    m_vAnswers.clear();
}

float WS_AnswerObjectManager::getRespectiveHeight(float y) { return wordsearch::respectiveHeight(y); }

std::vector<std::string> WS_AnswerObjectManager::split(const std::string& text, char separator) {
    return wordsearch::split(text, separator);
}

void WS_AnswerObjectManager::createWord(const std::vector<std::string>& words) {
    m_bOneAtATime = false;
    for (size_t i = 0; i < words.size(); ++i) {
        // An entry "C,A,T" becomes three units and is shown as "CAT".
        const std::vector<std::string> units = split(words[i], ',');
        m_vAnswers.push_back(new WS_AnswerObject(m_pGameLayer, joined(units), Vec2::ZERO, static_cast<int>(i) + 1, units));
    }
    layOutQuest();
}

// Two rows of three at x 120, 380, 640; the seventh and later words wait
// beyond the right edge until a found word makes room.
void WS_AnswerObjectManager::layOutQuest() {
    // Up to three words form a single row at 830; more make rows at 855 and 805. Only the third
    // word resets x, so from the fourth on it keeps growing: the sixth stands at 640, the seventh
    // at 900, the eighth at 1160.
    float y = getRespectiveHeight(m_vAnswers.size() <= 3 ? 830.f : 855.f);
    float x = 120.f;
    for (size_t i = 0; i < m_vAnswers.size(); ++i) {
        m_vAnswers[i]->getansSprite()->setPosition(Vec2(x, y));
        if (i == 2) {
            y = getRespectiveHeight(805.f);
            x = 120.f;
        } else {
            x += 260.f;
        }
    }
}

void WS_AnswerObjectManager::createWordChlng(const std::vector<std::string>& words) {
    m_bOneAtATime = true;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::vector<std::string> units = split(words[i], ',');
        auto* word = new WS_AnswerObject(m_pGameLayer, joined(units), Vec2(384.f, getRespectiveHeight(825.f)),
                                         static_cast<int>(i) + 1, units);
        // All these words share one spot, so each stays at scale zero until its turn comes.
        word->getansSprite()->setScale(0.f);
        m_vAnswers.push_back(word);
    }
}

WS_AnswerObject* WS_AnswerObjectManager::getCurrentWord() const {
    // The index runs one past the last word when the list is done, and callers take the null as
    // the end.
    if (m_iCurrentWord < 0 || m_iCurrentWord >= static_cast<int>(m_vAnswers.size())) return nullptr;
    return m_vAnswers[static_cast<size_t>(m_iCurrentWord)];
}

int WS_AnswerObjectManager::getFoundCount() const {
    int found = 0;
    // Counted from the flags each time, so there is no separate total to keep in step.
    for (const WS_AnswerObject* word : m_vAnswers) found += word->getIsanswered() ? 1 : 0;
    return found;
}

void WS_AnswerObjectManager::callUpCurrentWord(float delay) {
    wordsearch::playSound("Sound/cursor_move-2.mp3");
    WS_AnswerObject* word = getCurrentWord();
    if (word == nullptr) return;
    Sprite* panel = word->getansSprite();
    // Scale zero keeps the panel out of sight through the delay.
    panel->setScale(0.f);
    panel->runAction(Sequence::create(DelayTime::create(delay),
                                      EaseIn::create(ScaleTo::create(0.5f, 1.f, me_fScaleY), 0.5f)));
}

// The first word waits a full second, later ones half. Neither call moves m_iCurrentWord:
// isAnswerCorrectForChlng or changeIndexForHint must have done so before.
void WS_AnswerObjectManager::showFirstWord(int /*unused*/) { callUpCurrentWord(1.f); }

void WS_AnswerObjectManager::showwordByWord(int /*unused*/) { callUpCurrentWord(0.5f); }

void WS_AnswerObjectManager::showwordByWordForMultiplayer() {
    wordsearch::playSound("Sound/cursor_move-2.mp3");
    WS_AnswerObject* shown = getCurrentWord();
    if (shown == nullptr) return;
    // The outgoing word pulses while the next waits 0.3 seconds to grow. The next needs no reset,
    // being still at the zero scale from createWordChlng. The outgoing word is not marked as
    // answered here.
    shown->animateLetter(0.f);
    ++m_iCurrentWord;
    if (WS_AnswerObject* next = getCurrentWord()) {
        next->getansSprite()->runAction(Sequence::create(
            DelayTime::create(0.3f), EaseIn::create(ScaleTo::create(0.5f, 1.f, me_fScaleY), 0.5f)));
    }
}

bool WS_AnswerObjectManager::matches(const WS_AnswerObject* word, const std::vector<std::string>& selection) {
    const std::vector<std::string> units = word->getstringArray();
    // Only the leading units are compared: for C, A, T the selection C, A, T, S matches, while C,
    // A is too short. A word without units matches nothing.
    if (units.empty() || selection.size() < units.size()) return false;
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i] != selection[i]) return false;
    return true;
}

bool WS_AnswerObjectManager::CheckWeatherAnswerRight(const std::vector<std::string>& selection) {
    for (size_t i = 0; i < m_vAnswers.size(); ++i) {
        WS_AnswerObject* word = m_vAnswers[i];
        // Skipping answered words lets the second copy of a repeated word be found by a second
        // selection. Of eight words, indexes 6 and 7 are passed over at first; once
        // m_iNextHiddenWord is 7, index 6 can be found.
        if (word->getIsanswered() || !matches(word, selection)) continue;
        // A word still waiting off screen is not on the list the player
        // sees: it cannot be found until it has moved in.
        if (static_cast<int>(i) >= 6 && static_cast<int>(i) >= m_iNextHiddenWord) continue;
        if (WS_OptionObjectmanager* grid = m_pGameLayer ? m_pGameLayer->getOptionsManagerObject() : nullptr) {
            grid->setAnsString(word->getAnsString());
            grid->setAnsStringSize(word->getUnitCount());
        }
        word->setAnswered(true);
        Sprite* panel = word->getansSprite();
        // The place is copied now and handed to the callback, which puts the next hidden word
        // there.
        const Vec2 at = panel->getPosition();
        panel->runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this, at, word] {
                                              showRemainingWords(at, word);
                                          })));
        return true;
    }
    return false;
}

bool WS_AnswerObjectManager::isAnswerCorrectForChlng(const std::vector<std::string>& selection) {
    WS_AnswerObject* word = getCurrentWord();
    if (word == nullptr || word->getIsanswered() || !matches(word, selection)) return false;
    // Moves on before the word is marked, so getCurrentWord already gives the next one, but its
    // panel stays at scale zero until showwordByWord is called.
    ++m_iCurrentWord;
    if (WS_OptionObjectmanager* grid = m_pGameLayer ? m_pGameLayer->getOptionsManagerObject() : nullptr) {
        grid->setAnsString(word->getAnsString());
        grid->setAnsStringSize(word->getUnitCount());
    }
    word->setAnsweredForChlng(true);
    return true;
}

void WS_AnswerObjectManager::showHint() { showHintIn(nextHintWord()); }

// Gives -1 once every word is found, which showHintIn turns away, so showHint then does nothing.
int WS_AnswerObjectManager::nextHintWord() const {
    for (std::size_t i = 0; i < m_vAnswers.size(); ++i) {
        if (!m_vAnswers[i]->getIsanswered()) return static_cast<int>(i);
    }
    return -1;
}

void WS_AnswerObjectManager::showHintIn(int index) {
    if (index < 0 || index >= static_cast<int>(m_vAnswers.size())) return;
    WS_AnswerObject* word = m_vAnswers[static_cast<std::size_t>(index)];
    if (word->getIsanswered() || !word->hasCells()) return;
    WS_OptionObjectmanager* grid = m_pGameLayer ? m_pGameLayer->getOptionsManagerObject() : nullptr;
    if (grid == nullptr) return;
    // The hint count is also the index of the next cell. A word of three units shows cells 0, 1
    // and 2 on three calls; the third brings the count to 3, and the word is then marked as found.
    const WS_Cell cell = word->getHintIndex();
    // A word with fewer cells than units yields {-1, -1} here; nothing is shown, but the count
    // still moves on.
    if (cell[0] >= 0) grid->setHint(cell[0], cell[1]);
    word->sethintCount();
    if (word->getHintCount() < word->getUnitCount()) return;
    grid->setAnsString(word->getAnsString());
    const WS_Cell first = word->getHintIndxat(0);
    const WS_Cell last = word->getHintIndxat(word->getUnitCount() - 1);
    // Marked before the grid is called, so getFoundCount already includes this word by then.
    word->setAnswered(true);
    grid->RightAnswerFromHint(first, last);
    Sprite* panel = word->getansSprite();
    const Vec2 at = panel->getPosition();
    panel->runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this, at, word] {
                                          showRemainingWords(at, word);
                                      })));
}

void WS_AnswerObjectManager::showRemainingWords(const Vec2& position, WS_AnswerObject* found) {
    // With eight words the first find brings in index 6 and the second index 7. From the third on
    // nothing is left to bring in, and the found word keeps its place and its text.
    if (m_bOneAtATime || m_vAnswers.size() < 7 || m_iNextHiddenWord >= static_cast<int>(m_vAnswers.size())) return;
    WS_AnswerObject* next = m_vAnswers[static_cast<size_t>(m_iNextHiddenWord)];
    ++m_iNextHiddenWord;
    if (found != nullptr) found->setOpacityOfWord(0.f);
    next->getansSprite()->setPosition(position);
    next->setOpacityOfWord(255.f);
}

void WS_AnswerObjectManager::showAnswerFromOpponent(const std::string& /*unused*/) {
    // Works on the word being asked now, so it has to run before showwordByWordForMultiplayer
    // moves the index. It passes the first and last cell of each copy to the grid, but neither
    // marks a word nor moves on.
    WS_AnswerObject* current = getCurrentWord();
    WS_OptionObjectmanager* grid = m_pGameLayer ? m_pGameLayer->getOptionsManagerObject() : nullptr;
    if (current == nullptr || grid == nullptr) return;
    const std::string text = current->getAnsString();
    for (WS_AnswerObject* word : m_vAnswers) {
        if (word->getAnsString() != text || !word->hasCells()) continue;
        grid->setAnsString(text);
        grid->RightAnswerFromOppo(word->getHintIndxat(0), word->getHintIndxat(word->getUnitCount() - 1));
    }
}

void WS_AnswerObjectManager::setAnswerIndex(const std::string& word, const std::vector<std::string>& units,
                                            const std::vector<WS_Cell>& cells) {
    // Each copy of a word that stands twice on a board gets its own cells,
    // and a word split into other units ("AB,C" beside "A,B,C" reads the
    // same) takes only the cells laid with its own units.
    for (WS_AnswerObject* answer : m_vAnswers) {
        if (answer->getAnsString() == word && !answer->hasCells() && answer->getstringArray() == units) {
            answer->setIndexOftheAnswer(cells);
            return;
        }
    }
}

// Has to follow the setAnswerIndex calls, since a word still without cells counts as not placed.
// It belongs before play: m_iCurrentWord and m_iNextHiddenWord are not adjusted, and the new
// layout puts each panel back at its starting place.
void WS_AnswerObjectManager::removeUnplacedWords() {
    bool removed = false;
    for (auto it = m_vAnswers.begin(); it != m_vAnswers.end();) {
        if ((*it)->hasCells()) {
            ++it;
            continue;
        }
        (*it)->release();
        it = m_vAnswers.erase(it);
        removed = true;
    }
    // Words shown one at a time share one spot, so they have no rows to close up.
    if (removed && !m_bOneAtATime) layOutQuest();
}

void WS_AnswerObjectManager::getStrtPositionofCurrentWord(int n) {
    if (n < 0 || n >= static_cast<int>(m_vAnswers.size())) return;
    WS_OptionObjectmanager* grid = m_pGameLayer ? m_pGameLayer->getOptionsManagerObject() : nullptr;
    WS_AnswerObject* word = m_vAnswers[static_cast<size_t>(n)];
    if (grid == nullptr || !word->hasCells()) return;
    // Despite the names, these calls hand data to the grid: first the two end cells, then the
    // whole list.
    grid->getstrtAndEndForTut(word->getHintIndxat(0), word->getHintIndxat(word->getUnitCount() - 1));
    grid->getAllPositionsOfTheCurrentWordForTut(word->getCells());
}
