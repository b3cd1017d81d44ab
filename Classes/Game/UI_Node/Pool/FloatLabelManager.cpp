/*
 * Takes a label from the pool, writes the gain on it, lets it rise and fade, and hands it back
 * when both are done.
 */
#include "Game/UI_Node/Pool/FloatLabelManager.h"

#include "Game/UI_Node/Theme.h"
#include "engine/actions/Actions.h"

namespace {

constexpr Vec2 kRise{0, 10};

Ref<TextNode> makeLabel() {
    auto label = TextNode::create("", theme::kRegularFont, FloatLabelManager::kDefaultFontSize);
    label->setColor(color::kBlack);
    label->setOutline(color::kWhite);
    return label;
}

} // namespace

FloatLabelManager::FloatLabelManager(GraphNode& parent) : pool(parent, makeLabel) {}

void FloatLabelManager::start(const std::string& text, Vec2 position, int fontSize, float duration) {
    TextNode& label = pool.take(position);
    // The pool resets position and opacity but not the font size or text, so both are set on each
    // start.
    label.setFontSize(static_cast<float>(fontSize));
    label.setText("+" + text);
    label.runAction(act::sequence(act::spawn(act::fadeOut(duration), act::moveBy(duration, kRise)),
                                  act::call([this, &label] { invisibleLabel(label); })));
}
