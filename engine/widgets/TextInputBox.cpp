/*
 * Edits one line of text with a caret, a placeholder and a background for each state. A touch
 * gives a box the focus, held in one pointer that all boxes share, and asks the window for text
 * input at its place. Typed text is filtered and added to the end, while text still being composed
 * is kept apart and just displayed. Changes of state end in refresh, which derives what is visible
 * from the text, the composition, the focus and the enabled flag.
 */
#include "engine/widgets/TextInputBox.h"

#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/render/Window.h"
#include "engine/scene/ColorQuad.h"
#include "engine/scene/SceneRunner.h"
#include "engine/text/TextNode.h"

#include <algorithm>

namespace {

constexpr float kPaddingPoints = 8;
constexpr float kFontShareOfHeight = 0.55F;
/// Keeps a careless paste from stalling the layout.
constexpr std::size_t kMostCharacters = 256;

// The box being edited, or null. Not owned, so the destructor has to clear it.
TextInputBox* focusedBox = nullptr;

// Gives the window the box's bounds in pixels, or nullopt for a null box. Without a window it does
// nothing.
void setKeyboard(const TextInputBox* box) {
    const SceneRunner& runner = *SceneRunner::getInstance();
    if (Window* window = runner.getWindow()) {
        const Transform toPixels = runner.sceneToPixels(runner.getViewport());
        window->setTextInput(box ? std::optional(toPixels.bounds(box->getWorldBox())) : std::nullopt);
    }
}

/// The character as the box takes it, or 0 when it does not.
char32_t accepted(char32_t character, TextInputBox::Mode mode, std::u32string_view before) {
    // Full-width digits become ASCII ones, so '７' is taken as '7'; whatever else is not a digit is
    // refused.
    if (mode == TextInputBox::Mode::Digits) {
        character = character >= U'０' && character <= U'９' ? character - U'０' + U'0' : character;
        return character >= U'0' && character <= U'9' ? character : 0;
    }
    if (character < U' ' || character == 0x7F)
        return 0;
    // In Words a letter after anything but a space stays as typed, so "new york" becomes "New
    // York". Modes other than Digits and Words capitalise every a to z; letters such as é pass
    // unchanged.
    if (mode == TextInputBox::Mode::Words && !before.empty() && before.back() != U' ')
        return character;
    return character >= U'a' && character <= U'z' ? character - U'a' + U'A' : character;
}

} // namespace

bool TextInputBox::init(Size size, const Ref<SliceImage>& background, const std::string& fontFile) {
    setAnchor(anchor::kCenter);
    setContentSize(size);
    normalBackground = addBackground(background);

    // Insets and clips the text on both sides. It is added at 1, above the backgrounds, which go
    // in at 0 even when they come later.
    GraphNode* view = addChild(GraphNode::create(), 1);
    view->setPosition({kPaddingPoints, 0});
    view->setContentSize({size.width - 2 * kPaddingPoints, size.height});
    view->setClipsChildren(true);
    const float fontSize = size.height * kFontShareOfHeight;
    label = view->addChild(TextNode::create("", fontFile, fontSize));
    placeholder = view->addChild(TextNode::create("", fontFile, fontSize));
    caret = view->addChild(ColorQuad::create({}));
    caret->setContentSize({1, fontSize});
    caret->runAction(
        act::repeatForever(act::sequence(act::fadeIn(0), act::delay(0.5F), act::fadeOut(0), act::delay(0.5F))));
    for (const auto& child : view->getChildren())
        child->place(anchor::kLeft, {0, size.height / 2});

    touchListener().began = [this](const Touch& touch) { return onTouchBegan(touch); };
    if (normalBackground)
        refresh();
    return normalBackground != nullptr;
}

TextInputBox::~TextInputBox() {
    if (focusedBox == this)
        focusedBox = nullptr;
}

SliceImage* TextInputBox::addBackground(const Ref<SliceImage>& background) {
    if (background) {
        background->setContentSize(getContentSize());
        background->place(anchor::kBottomLeft, {});
    }
    return addChild(background, 0, kNoTag);
}

// Takes the text as it is: the mode, the length limit and the listener apply to typing, not to
// this call.
void TextInputBox::setText(const std::string& utf8) {
    text = utf8;
    refresh();
}

void TextInputBox::setPlaceholder(const std::string& utf8, Color color) {
    placeholder->setText(utf8);
    placeholder->setColor(color);
    placeholder->setScale(1);
    const float room = placeholder->getParent()->getContentSize().width;
    // Shrinks a placeholder that is too wide and never enlarges one: with room for 200, a width of
    // 250 gives 0.8 and a width of 100 gives 1.
    placeholder->setScale(room / std::max(placeholder->getContentSize().width, room));
}

void TextInputBox::setStateBackgrounds(const Ref<SliceImage>& editing, const Ref<SliceImage>& disabled) {
    editingBackground = addBackground(editing);
    disabledBackground = addBackground(disabled);
    refresh();
}

void TextInputBox::setEnabled(bool value) {
    enabled = value;
    if (!enabled)
        endEditing();
    // endEditing does nothing for a box without the focus, so the change of background needs its
    // own refresh.
    refresh();
}

TextInputBox* TextInputBox::focused() {
    return focusedBox;
}

void TextInputBox::type(const std::string& utf8) {
    // Decoded so that the limit counts characters, not bytes.
    std::u32string characters = utf8::decode(text);
    for (const char32_t typed : utf8::decode(utf8)) {
        // Judged against the characters accepted so far, so that in Words a space within the same
        // paste capitalises the next letter.
        const char32_t character = accepted(typed, mode, characters);
        if (character != 0 && characters.size() < kMostCharacters)
            characters += character;
    }
    changeText(utf8::encode(characters));
}

void TextInputBox::compose(const std::string& utf8) {
    composing = utf8;
    refresh();
}

// Works on decoded characters, so a letter of several bytes goes as a whole.
void TextInputBox::eraseLast() {
    // While it composes, the input method handles the key itself.
    if (const std::u32string characters = utf8::decode(text); composing.empty() && !characters.empty())
        changeText(utf8::encode(characters.substr(0, characters.size() - 1)));
}

void TextInputBox::pressReturn() {
    if (composing.empty())
        endEditing();
}

void TextInputBox::endEditing() {
    if (focusedBox != this)
        return;
    // Cleared before compose, whose refresh then hides the caret and drops the editing background.
    // An unfinished composition is discarded, and the listener is called last, when the box is
    // settled.
    focusedBox = nullptr;
    setKeyboard(nullptr);
    compose("");
    if (listener)
        listener->onEditingEnded(*this);
}

void TextInputBox::onTouchDown() {
    if (focusedBox == this)
        return;
    // Must come before the focus moves, because endEditing returns at once for a box that does not
    // hold it. The old box's listener thus hears of the end before this one's hears of the
    // beginning.
    if (focusedBox)
        focusedBox->endEditing();
    focusedBox = this;
    setKeyboard(this);
    refresh();
    if (listener)
        listener->onEditingBegan(*this);
}

bool TextInputBox::onTouchBegan(const Touch& touch) {
    if (!enabled || !isShowing() || !containsWorldPoint(touch.location))
        return false;
    onTouchDown();
    return true;
}

void TextInputBox::changeText(const std::string& utf8) {
    const bool changed = utf8 != text;
    // The composition goes before setText refreshes, or the label would show it after the text
    // that replaces it.
    composing.clear();
    setText(utf8);
    if (changed && listener)
        listener->onTextChanged(*this);
}

void TextInputBox::refresh() {
    const bool editing = focusedBox == this;
    // Disabled wins over editing. A state without a background leaves this null, and the normal
    // one is shown.
    SliceImage* special = !enabled ? disabledBackground : editing ? editingBackground : nullptr;
    for (SliceImage* background : {normalBackground, editingBackground, disabledBackground}) {
        if (background)
            background->setVisible(background == (special ? special : normalBackground));
    }
    label->setText(text + composing);
    placeholder->setVisible(label->getText().empty() && !editing);
    // The end of a long text stays in view.
    const float room = label->getParent()->getContentSize().width - caret->getContentSize().width;
    // With a view 200 wide and a caret of 1, a label of 250 moves to -51 and ends at 199, leaving
    // the caret its point. A short label stays at 0.
    label->setPositionX(std::min(room - label->getContentSize().width, 0.0F));
    // Follows the label's move, since it reads the label's new right edge.
    caret->setPositionX(label->getBoundingBox().maxX());
    caret->setVisible(editing);
}
