#pragma once

#include "engine/text/TextNode.h"

#include <climits>

/// A delegate may restart the label from inside any report.
class CommandTextDelegate {
public:
    virtual void commandTextDidProcessDone(unsigned /*lineCount*/) {}
    virtual void commandTextDidProcessToLine(unsigned /*lineCount*/) {}
    virtual void commandTextDidProcessChar() {}

protected:
    ~CommandTextDelegate() = default;
};

/// A label that types its text one character at a time, at a normal or a fast speed.
class CommandText : public TextNode {
public:
    static constexpr unsigned kAllLines = INT_MAX;

    /// Null when the font file is missing.
    static Ref<CommandText> create(const std::string& text, const std::string& fontFile, float fontSize,
                                   Size dimensions = {}, TextAlign horizontal = TextAlign::Left,
                                   VerticalAlign vertical = VerticalAlign::Top);

    /// The whole text. TextNode::getText gives what shows of it.
    [[nodiscard]] std::string getText() const;
    /// Empties the label and stops the typing.
    void resetToNewText(const std::string& text);

    /// These type at the normal speed, until the text or the line budget ends. Always true.
    bool startRunAfterDelay(float seconds, unsigned lines);
    bool startRun(unsigned lines);
    void fastRunText();
    /// A change takes the next character at once; after the end it reports the end again.
    void changeSpeedToFast();
    void changeSpeedToNormal();

    [[nodiscard]] CommandTextDelegate* getDelegate() const { return delegate; }
    void setDelegate(CommandTextDelegate* receiver) { delegate = receiver; }
    [[nodiscard]] bool getIsOnFastSpeed() const { return speed == Speed::Fast; }
    [[nodiscard]] bool getIsOnNormalSpeed() const { return speed == Speed::Normal; }
    /// In seconds.
    [[nodiscard]] float getNormalDelayPerChar() const { return normalDelay; }
    void setNormalDelayPerChar(float seconds) { normalDelay = seconds; }
    [[nodiscard]] float getFastDelayPerChar() const { return fastDelay; }
    void setFastDelayPerChar(float seconds) { fastDelay = seconds; }

private:
    enum class Speed { Idle, Normal, Fast };

    /// Drops the pending step.
    void setSpeed(Speed value);
    void processAChar() { step(normalDelay, &CommandText::processAChar); }
    void fastProcessAChar() { step(fastDelay, &CommandText::fastProcessAChar); }
    void step(float pauseSeconds, void (CommandText::*next)());
    /// Takes one character. True when the run is over, by its end or by a delegate's doing.
    bool processACharWithDelay(float);
    void reportDone(unsigned lines);
    void reportLine(unsigned lines);
    void reportChar();

    std::u32string characters;
    CommandTextDelegate* delegate = nullptr;
    std::size_t processedCount = 0;
    unsigned lineBudget = 0;
    unsigned lineCount = 0;
    Speed speed = Speed::Idle;
    unsigned runNumber = 0; ///< Changes with the speed, so a step notices that its report started another run.
    float normalDelay = 0.1F;
    float fastDelay = 0.01F;
};
