#include "engine/render/FrameCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"
#include "engine/render/TextureStore.h"

FrameCache* FrameCache::getInstance() {
    static auto* instance = new FrameCache;
    return instance;
}

void FrameCache::addSheet(const std::string& plist) {
    const std::string path = FileAccess::getInstance()->fullPath(plist);
    if (namesBySheet.contains(path))
        return;
    const VariantMap sheet = FileAccess::getInstance()->readPlistMap(path);
    if (sheet.empty()) {
        ErrorLog("Cannot load the sheet %s", plist.c_str());
        return;
    }
    const auto texture = TextureStore::getInstance()->load(valueAt(sheet, "texture").toString());
    if (!texture)
        return;
    for (const auto& [name, entry] : valueAt(sheet, "frames").map()) {
        const auto field = [&place = entry.map()](const char* key) { return valueAt(place, key).toFloat(); };
        const Size full{field("width"), field("height")};
        const Size stored = field("storedWidth") > 0 ? Size{field("storedWidth"), field("storedHeight")} : full;
        frames[name] = makeFrame(name, texture, {field("x"), field("y"), stored.width, stored.height}, full);
        namesBySheet[path].push_back(name);
    }
}

void FrameCache::removeSheet(const std::string& plist) {
    if (const auto sheet = namesBySheet.extract(FileAccess::getInstance()->fullPath(plist))) {
        for (const std::string& name : sheet.mapped())
            frames.erase(name);
    }
}

void FrameCache::clear() {
    frames.clear();
    namesBySheet.clear();
}

FrameRef FrameCache::find(const std::string& name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : found->second;
}

FrameRef FrameCache::require(const std::string& name) const {
    FrameRef frame = find(name);
    if (!frame)
        ErrorLog("No sprite frame \"%s\"", name.c_str());
    return frame;
}

FrameRef FrameCache::loadPicture(const std::string& file) const {
    const auto texture = TextureStore::getInstance()->load(file);
    if (!texture)
        return nullptr;
    return makeFrame(file, texture, {0, 0, texture->size.width, texture->size.height}, texture->size);
}

FrameRef FrameCache::makeFrame(const std::string& name, std::shared_ptr<Texture> texture, const Rect& pixels,
                               Size fullSize) const {
    return std::make_shared<SpriteFrame>(SpriteFrame{name, std::move(texture), pixels, fullSize * (1 / contentScale)});
}
