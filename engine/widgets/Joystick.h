#pragma once

#include "engine/scene/ImageNode.h"

/// A thumb that a finger drags over a round background, and that springs back to the centre.
class Joystick : public ImageNode {
public:
    /// Takes the names of two picture files. False when either cannot be loaded.
    bool init(const std::string& backgroundFile, const std::string& thumbFile);

    /// The thumb's offset from the centre, 1 long at the rim.
    [[nodiscard]] Vec2 getVelocity() const { return velocity; }

private:
    /// In radii from the centre.
    [[nodiscard]] Vec2 offsetOf(const Touch& touch) const;
    void push(Vec2 offset);

    ImageNode* thumb = nullptr;
    Vec2 velocity;
};
