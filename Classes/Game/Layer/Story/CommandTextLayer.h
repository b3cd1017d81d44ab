#pragma once

#include "Game/Layer/Story/CommandText.h"

class CommandTextLayerDelegate {
public:
    /// The player tapped on after the text that was played under that tag.
    virtual void commandTextLayerDidPlayDone(int /*tag*/) {}

protected:
    ~CommandTextLayerDelegate() = default;
};

/// A framed box that types one text at a time, fast while the screen is held. It takes touches anywhere.
class CommandTextLayer : public GraphNode, private CommandTextDelegate {
public:
    static Ref<CommandTextLayer> create(const Rect& rect, float fontSize) {
        return createNode<CommandTextLayer>(rect, fontSize);
    }
    bool init(const Rect& rect, float fontSize);

    void playText(const std::string& text, int textTag);
    void setTouchEnable(bool enabled) { touchListener().enabled = enabled; }

    [[nodiscard]] CommandText* getTextControll() const { return label; }
    [[nodiscard]] CommandTextLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(CommandTextLayerDelegate* receiver) { delegate = receiver; }
    [[nodiscard]] Size getSize() const { return getContentSize(); }

private:
    bool touchBegan();
    void touchEnded();
    void touchCancelled() { touchEnded(); }
    void checkingFastText(float);
    void commandTextDidProcessDone(unsigned) override { playing = false; }

    CommandText* label = nullptr;
    CommandTextLayerDelegate* delegate = nullptr;
    bool playing = false;
    bool holding = false; ///< A touch that began during the typing is still down.
    int playedTag = -1;
};
