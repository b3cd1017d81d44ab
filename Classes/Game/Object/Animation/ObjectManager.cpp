/*
 * Loads an object's property list on demand and answers from two places: start frames from its own
 * map, animations from the shared AnimationStore. Both getters call loadObject first, so their
 * callers need not. An entry in the map is what marks an object as loaded.
 */
#include "Game/Object/Animation/ObjectManager.h"

#include "Game/Object/Animation/AnimationParser.h"
#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"
#include "engine/render/AnimationStore.h"

namespace {

std::string storeKey(const std::string& objectName, const std::string& animationName) {
    // The object's name keeps equal animation names apart: "normal" of an object "a" is stored as
    // "a-normal".
    return objectName + "-" + animationName;
}

} // namespace

bool ObjectManager::loadObject(const std::string& objectName) {
    if (spriteFrameNames.contains(objectName))
        return true;
    const std::string fileName = objectName + ".plist";
    const VariantMap file = FileAccess::getInstance()->readPlistMap(fileName);
    DebugLog("Start parsing from file %s...", fileName.c_str());

    if (file.contains("sprite"))
        spriteFrameNames[objectName] = file.at("sprite").toString();
    else
        ErrorLog("The object file %s is missing or names no sprite", fileName.c_str());

    for (const auto& [name, entry] : valueAt(file, "animations").map()) {
        // An empty entry gives null and is skipped, so the store is never handed a null animation
        // here.
        if (AnimationRef animation = AnimationParser::animationFromValue(entry))
            AnimationStore::getInstance()->add(storeKey(objectName, name), std::move(animation));
    }
    return true;
}

std::string ObjectManager::getSpriteFrameNameForObject(const std::string& objectName) {
    loadObject(objectName);
    const auto found = spriteFrameNames.find(objectName);
    return found != spriteFrameNames.end() ? found->second : "";
}

AnimationRef ObjectManager::getAnimationByName(const std::string& animationName, const std::string& objectName) {
    loadObject(objectName);
    return AnimationStore::getInstance()->find(storeKey(objectName, animationName));
}
