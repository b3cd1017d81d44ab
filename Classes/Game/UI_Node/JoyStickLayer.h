#pragma once

#include "engine/widgets/Joystick.h"

class JoyStickLayerDelegate {
public:
    /// Called every frame. The velocity is 1 long at the stick's rim.
    virtual void joyStickDidUpdate(Vec2 velocity) = 0;

protected:
    ~JoyStickLayerDelegate() = default;
};

/// An on-screen joystick that reports its velocity every frame.
class JoyStickLayer : public Joystick {
public:
    /// Null when its pictures are missing.
    static Ref<JoyStickLayer> create() { return createNode<JoyStickLayer>(); }
    bool init();

    [[nodiscard]] static Size getJoyStickSize() { return {180, 180}; }
    [[nodiscard]] JoyStickLayerDelegate* getDelegate() const { return delegate; }
    /// Not owned.
    void setDelegate(JoyStickLayerDelegate* receiver) { delegate = receiver; }

private:
    JoyStickLayerDelegate* delegate = nullptr;
};
