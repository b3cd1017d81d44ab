#pragma once

#include "engine/render/SpriteFrame.h"

#include <unordered_map>

/// Frame animations by name.
class AnimationStore {
public:
    static AnimationStore* getInstance();

    /// Replaces an animation of the same name.
    void add(const std::string& name, AnimationRef animation) { animations[name] = std::move(animation); }
    /// Null when there is none.
    [[nodiscard]] AnimationRef find(const std::string& name) const;
    void clear() { animations.clear(); }

private:
    std::unordered_map<std::string, AnimationRef> animations;
};
