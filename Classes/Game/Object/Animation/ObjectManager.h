#pragma once

#include "engine/base/Singleton.h"
#include "engine/render/SpriteFrame.h"

#include <map>

/// Reads each animated object's file, "<object>.plist", at its first use: "sprite" names the frame on which the
/// object starts, and "animations" holds its animations by name. The object's sheet must be loaded by then.
/// The animations are kept in the AnimationStore, so whoever empties that destroys this instance too.
class ObjectManager : public Singleton<ObjectManager> {
public:
    /// Always true. A file that gives no start frame is logged, and read again at the next request.
    bool loadObject(const std::string& objectName);
    /// "" when the object has none.
    [[nodiscard]] std::string getSpriteFrameNameForObject(const std::string& objectName);
    /// Null when the object has no such animation.
    [[nodiscard]] AnimationRef getAnimationByName(const std::string& animationName, const std::string& objectName);

private:
    std::map<std::string, std::string> spriteFrameNames;
};
