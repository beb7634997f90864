#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/ui/Scale9Sprite.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ui::EditBox;
using ui::EditBoxDelegate;

class RecordingDelegate : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("changed " + text); }
    void editBoxReturn(EditBox* box) override { log.push_back("return " + box->getText()); }
    void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction action) override {
        log.push_back(action == EditBoxEndAction::RETURN ? "end-action return" : "end-action other");
    }
    std::vector<std::string> log;
};

class EditBoxTest : public test::EngineTest {
protected:
    // The profile popup's name box: 300 x 50 on a stretchable picture.
    EditBox* nameBox(Node* parent) {
        const std::string bg = writablePath() + "ProfileEditBox.png";
        EXPECT_TRUE(writeSolidPng(bg, 60, 30, 255, 255, 255));
        EditBox* box = EditBox::create(Size(300, 50), ui::Scale9Sprite::create(bg));
        EXPECT_NE(box, nullptr);
        box->setPosition(464, 720);
        box->setFont("Oswald", 26);
        box->setFontColor(Color3B::BLACK);
        box->setPlaceHolder("Enter Your Name");
        box->setPlaceholderFontColor(Color3B::GRAY);
        box->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_WORD);
        box->setInputMode(EditBox::InputMode::SINGLE_LINE);
        box->setMaxLength(17);
        box->setReturnType(EditBox::KeyboardReturnType::DONE);
        box->setDelegate(&delegate);
        parent->addChild(box);
        return box;
    }
    RecordingDelegate delegate;
};

// Devanagari letters are three bytes each: the limit counts characters.
TEST_F(EditBoxTest, MaxLengthCountsCodePointsAndRefusesTheEighteenthDevanagariCharacter) {
    Scene* scene = runScene();
    EditBox* box = nameBox(scene);
    const std::string letters = "अआइईउऊऋएऐओऔकखगघङचछ";  // 18 letters, 54 bytes
    ASSERT_EQ(EditBox::codePointCount(letters), 18);
    EXPECT_EQ(box->typeText(letters), 17);
    EXPECT_EQ(EditBox::codePointCount(box->getText()), 17);
    EXPECT_EQ(box->getText(), letters.substr(0, 17 * 3));
    int changes = 0;
    for (const auto& l : delegate.log)
        if (l.rfind("changed ", 0) == 0) ++changes;
    EXPECT_EQ(changes, 17);
    EXPECT_EQ(delegate.log.back(), "changed " + letters.substr(0, 51));

    // Full: one more keystroke changes nothing and tells nobody.
    const std::size_t before = delegate.log.size();
    EXPECT_EQ(box->typeText("a"), 0);
    EXPECT_EQ(delegate.log.size(), before);
    // Room again after a delete.
    EXPECT_TRUE(box->deleteBackward());
    EXPECT_EQ(box->typeText("छ"), 1);
    EXPECT_EQ(EditBox::codePointCount(box->getText()), 17);
}

TEST_F(EditBoxTest, TapOpensTheKeyboardAndReturnEndsInOrder) {
    Scene* scene = runScene();
    EditBox* box = nameBox(scene);
    EXPECT_FALSE(box->isEditing());
    tap(Vec2(464, 720));
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(EditBox::getEditingBox(), box);
    tap(Vec2(464, 720));  // already open: no second begin
    box->typeText("Ram");
    box->pressReturn();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"begin", "changed R", "changed Ra", "changed Ram",
                                                      "end-action return", "end", "return Ram"}));
    // A tap beside the box does not open it.
    delegate.log.clear();
    tap(Vec2(100, 100));
    EXPECT_TRUE(delegate.log.empty());
    // Return with the keyboard closed does nothing.
    box->pressReturn();
    EXPECT_TRUE(delegate.log.empty());
}

TEST_F(EditBoxTest, PhoneNumberModeTakesDigitsPlusStarAndHash) {
    Scene* scene = runScene();
    EditBox* box = nameBox(scene);
    box->setInputMode(EditBox::InputMode::PHONE_NUMBER);
    box->setMaxLength(10);
    EXPECT_EQ(box->typeText("+91 98-76*#x5"), 10);
    EXPECT_EQ(box->getText(), "+919876*#5");

    struct Case {
        EditBox::InputMode mode;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {EditBox::InputMode::NUMERIC, "a1.2-3", "123"},
        {EditBox::InputMode::DECIMAL, "1.2.3", "1.23"},
        {EditBox::InputMode::SINGLE_LINE, "ab\ncd\r", "abcd"},
        {EditBox::InputMode::ANY, "ab\ncd", "ab\ncd"},
        {EditBox::InputMode::EMAIL_ADDRESS, "a@b.c\n", "a@b.c"},
        {EditBox::InputMode::ANY, "a\x01\x7f" "b", "ab"},
    };
    box->setMaxLength(0);  // no limit
    for (const Case& c : cases) {
        box->setText("");
        box->setInputMode(c.mode);
        box->typeText(c.typed);
        EXPECT_EQ(box->getText(), c.kept) << c.typed;
    }
}

TEST_F(EditBoxTest, PlaceholderPasswordAndSetText) {
    Scene* scene = runScene();
    EditBox* box = nameBox(scene);
    EXPECT_EQ(box->getDisplayedText(), "Enter Your Name");
    EXPECT_EQ(test::textOf(box), "Enter Your Name");
    EXPECT_EQ(box->getPlaceholderFontColor(), Color4B(Color3B::GRAY, 255));
    EXPECT_EQ(box->getFontName(), "Oswald");
    EXPECT_EQ(box->getFontSize(), 26);
    // setText cuts to the limit and tells no delegate.
    box->setText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(box->getText(), "abcdefghijklmnopq");
    EXPECT_TRUE(delegate.log.empty());
    EXPECT_EQ(test::textOf(box), "abcdefghijklmnopq");
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setText("pin");
    EXPECT_EQ(box->getDisplayedText(), "***");
    box->setText(nullptr);
    EXPECT_EQ(box->getText(), "");
    // A lower limit later cuts the text already there.
    box->setText("नमस्ते");  // 6 code points
    box->setMaxLength(3);
    EXPECT_EQ(box->getText(), "नमस");
    // The placeholder may be emptied while editing, as the profile popup does.
    box->openKeyboard();
    box->setPlaceHolder("");
    EXPECT_EQ(box->getPlaceHolder(), "");
}

TEST_F(EditBoxTest, PasteKeepsWhatFitsAndMalformedInputIsRefused) {
    Scene* scene = runScene();
    EditBox* box = nameBox(scene);
    box->setMaxLength(5);
    EXPECT_TRUE(box->insertText("abcdefgh"));
    EXPECT_EQ(box->getText(), "abcde");
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"begin", "changed abcde"}));
    box->setText("");
    EXPECT_EQ(box->typeText(std::string("a\xff\xc3(b\xe0\xa4", 7)), 3);  // the bad bytes are dropped
    EXPECT_EQ(box->getText(), "a(b");
}

TEST_F(EditBoxTest, OneBoxEditsAtATimeAndLeavingTheSceneIsQuiet) {
    Scene* scene = runScene();
    EditBox* first = nameBox(scene);
    RecordingDelegate other;
    EditBox* second = EditBox::create(Size(200, 40), writablePath() + "missing-background.png");
    ASSERT_NE(second, nullptr);  // a missing picture does not lose the box
    EXPECT_EQ(second->getBackground(), nullptr);
    second->setDelegate(&other);
    scene->addChild(second);

    first->openKeyboard();
    second->openKeyboard();
    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(second->isEditing());
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"begin", "end-action other", "end", "return "}));

    // Removed while editing: editing stops without a word to the delegate.
    other.log.clear();
    second->removeFromParent();
    EXPECT_EQ(EditBox::getEditingBox(), nullptr);
    EXPECT_TRUE(other.log.empty());

    // A disabled box does not open.
    first->setEnabled(false);
    first->openKeyboard();
    EXPECT_FALSE(first->isEditing());
    EXPECT_EQ(first->typeText("x"), 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The profile popup edits the box from inside its notifications: it empties
// the placeholder when editing begins and makes the returned name the
// placeholder; both take effect in the box at once.
class PlaceholderEditingDelegate : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox* box) override { box->setPlaceHolder(""); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { typed = text; }
    void editBoxReturn(EditBox* box) override {
        typed = box->getText();
        box->setPlaceHolder(typed);
    }
    std::string typed;
};

TEST_F(EditBoxTest, DelegateMayChangeThePlaceholderFromItsNotifications) {
    Scene* scene = runScene();
    EditBox* box = nameBox(scene);
    PlaceholderEditingDelegate d;
    box->setDelegate(&d);
    EXPECT_EQ(box->getDisplayedText(), "Enter Your Name");
    tap(Vec2(464, 720));
    ASSERT_TRUE(box->isEditing());
    EXPECT_EQ(box->getPlaceHolder(), "");
    EXPECT_EQ(box->getDisplayedText(), "");
    EXPECT_EQ(box->typeText("Ravi Kumar"), 10);
    EXPECT_EQ(d.typed, "Ravi Kumar");
    box->pressReturn();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getPlaceHolder(), "Ravi Kumar");
    EXPECT_EQ(box->getText(), "Ravi Kumar");
    // Emptied on the next edit, the box shows no stale placeholder while typing.
    box->openKeyboard();
    EXPECT_EQ(box->getPlaceHolder(), "");
    while (box->deleteBackward()) {
    }
    EXPECT_EQ(d.typed, "");
    EXPECT_EQ(box->getDisplayedText(), "");
}

}  // namespace
}  // namespace engine
