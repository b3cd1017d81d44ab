/*
 * Composes a cut-in from a list of pictures, in which position decides the role. The back picture
 * is centred on the screen, and its bounding box then places everything else: the front pictures,
 * the two bands and the clipped light. Layering comes from the z orders and not from the order of
 * the calls.
 */
#include "Game/Layer/Local/Summon/AnimationLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ImageNode.h"
#include "engine/scene/VisibleArea.h"

namespace {

// From back to front; the light lies between the back picture and those before it, though it is
// added last.
enum ZOrder { kBackZ, kLightZ, kFrontZ, kBandZ };
constexpr float kTurnSeconds = 3;
constexpr float kFullTurnDegrees = 360;

} // namespace

// Needs at least two pictures, as at() throws on a shorter list. With four, indexes 2 and 3 are
// the figures.
void AnimationLayer::show(const std::vector<std::string>& pictures) {
    removeAllChildren();
    ImageNode* back = addChild(ImageNode::create(pictures.at(0)), kBackZ);
    back->setPosition(VisibleArea::center());
    // Taken after the positioning, so that the box holds the final place.
    const Rect area = back->getBoundingBox();

    addChild(ImageNode::create(pictures.at(1)), kFrontZ)->setPosition(area.center());
    for (std::size_t figure = 2; figure < pictures.size(); ++figure)
        addChild(ImageNode::create(pictures[figure]), kFrontZ)->place(anchor::kBottom, area.at(anchor::kBottom));
    addFrame(area);
    addEmmision(area);
}

void AnimationLayer::addFrame(const Rect& picture) {
    addChild(ImageNode::create("cutin_f_top.png"), kBandZ)->place(anchor::kTop, picture.at(anchor::kTop));
    addChild(ImageNode::create("cutin_f_bot.png"), kBandZ)->place(anchor::kBottom, picture.at(anchor::kBottom));
}

void AnimationLayer::addEmmision(const Rect& picture) {
    GraphNode* clip = addChild(GraphNode::create(), kLightZ);
    clip->setPosition(picture.origin());
    clip->setContentSize(picture.size());
    // Cuts the turning light off at the picture's edges. Only the light rotates, so the clipping
    // rectangle stays upright.
    clip->setClipsChildren(true);

    ImageNode* light = clip->addChild(ImageNode::create("emission.png"));
    // Relative to the clip node, whose origin is already the picture's corner.
    light->setPosition(picture.size().center());
    // Each round is a full 360 degrees in 3 seconds, so it ends where the next begins and no jump
    // shows.
    light->runAction(act::repeatForever(act::rotateBy(kTurnSeconds, kFullTurnDegrees)));
}
