#pragma once

#include "engine/scene/ImageNode.h"

/// A sprite that plays the animations of one object file by name. An animation that is missing is logged and takes
/// no time. Making a sprite of this family gives null when the object or its start frame is missing.
class GameObjectSprite : public ImageNode {
public:
    static constexpr int kForeverActionTag = 0;

    static Ref<GameObjectSprite> create(const std::string& name) { return createNode<GameObjectSprite>(name); }
    bool init(const std::string& name);

    /// Plays once and stays on the last frame, then runs the callback, or afterAnimate without one.
    /// Neither of these two stops the actions that are running.
    void animate(const std::string& animationName, std::function<void()> callback = {});
    void animateForever(const std::string& animationName);
    virtual void afterAnimate() {}
    void restore() {}

    [[nodiscard]] const std::string& getName() const { return objectName; }
    [[nodiscard]] int getLevel() const { return level; }
    [[nodiscard]] double getExpPerSecond() const { return expPerSecond; }
    [[nodiscard]] double getExp() const { return exp; }

protected:
    /// False when the object has none.
    bool showStartFrame();

private:
    [[nodiscard]] Action play(const std::string& animationName) const;

    std::string objectName;
    int level = 0;
    double expPerSecond = 0;
    double exp = 0;
};
