/*
 * Lays a bar gauge over a picture and reads or sets its fill in percent. The gauge is not kept in
 * a field: each access finds it among the children by its tag, so before init has added it,
 * reading gives 0 and setting does nothing.
 */
#include "Game/UI_Node/MeterSprite.h"

#include "engine/render/FrameCache.h"

namespace {
constexpr int kGaugeTag = 1;
constexpr float kFullPercent = 100;
} // namespace

bool MeterSprite::init(const char* frameName, const char* barFrameName) {
    if (!frameName || !barFrameName || !setFrame(frameName))
        return false;
    const FrameRef bar = FrameCache::getInstance()->require(barFrameName);
    if (!bar)
        return false;
    auto* gauge = addChild(ProgressNode::create(bar, ProgressNode::Type::Bar), kGaugeTag, kGaugeTag);
    gauge->setPosition(getContentSize().center());
    // This must follow addChild, because setPercentage looks the gauge up by tag.
    setPercentage(kFullPercent);
    return true;
}

void MeterSprite::setPercentage(float percent) {
    if (ProgressNode* gauge = getProgress())
        gauge->setPercentage(percent);
}

float MeterSprite::getPercentage() const {
    const ProgressNode* gauge = getProgress();
    return gauge ? gauge->getPercentage() : 0;
}

ProgressNode* MeterSprite::getProgress() const {
    return getChildByTag<ProgressNode>(kGaugeTag);
}
