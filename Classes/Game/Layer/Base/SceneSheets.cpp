/*
 * Adds the .plist of each named sheet to the shared frame cache on construction; destruction
 * removes those frames and then the .png texture of the same name.
 */
#include "Game/Layer/Base/SceneSheets.h"

#include "engine/render/FrameCache.h"
#include "engine/render/TextureStore.h"

SceneSheets::SceneSheets(std::vector<std::string> sheetNames) : names(std::move(sheetNames)) {
    for (const std::string& name : names)
        FrameCache::getInstance()->addSheet(name + ".plist");
}

SceneSheets::~SceneSheets() {
    for (const std::string& name : names) {
        FrameCache::getInstance()->removeSheet(name + ".plist");
        TextureStore::getInstance()->remove(name + ".png");
    }
}
