/*
 * Keeps a one-line text field in step with its labels and runs its keyboard session. The setters
 * store a field and then call refreshLabels, which pushes the state into the two labels. Input
 * from typeText, insertText and deleteBackward goes through applyText, which stores the text,
 * redraws and then tells the delegate, while setText skips the delegate. A session starts in
 * openKeyboard and ends in endEditing or onExit, and a file-wide pointer to the editing box keeps
 * it to one box at a time. Delegate callbacks may change the box or end the session, so state is
 * settled before each call and checked again after it.
 */
#include "engine/ui/EditBox.h"

#include <cstdio>

#include "engine/base/NodeTree.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine {
namespace ui {

namespace {

// Not owned. Set in openKeyboard, and cleared by whichever comes first of endEditing, onExit, the
// destructor and the service reset.
EditBox* g_editingBox = nullptr;

void resetEditing() { g_editingBox = nullptr; }

// Reads one UTF-8 sequence at i. Returns its length in bytes (at least 1:
// a byte that starts no valid sequence is passed over alone) and whether it
// is a well-formed code point.
std::size_t readSequence(const std::string& s, std::size_t i, char32_t& cp, bool& valid) {
    // A length of 0 marks a malformed byte. It is turned into 1 so that the loops stepping by this
    // result always move forward.
    const std::size_t length = utf8SequenceAt(s, i, cp);
    valid = length > 0;
    return valid ? length : 1;
}

// The first `count` characters of the text (whole sequences).
std::string firstCodePoints(const std::string& s, int count) {
    // Stops at the end of the text or after count sequences, so a character is never split: for
    // "éa" and a count of 1, i ends at 2 and both bytes of "é" are kept. A count of 0 or less
    // gives an empty string.
    std::size_t i = 0;
    int n = 0;
    while (i < s.size() && n < count) {
        char32_t cp;
        bool valid;
        i += readSequence(s, i, cp, valid);
        ++n;
    }
    return s.substr(0, i);
}

bool isDigit(char32_t cp) { return cp >= U'0' && cp <= U'9'; }

// The initialiser runs once at program start and registers the provider as a side effect; the bool
// only gives it something to initialise. Returning false for other nodes leaves out untouched.
const bool s_textProvider = [] {
    addNodeTextProvider([](const Node* node, std::string& out) {
        auto* box = dynamic_cast<const EditBox*>(node);
        if (!box) return false;
        out = box->getText().empty() ? box->getPlaceHolder() : box->getText();
        return true;
    });
    return true;
}();

}  // namespace

ENGINE_REGISTER_SERVICE_RESET(EditBoxFocus, resetOrder::kTextInput, resetEditing);

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite*, Scale9Sprite*) {
    EditBox* box = new EditBox();
    // A box whose init fails is deleted here and never reaches autorelease, so the caller gets an
    // initialised box or null.
    if (box->initWithSizeAndBackgroundSprite(size, normalBackground)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

EditBox* EditBox::create(const Size& size, const std::string& normalImage, TextureResType texType) {
    EditBox* box = new EditBox();
    if (box->initWithSizeAndBackgroundSprite(size, normalImage, texType)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

EditBox::~EditBox() {
    // Without this the pointer would outlive the box. The comparison matters because another box
    // may be the one editing.
    if (g_editingBox == this) g_editingBox = nullptr;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground) {
    if (!Widget::init()) return false;
    (void)s_textProvider;
    m_background = normalBackground;
    if (m_background) {
        m_background->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Order -1 puts the background behind the labels, which are added at 1.
        Node::addChild(m_background, -1);
    }
    m_textLabel = Label::createWithSystemFont("", m_fontName, static_cast<float>(m_fontSize));
    m_placeholderLabel = Label::createWithSystemFont("", m_placeholderFontName, static_cast<float>(m_placeholderFontSize));
    if (m_textLabel) {
        m_textLabel->setAnchorPoint(Vec2(0.f, 0.5f));
        Node::addChild(m_textLabel, 1);
    }
    if (m_placeholderLabel) {
        m_placeholderLabel->setAnchorPoint(Vec2(0.f, 0.5f));
        Node::addChild(m_placeholderLabel, 1);
    }
    setContentSize(size);
    setTouchEnabled(true);
    refreshLabels();
    return true;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, const std::string& normalImage,
                                              TextureResType texType) {
    Scale9Sprite* background = texType == TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(normalImage)
                                                                : Scale9Sprite::create(normalImage);
    if (!background) std::fprintf(stderr, "engine: edit box background missing: %s\n", normalImage.c_str());
    return initWithSizeAndBackgroundSprite(size, background);
}

std::string EditBox::getDescription() const { return "EditBox"; }

void EditBox::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (m_background) {
        m_background->setPreferredSize(size);
        // The background is anchored at its middle, so half the size centres it: a 200 by 40 box
        // puts it at (100, 20).
        m_background->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    }
    refreshLabels();
}

void EditBox::refreshLabels() {
    const Size s = getContentSize();
    const float padding = 5.f;
    const bool showPlaceholder = m_text.empty();
    if (m_textLabel) {
        m_textLabel->setSystemFontName(m_fontName);
        m_textLabel->setSystemFontSize(static_cast<float>(m_fontSize));
        m_textLabel->setTextColor(m_fontColor);
        // getDisplayedText returns the placeholder for an empty text, so that case is given an
        // empty string here; otherwise the text label would hold the placeholder too.
        m_textLabel->setString(showPlaceholder ? std::string() : getDisplayedText());
        m_textLabel->setPosition(Vec2(padding, s.height * 0.5f));
        m_textLabel->setVisible(!showPlaceholder);
    }
    if (m_placeholderLabel) {
        m_placeholderLabel->setSystemFontName(m_placeholderFontName);
        m_placeholderLabel->setSystemFontSize(static_cast<float>(m_placeholderFontSize));
        m_placeholderLabel->setTextColor(m_placeholderFontColor);
        m_placeholderLabel->setString(m_placeholder);
        m_placeholderLabel->setPosition(Vec2(padding, s.height * 0.5f));
        m_placeholderLabel->setVisible(showPlaceholder);
    }
    // Both labels already stand at x = padding, which is the left-aligned position, so only the
    // other two alignments move them. For a width of 200 the x is 5, 100 or 195. The left branch
    // still resets the anchor, which an earlier alignment may have changed.
    for (Label* l : {m_textLabel, m_placeholderLabel}) {
        if (!l) continue;
        l->setHorizontalAlignment(m_alignment);
        if (m_alignment == TextHAlignment::CENTER) {
            l->setAnchorPoint(Vec2(0.5f, 0.5f));
            l->setPositionX(s.width * 0.5f);
        } else if (m_alignment == TextHAlignment::RIGHT) {
            l->setAnchorPoint(Vec2(1.f, 0.5f));
            l->setPositionX(s.width - padding);
        } else {
            l->setAnchorPoint(Vec2(0.f, 0.5f));
        }
    }
}

// --- text ----------------------------------------------------------------------------

int EditBox::codePointCount(const std::string& utf8) {
    // Steps exactly as firstCodePoints does, so a count taken here can be used as a cut there.
    int n = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        bool valid;
        i += readSequence(utf8, i, cp, valid);
        ++n;
    }
    return n;
}

void EditBox::setText(const char* text) { setText(std::string(text ? text : "")); }

void EditBox::setText(const std::string& text) {
    // Only the length is enforced. The input mode filters keyboard input, so "abc" set here stays
    // even in NUMERIC.
    m_text = m_maxLength > 0 ? firstCodePoints(text, m_maxLength) : text;
    refreshLabels();
}

std::string EditBox::getDisplayedText() const {
    if (m_text.empty()) return m_placeholder;
    // Counts code points, not bytes: "é" is two bytes but shows one '*'.
    if (m_inputFlag == InputFlag::PASSWORD) return std::string(static_cast<std::size_t>(codePointCount(m_text)), '*');
    return m_text;
}

void EditBox::setPlaceHolder(const char* placeholder) { setPlaceHolder(std::string(placeholder ? placeholder : "")); }

void EditBox::setPlaceHolder(const std::string& placeholder) {
    m_placeholder = placeholder;
    refreshLabels();
}

// --- look -----------------------------------------------------------------------------

void EditBox::setFont(const char* fontName, int fontSize) {
    // A null name keeps the current font while the size is still applied.
    if (fontName) m_fontName = fontName;
    m_fontSize = fontSize;
    refreshLabels();
}
void EditBox::setFontName(const char* fontName) {
    if (fontName) m_fontName = fontName;
    refreshLabels();
}
void EditBox::setFontSize(int fontSize) {
    m_fontSize = fontSize;
    refreshLabels();
}
void EditBox::setFontColor(const Color3B& color) { setFontColor(Color4B(color, 255)); }
void EditBox::setFontColor(const Color4B& color) {
    m_fontColor = color;
    refreshLabels();
}
void EditBox::setPlaceholderFont(const char* fontName, int fontSize) {
    if (fontName) m_placeholderFontName = fontName;
    m_placeholderFontSize = fontSize;
    refreshLabels();
}
void EditBox::setPlaceholderFontName(const char* fontName) {
    if (fontName) m_placeholderFontName = fontName;
    refreshLabels();
}
void EditBox::setPlaceholderFontSize(int fontSize) {
    m_placeholderFontSize = fontSize;
    refreshLabels();
}
void EditBox::setPlaceholderFontColor(const Color3B& color) { setPlaceholderFontColor(Color4B(color, 255)); }
void EditBox::setPlaceholderFontColor(const Color4B& color) {
    m_placeholderFontColor = color;
    refreshLabels();
}
void EditBox::setTextHorizontalAlignment(TextHAlignment alignment) {
    m_alignment = alignment;
    refreshLabels();
}

void EditBox::setInputFlag(InputFlag flag) {
    m_inputFlag = flag;
    refreshLabels();
}

void EditBox::setMaxLength(int maxLength) {
    m_maxLength = maxLength;
    // A lower limit cuts the text already there: "hello" with a limit of 3 becomes "hel", and the
    // delegate is not told. Raising the limit later does not bring the rest back.
    if (m_maxLength > 0 && codePointCount(m_text) > m_maxLength) setText(m_text);
}

// --- keyboard ----------------------------------------------------------------------------

EditBox* EditBox::getEditingBox() { return g_editingBox; }

bool EditBox::acceptsCodePoint(char32_t cp, const std::string& current) const {
    const bool lineBreak = cp == U'\n' || cp == U'\r';
    // Runs before the mode is looked at, so a tab is refused even in ANY. Line breaks pass this
    // test and are left to the mode.
    if ((cp < 0x20 && !lineBreak) || cp == 0x7F) return false;
    switch (m_inputMode) {
        case InputMode::ANY:
            return true;
        case InputMode::SINGLE_LINE:
        case InputMode::EMAIL_ADDRESS:
        case InputMode::URL:
            return !lineBreak;
        case InputMode::NUMERIC:
            return isDigit(cp);
        case InputMode::DECIMAL:
            // current must be the text built so far: after "1.5" a further '.' is refused.
            return isDigit(cp) || (cp == U'.' && current.find('.') == std::string::npos);
        case InputMode::PHONE_NUMBER:
            return isDigit(cp) || cp == U'+' || cp == U'*' || cp == U'#';
    }
    return false;
}

void EditBox::openKeyboard() {
    if (m_editing || !isEnabled()) return;
    // The other box finishes first, so its delegate hears the end before this box's delegate hears
    // the beginning.
    if (g_editingBox && g_editingBox != this) g_editingBox->endEditing(EditBoxEndAction::UNKNOWN);
    m_editing = true;
    g_editingBox = this;
    if (m_delegate) {
        keepAliveForFrame();
        m_delegate->editBoxEditingDidBegin(this);
    }
}

bool EditBox::applyText(const std::string& text, bool notify) {
    // An unchanged text is no change: nothing is redrawn and the delegate is not called.
    if (text == m_text) return false;
    m_text = text;
    refreshLabels();
    if (notify && m_delegate) {
        keepAliveForFrame();
        // The delegate may call setText on this box, which would alter m_text while it still holds
        // the reference it was given.
        const std::string copy = m_text;
        m_delegate->editBoxTextChanged(this, copy);
    }
    return true;
}

int EditBox::typeText(const std::string& utf8) {
    if (!m_editing) openKeyboard();
    // Still not editing when the box is disabled, or when the delegate ended the session from its
    // begin callback.
    if (!m_editing) return 0;
    int accepted = 0;
    std::size_t i = 0;
    keepAliveForFrame();
    // Each accepted character notifies the delegate, which may end editing or change the text.
    // That is why m_editing and m_text are read afresh on every pass. Typing "1a2" in NUMERIC
    // accepts 2 characters and sends two notifications.
    while (i < utf8.size() && m_editing) {
        char32_t cp;
        bool valid;
        const std::size_t len = readSequence(utf8, i, cp, valid);
        const std::string piece = utf8.substr(i, len);
        i += len;
        if (!valid || !acceptsCodePoint(cp, m_text)) continue;
        if (m_maxLength > 0 && codePointCount(m_text) >= m_maxLength) continue;
        applyText(m_text + piece, true);
        ++accepted;
    }
    return accepted;
}

bool EditBox::insertText(const std::string& utf8) {
    if (!m_editing) openKeyboard();
    if (!m_editing) return false;
    // Built in a local copy so that the delegate hears one change. The filter sees this copy, not
    // m_text, so "1.2.3" put into an empty DECIMAL box gives "1.23".
    std::string text = m_text;
    int count = codePointCount(text);
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        bool valid;
        const std::size_t len = readSequence(utf8, i, cp, valid);
        const std::string piece = utf8.substr(i, len);
        i += len;
        if (!valid || !acceptsCodePoint(cp, text)) continue;
        // Once the limit is reached nothing later can fit, so the rest is dropped: "abc" plus
        // "defg" with a limit of 5 gives "abcde".
        if (m_maxLength > 0 && count >= m_maxLength) break;
        text += piece;
        ++count;
    }
    return applyText(text, true);
}

bool EditBox::deleteBackward() {
    if (!m_editing) openKeyboard();
    if (!m_editing || m_text.empty()) return false;
    // At least 1 here, since the text is not empty. Removes one whole code point, so a combining
    // mark goes before its base letter.
    const int n = codePointCount(m_text);
    return applyText(firstCodePoints(m_text, n - 1), true);
}

void EditBox::pressReturn() {
    if (!m_editing) return;
    endEditing(EditBoxEndAction::RETURN);
}

void EditBox::endEditing(EditBoxEndAction action) {
    if (!m_editing) return;
    // Cleared before the delegate is called, so a nested endEditing returns at once and a callback
    // may open a box again.
    m_editing = false;
    if (g_editingBox == this) g_editingBox = nullptr;
    if (!m_delegate) return;
    keepAliveForFrame();
    // A callback may replace or clear the delegate. The remaining notifications are sent only
    // while the same one is still set.
    EditBoxDelegate* d = m_delegate;
    d->editBoxEditingDidEndWithAction(this, action);
    if (m_delegate == d) d->editBoxEditingDidEnd(this);
    if (m_delegate == d) d->editBoxReturn(this);
}

void EditBox::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    if (!enabled) endEditing(EditBoxEndAction::UNKNOWN);
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
    // Read before the base class handles the touch, since that may clear the highlight.
    const bool tapped = m_highlighted;
    keepAliveForFrame();
    Widget::onTouchEnded(touch, event);
    // The base handler may have disabled the box or taken it out of the scene, so both are checked
    // after it returns.
    if (tapped && isEnabled() && isRunning()) openKeyboard();
}

void EditBox::onExit() {
    // Ends the session by hand because endEditing would call the delegate.
    if (m_editing) {
        m_editing = false;
        if (g_editingBox == this) g_editingBox = nullptr;
    }
    Widget::onExit();
}

}  // namespace ui
}  // namespace engine
