#pragma once

#include "engine/render/SpriteFrame.h"

class Variant;
namespace tinyxml2 {
class XMLElement;
}

/// Reads one animation of an object file. A frame that is missing is logged and left out.
class AnimationParser {
public:
    /// From a dictionary of "delay" (seconds per frame) and "frames" (names). Null when it is empty or no dictionary.
    [[nodiscard]] static AnimationRef animationFromValue(const Variant& value);
    /// From an element with a "delay" attribute, whose children from the first <frame> on each have a "name".
    [[nodiscard]] static AnimationRef animationFromXMLNode(const tinyxml2::XMLElement& element);
};
