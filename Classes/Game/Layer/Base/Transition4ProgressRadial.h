#pragma once

#include "engine/scene/ProgressNode.h"
#include "engine/scene/SceneTransition.h"

/// The way into a boss battle: the outgoing picture is cut into quarters around the window's centre, and four hands
/// wipe them away at once. This base builds no quarters, so use one of the two directions below.
class Transition4ProgressRadial : public SceneTransition {
public:
    /// Of each quarter, whose one child is its ProgressNode.
    static constexpr int kQuarterTag = 100;

    /// Null without a scene, as with both directions.
    static Ref<Transition4ProgressRadial> create(float seconds, Ref<SceneRoot> scene) {
        return createNode<Transition4ProgressRadial>(seconds, std::move(scene));
    }

protected:
    /// The whole picture, with as much showing as when the hand reaches one quarter. Quarters count from 0 at the
    /// top left, counter-clockwise.
    virtual Ref<ProgressNode> buildQuarter(const FrameRef& picture, int quarter);
    void onEnter() override;

private:
    void addQuarter(const Ref<ProgressNode>& wipe, Vec2 cornerAtCenter);
};

class Transition4ProgressRadialCCW : public Transition4ProgressRadial {
public:
    static Ref<Transition4ProgressRadialCCW> create(float seconds, Ref<SceneRoot> scene) {
        return createNode<Transition4ProgressRadialCCW>(seconds, std::move(scene));
    }

protected:
    Ref<ProgressNode> buildQuarter(const FrameRef& picture, int quarter) override;
};

class Transition4ProgressRadialCW : public Transition4ProgressRadial {
public:
    static Ref<Transition4ProgressRadialCW> create(float seconds, Ref<SceneRoot> scene) {
        return createNode<Transition4ProgressRadialCW>(seconds, std::move(scene));
    }

protected:
    Ref<ProgressNode> buildQuarter(const FrameRef& picture, int quarter) override;
};
