/*
 * Runs a typing label inside a panel and turns touches into speed changes or into a report that
 * the player wants to go on. The playing flag decides which: playText sets it, and the label's
 * done report clears it. The holding flag remembers a touch from the typing phase until it is
 * lifted.
 */
#include "Game/Layer/Story/CommandTextLayer.h"

#include "Game/UI_Node/Theme.h"

namespace {

constexpr float paddingX = 18;
constexpr float paddingY = 18;
constexpr float kStartDelaySeconds = 0.5F;
constexpr float kSpeedCheckSeconds = 1;

enum Child { kFrame = 0, kLabel = 10 };

} // namespace

bool CommandTextLayer::init(const Rect& rect, float fontSize) {
    setContentSize(rect.size());
    SliceImage* frame = addChild(theme::makePanel(theme::kHudPanel, rect.size()), kFrame, kFrame);
    frame->place(anchor::kBottomLeft, rect.origin());

    label = frame->addChild(CommandText::create("", theme::kRegularFont, fontSize), kLabel, kLabel);
    if (!label)
        return false;
    label->setMaxLineWidth(std::trunc(rect.width - 2 * paddingX));
    label->place(anchor::kTopLeft, {paddingX, rect.height - paddingY});
    label->setDelegate(this);

    touchListener().began = [this](const Touch&) { return touchBegan(); };
    touchListener().ended = [this](const Touch&) { touchEnded(); };
    touchListener().cancelled = [this](const Touch&) { touchCancelled(); };
    return true;
}

void CommandTextLayer::playText(const std::string& text, int textTag) {
    playedTag = textTag;
    playing = true;
    label->resetToNewText(text);
    label->startRunAfterDelay(kStartDelaySeconds, CommandText::kAllLines);
    // Brings the speed in line with holding once a second, since a text that is started while a
    // finger is still held begins at the normal speed.
    schedule("speed", kSpeedCheckSeconds, [this](float seconds) { checkingFastText(seconds); });
}

bool CommandTextLayer::touchBegan() {
    if (playing) {
        holding = true;
        label->changeSpeedToFast();
        return true;
    }
    // A finger held through the end of the text still counts as down, so a second one does not
    // skip ahead.
    if (holding)
        return false;
    if (delegate)
        delegate->commandTextLayerDidPlayDone(playedTag);
    return true;
}

void CommandTextLayer::touchEnded() {
    holding = false;
    label->changeSpeedToNormal();
}

void CommandTextLayer::checkingFastText(float) {
    if (holding)
        label->changeSpeedToFast();
    else
        label->changeSpeedToNormal();
}
