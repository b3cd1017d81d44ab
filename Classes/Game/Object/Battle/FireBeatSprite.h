#pragma once

#include "engine/scene/ImageNode.h"

/// The flame of the fire gauge. It only knows whether it is going up or down: the battle page moves it.
class FireBeatSprite : public ImageNode {
public:
    /// Null when its picture is missing.
    static Ref<FireBeatSprite> create() { return createNode<FireBeatSprite>(); }
    bool init() { return setFrame("main_ef_beat_1.png"); }

    /// Starts the flicker and sets the speed.
    void fire();
    /// Goes up for a moment, then down.
    void up();
    void down() { state = State::Down; }
    [[nodiscard]] bool isUp() const { return state == State::Up; }
    [[nodiscard]] bool isDown() const { return state == State::Down; }

    [[nodiscard]] float getSpeed() const { return speed; }
    void setSpeed(float value) { speed = value; }

private:
    enum class State { Resting, Up, Down };

    State state = State::Resting;
    float speed = 0;
};
