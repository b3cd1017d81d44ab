/*
 * Replaces the outgoing scene at once by a captured picture of it, shown as four clipped quarters
 * over the incoming scene. The base class captures, places and animates; a subclass only decides,
 * through buildQuarter, which way a quarter's hand turns and how much of it shows at first. A
 * timer of its own ends the transition.
 */
#include "Game/Layer/Base/Transition4ProgressRadial.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/OffscreenTarget.h"
#include "engine/scene/VisibleArea.h"

#include <array>

namespace {

constexpr int kQuarterZOrder = 2;
constexpr int kQuarterCount = 4;
constexpr float kQuarterPercent = 25;
/// For each quarter, its corner that touches the window's centre.
constexpr std::array kInnerCorners{anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft, anchor::kBottomLeft};

Ref<ProgressNode> makeWipe(const FrameRef& picture, ProgressNode::Type type, int quartersShown) {
    auto wipe = ProgressNode::create(picture, type);
    wipe->setPercentage(kQuarterPercent * static_cast<float>(quartersShown));
    return wipe;
}

} // namespace

void Transition4ProgressRadial::onEnter() {
    // Taken before the outgoing scene is hidden. With no outgoing scene, the quarters are built
    // from a null picture.
    const FrameRef picture = outgoing ? OffscreenTarget::capture(*outgoing, {0, 0, 0, kOpaque}) : nullptr;
    hideOutgoingShowIncoming();
    int quarter = 0;
    for (const Vec2 corner : kInnerCorners) {
        if (const auto wipe = buildQuarter(picture, quarter++))
            addQuarter(wipe, corner);
    }
    // Not left to the quarters, since there may be none.
    runAction(act::after(duration, [this] { finish(); }));
}

void Transition4ProgressRadial::addQuarter(const Ref<ProgressNode>& wipe, Vec2 cornerAtCenter) {
    GraphNode* quarter = addChild(GraphNode::create(), kQuarterZOrder, kQuarterTag);
    quarter->setContentSize(VisibleArea::size() * 0.5F);
    quarter->place(cornerAtCenter, VisibleArea::center());
    quarter->setClipsChildren(true);
    // The wipe holds the whole picture, set on the corner at the window's centre; clipping cuts it
    // down to this quarter.
    quarter->addChild(wipe)->setPosition(quarter->getContentRect().at(cornerAtCenter));
    // Each hand sweeps only its own 25 percent, and all four run for the full duration.
    wipe->runAction(act::progress(duration, wipe->getPercentage(), wipe->getPercentage() - kQuarterPercent));
}

Ref<ProgressNode> Transition4ProgressRadial::buildQuarter(const FrameRef&, int) {
    AssertLog(false, "quarter builder not implemented");
    return nullptr;
}

// Quarters 0 to 3 start at 100, 75, 50 and 25 percent, so quarter 0 runs from 100 to 75.
Ref<ProgressNode> Transition4ProgressRadialCCW::buildQuarter(const FrameRef& picture, int quarter) {
    return makeWipe(picture, ProgressNode::Type::Radial, kQuarterCount - quarter);
}

// The other way round, quarters 0 to 3 start at 25, 50, 75 and 100 percent, so quarter 0 runs from
// 25 to 0.
Ref<ProgressNode> Transition4ProgressRadialCW::buildQuarter(const FrameRef& picture, int quarter) {
    return makeWipe(picture, ProgressNode::Type::RadialReversed, quarter + 1);
}
