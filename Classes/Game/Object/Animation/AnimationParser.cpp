/*
 * Collects frame names and a delay from a dictionary or an XML element, and leaves the building to
 * AnimateCreator.
 */
#include "Game/Object/Animation/AnimationParser.h"

#include "Game/Object/Animation/AnimateCreator.h"
#include "engine/base/Variant.h"

#include <tinyxml2.h>

AnimationRef AnimationParser::animationFromValue(const Variant& value) {
    const VariantMap& entry = value.map();
    if (entry.empty())
        return nullptr;
    std::vector<std::string> names;
    for (const Variant& name : valueAt(entry, "frames").list())
        names.push_back(name.toString());
    return AnimateCreator::createAnimation(names, valueAt(entry, "delay").toFloat());
}

AnimationRef AnimationParser::animationFromXMLNode(const tinyxml2::XMLElement& element) {
    std::vector<std::string> names;
    for (const auto* frame = element.FirstChildElement("frame"); frame; frame = frame->NextSiblingElement()) {
        const char* name = frame->Attribute("name");
        // A std::string must not be built from a null pointer, so a missing attribute becomes an
        // empty name and takes the same path as a missing frame.
        names.emplace_back(name ? name : "");
    }
    return AnimateCreator::createAnimation(names, element.FloatAttribute("delay"));
}
