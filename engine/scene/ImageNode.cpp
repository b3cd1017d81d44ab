/*
 * Stretches a sprite frame over the content rectangle, which setFrame resizes to the frame.
 */
#include "engine/scene/ImageNode.h"

#include "engine/render/Canvas.h"
#include "engine/render/FrameCache.h"

Ref<ImageNode> ImageNode::create(const std::string& frameName) {
    return create(FrameCache::getInstance()->require(frameName));
}

// A null frame is passed over by setFrame, so the image stays empty with its size untouched.
Ref<ImageNode> ImageNode::create(FrameRef frame) {
    auto image = std::make_shared<ImageNode>();
    image->setFrame(std::move(frame));
    return image;
}

bool ImageNode::setFrame(FrameRef picture) {
    if (!picture)
        return false;
    frame = std::move(picture);
    setContentSize(frame->size);
    return true;
}

bool ImageNode::setFrame(const std::string& frameName) {
    return setFrame(FrameCache::getInstance()->require(frameName));
}

void ImageNode::draw(Canvas& canvas, const Brush& brush) {
    // Without a frame there is no texture to read.
    if (frame)
        canvas.drawQuad(brush, getContentRect(), frame->texture.get(), frame->pixels);
}
