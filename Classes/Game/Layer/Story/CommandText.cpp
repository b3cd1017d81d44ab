/*
 * Types a text by taking one character per step and scheduling the next step under a single action
 * tag. Starting a run or changing speed drops the pending step and raises runNumber; the step in
 * progress compares that number after its reports and stops if a delegate has begun another run.
 * The position and line count survive a change of speed, so the text goes on where it was.
 */
#include "Game/Layer/Story/CommandText.h"

#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/files/FileAccess.h"

namespace {
constexpr int kStepActionTag = 13;
}

Ref<CommandText> CommandText::create(const std::string& text, const std::string& fontFile, float fontSize,
                                     Size dimensions, TextAlign horizontal, VerticalAlign vertical) {
    if (!FileAccess::getInstance()->exists(fontFile))
        return nullptr;
    auto label = std::make_shared<CommandText>();
    label->setFont(fontFile, std::trunc(fontSize));
    label->setAlignment(horizontal, vertical);
    label->setDimensions({std::trunc(dimensions.width), std::trunc(dimensions.height)});
    label->resetToNewText(text);
    return label;
}

std::string CommandText::getText() const {
    return utf8::encode(characters);
}

void CommandText::resetToNewText(const std::string& text) {
    // Decoded to code points, so that a step never cuts a UTF-8 sequence: あ is three bytes but one
    // step.
    characters = utf8::decode(text);
    processedCount = lineBudget = lineCount = 0;
    setText("");
    setSpeed(Speed::Idle);
}

bool CommandText::startRunAfterDelay(float seconds, unsigned lines) {
    setSpeed(Speed::Normal);
    lineBudget = lines;
    runAction(act::after(seconds, [this] { processAChar(); }), kStepActionTag);
    return true;
}

bool CommandText::startRun(unsigned lines) {
    setSpeed(Speed::Normal);
    lineBudget = lines;
    processAChar();
    return true;
}

void CommandText::fastRunText() {
    setSpeed(Speed::Fast);
    fastProcessAChar();
}

void CommandText::changeSpeedToFast() {
    if (speed != Speed::Fast)
        fastRunText();
}

void CommandText::changeSpeedToNormal() {
    if (speed != Speed::Normal)
        startRun(lineBudget);
}

void CommandText::setSpeed(Speed value) {
    speed = value;
    ++runNumber;
    stopAction(kStepActionTag);
}

void CommandText::step(float pauseSeconds, void (CommandText::*next)()) {
    if (processACharWithDelay(pauseSeconds))
        return;
    stopAction(kStepActionTag);
    runAction(act::after(pauseSeconds, [this, next] { (this->*next)(); }), kStepActionTag);
}

bool CommandText::processACharWithDelay(float) {
    if (processedCount >= characters.size()) {
        --lineBudget;
        reportDone(++lineCount);
        return true;
    }
    const unsigned run = runNumber;
    const char32_t taken = characters[processedCount++];
    if (taken == U'\n') {
        --lineBudget;
        reportLine(++lineCount);
        if (run != runNumber)
            return true;
    }
    if (lineBudget == 0) {
        reportDone(lineCount);
        return true;
    }
    // A line break or space shows nothing by itself; it is drawn with the next character, as the
    // whole prefix is set each time.
    if (taken != U'\n' && taken != U' ')
        setText(utf8::encode(std::u32string_view(characters).substr(0, processedCount)));
    reportChar();
    return run != runNumber;
}

void CommandText::reportDone(unsigned lines) {
    // Idle has to be set before the call, or it would stop a run that the delegate starts.
    setSpeed(Speed::Idle);
    if (delegate)
        delegate->commandTextDidProcessDone(lines);
}

void CommandText::reportLine(unsigned lines) {
    if (delegate)
        delegate->commandTextDidProcessToLine(lines);
}

void CommandText::reportChar() {
    if (delegate)
        delegate->commandTextDidProcessChar();
}
