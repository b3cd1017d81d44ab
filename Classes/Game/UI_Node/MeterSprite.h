#pragma once

#include "engine/scene/ProgressNode.h"

/// A picture with a bar over it that fills from the left. It starts full.
class MeterSprite : public ImageNode {
public:
    /// Null when a name is null or its frame is missing.
    static Ref<MeterSprite> create(const char* frameName, const char* barFrameName) {
        return createNode<MeterSprite>(frameName, barFrameName);
    }
    bool init(const char* frameName, const char* barFrameName);

    /// Held within 0 to 100.
    void setPercentage(float percent);
    [[nodiscard]] float getPercentage() const;
    [[nodiscard]] ProgressNode* getProgress() const;
};
