#pragma once

#include "engine/scene/SliceImage.h"

class TextInputBox;
class TextNode;

/// Began and ended come strictly in pairs.
class TextInputBoxListener {
public:
    virtual void onEditingBegan(TextInputBox&) {}
    /// After each change by the player. Setting the text reports nothing, so it is safe in here.
    virtual void onTextChanged(TextInputBox&) {}
    virtual void onEditingEnded(TextInputBox&) {}

protected:
    ~TextInputBoxListener() = default;
};

/// One line of text that the player edits at its end. A tap starts the editing; the return key, a touch elsewhere
/// or leaving the scene ends it.
class TextInputBox : public GraphNode {
public:
    /// What becomes of typed text: all in capitals, a capital at the start of each word, or only its digits.
    enum class Mode { Capitals, Words, Digits };

    static Ref<TextInputBox> create(Size size, const Ref<SliceImage>& background, const std::string& fontFile) {
        return createNode<TextInputBox>(size, background, fontFile);
    }
    /// False without a background.
    bool init(Size size, const Ref<SliceImage>& background, const std::string& fontFile);
    ~TextInputBox() override;

    [[nodiscard]] const std::string& getText() const { return text; }
    void setText(const std::string& utf8);
    void setPlaceholder(const std::string& utf8, Color color = color::kGray);
    void setMode(Mode value) { mode = value; }
    /// Not owned.
    void setListener(TextInputBoxListener* receiver) { listener = receiver; }
    /// Shown in place of the normal background while the box is being edited, or is disabled. Either may be null.
    void setStateBackgrounds(const Ref<SliceImage>& editing, const Ref<SliceImage>& disabled);
    void setEnabled(bool value);

    // The host's keyboard goes to the box being edited, if there is one.

    [[nodiscard]] static TextInputBox* focused();
    void type(const std::string& utf8);
    /// The unconfirmed text of an input method, shown behind the text.
    void compose(const std::string& utf8);
    void eraseLast();
    void pressReturn();
    void endEditing();

protected:
    /// The box was tapped: begins the editing.
    virtual void onTouchDown();
    void onExit() override { endEditing(); }

private:
    SliceImage* addBackground(const Ref<SliceImage>& background);
    bool onTouchBegan(const Touch& touch);
    void changeText(const std::string& utf8);
    void refresh();

    std::string text;
    std::string composing;
    Mode mode = Mode::Capitals;
    bool enabled = true;
    TextInputBoxListener* listener = nullptr;
    SliceImage* normalBackground = nullptr;
    SliceImage* editingBackground = nullptr;
    SliceImage* disabledBackground = nullptr;
    TextNode* label = nullptr;
    TextNode* placeholder = nullptr;
    GraphNode* caret = nullptr;
};
