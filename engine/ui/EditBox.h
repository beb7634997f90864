#pragma once
// A native text input box. On a phone a tap opens the system keyboard;
// here the keyboard is the pair openKeyboard / the typing calls below, which
// take the same path a keyboard's input would, so tests type into a box
// exactly as a player would.
//
// Editing: a tap that ends on the box (or openKeyboard) starts editing and
// tells the delegate (editBoxEditingDidBegin). Only one box edits at a time:
// opening another ends the first. Each accepted change of the text tells
// the delegate editBoxTextChanged(box, text). Editing ends with the return
// key (pressReturn) or endEditing; the delegate then hears, in this order,
// editBoxEditingDidEndWithAction(box, action), editBoxEditingDidEnd(box) and
// editBoxReturn(box) (the return notification also comes when the keyboard
// is closed some other way, as on the device). A box that leaves the scene
// while editing stops editing without notifying anyone (its delegate may be
// going away with it).
//
// What the keyboard can enter:
//   - the maximum length counts characters as Unicode code points, not
//     bytes (a 17-character limit takes 17 Devanagari code points); a code
//     point beyond it is refused; a limit of 0 or less means none;
//   - ANY takes every character, line breaks too; SINGLE_LINE,
//     EMAIL_ADDRESS and URL refuse line breaks; NUMERIC takes the digits
//     0-9; DECIMAL the digits and one '.'; PHONE_NUMBER the digits and
//     '+', '*', '#';
//   - control characters and malformed UTF-8 are never entered.
// A refused character changes nothing and tells nobody. The input flag is a
// keyboard hint (capitalisation, privacy) recorded as set; only PASSWORD
// changes what the box shows (one '*' per character). setText sets the
// text directly (cut to the maximum length), without notifying the delegate.

#include <string>

#include "engine/2d/Label.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class EditBox;
class Scale9Sprite;

class EditBoxDelegate {
public:
    enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };

    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) {}
    virtual void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction) {}
};

class EditBox : public Widget {
public:
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    using EditBoxEndAction = EditBoxDelegate::EditBoxEndAction;

    // A missing background picture leaves the box without a background; the
    // box itself is still made.
    static EditBox* create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground = nullptr,
                           Scale9Sprite* disabledBackground = nullptr);
    static EditBox* create(const Size& size, const std::string& normalImage,
                           TextureResType texType = TextureResType::LOCAL);
    ~EditBox() override;

    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground);
    bool initWithSizeAndBackgroundSprite(const Size& size, const std::string& normalImage,
                                         TextureResType texType = TextureResType::LOCAL);

    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }

    // --- text ------------------------------------------------------------------
    void setText(const char* text);
    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    // What the box shows: the text (masked for PASSWORD), or the placeholder
    // while the text is empty.
    std::string getDisplayedText() const;
    void setPlaceHolder(const char* placeholder);
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return m_placeholder; }

    // --- look --------------------------------------------------------------------
    void setFont(const char* fontName, int fontSize);
    void setFontName(const char* fontName);
    void setFontSize(int fontSize);
    void setFontColor(const Color3B& color);
    void setFontColor(const Color4B& color);
    const std::string& getFontName() const { return m_fontName; }
    int getFontSize() const { return m_fontSize; }
    const Color4B& getFontColor() const { return m_fontColor; }
    void setPlaceholderFont(const char* fontName, int fontSize);
    void setPlaceholderFontName(const char* fontName);
    void setPlaceholderFontSize(int fontSize);
    void setPlaceholderFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color4B& color);
    const std::string& getPlaceholderFontName() const { return m_placeholderFontName; }
    int getPlaceholderFontSize() const { return m_placeholderFontSize; }
    const Color4B& getPlaceholderFontColor() const { return m_placeholderFontColor; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return m_alignment; }
    Scale9Sprite* getBackground() const { return m_background; }

    // --- keyboard settings -------------------------------------------------------
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    InputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return m_inputFlag; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }
    void setMaxLength(int maxLength);
    int getMaxLength() const { return m_maxLength; }

    // --- the keyboard ----------------------------------------------------------
    // Starts editing (nothing while disabled or already editing).
    void openKeyboard();
    bool isEditing() const { return m_editing; }
    // The box being edited, or null.
    static EditBox* getEditingBox();
    // Types the characters one by one, as key presses (opening the keyboard
    // first when needed); returns how many were accepted.
    int typeText(const std::string& utf8);
    // Enters the text as one change (as a paste or a suggestion would),
    // keeping what fits; true when the text changed.
    bool insertText(const std::string& utf8);
    // Deletes the last character; true when there was one.
    bool deleteBackward();
    // The return key: ends editing with the RETURN action.
    void pressReturn();
    // Closes the keyboard.
    void endEditing(EditBoxEndAction action = EditBoxEndAction::UNKNOWN);

    // Code points of a UTF-8 text (a malformed byte counts as one).
    static int codePointCount(const std::string& utf8);

    void setEnabled(bool enabled) override;
    void setContentSize(const Size& size) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onExit() override;
    std::string getDescription() const override;

protected:
    EditBox() = default;
    // Whether the keyboard may enter the code point after `current`.
    bool acceptsCodePoint(char32_t cp, const std::string& current) const;
    bool applyText(const std::string& text, bool notify);
    void refreshLabels();

    EditBoxDelegate* m_delegate = nullptr;
    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName = "Arial";
    int m_fontSize = 20;
    Color4B m_fontColor = Color4B::WHITE;
    std::string m_placeholderFontName = "Arial";
    int m_placeholderFontSize = 20;
    Color4B m_placeholderFontColor = Color4B::GRAY;
    TextHAlignment m_alignment = TextHAlignment::LEFT;
    InputMode m_inputMode = InputMode::SINGLE_LINE;
    InputFlag m_inputFlag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType m_returnType = KeyboardReturnType::DEFAULT;
    int m_maxLength = -1;
    bool m_editing = false;
    Scale9Sprite* m_background = nullptr;  // a child
    Label* m_textLabel = nullptr;          // a child
    Label* m_placeholderLabel = nullptr;   // a child
};

}  // namespace ui
}  // namespace engine
