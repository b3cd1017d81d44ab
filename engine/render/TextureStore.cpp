#include "engine/render/TextureStore.h"

#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"

#include <algorithm>

namespace {
std::string pathOf(const std::string& file) {
    return FileAccess::getInstance()->fullPath(file);
}
} // namespace

TextureStore* TextureStore::getInstance() {
    static auto* instance = new TextureStore;
    return instance;
}

void TextureStore::setRenderer(Renderer* device) {
    loads.clear();
    textures.clear();
    renderer = device;
}

std::shared_ptr<Texture> TextureStore::load(const std::string& file) {
    if (auto texture = find(file))
        return texture;
    return add(file, renderer ? renderer->loadTexture(pathOf(file), defaultFormat) : nullptr);
}

void TextureStore::loadAsync(const std::string& file, const void* owner, Completion completion) {
    const bool underWay = std::ranges::count(loads, file, &Load::file) > 0;
    Load& request = loads.emplace_back(Load{file, owner, std::move(completion), {}});
    if (renderer && !underWay && !find(file))
        request.bitmap = std::async(std::launch::async, &Renderer::loadBitmap, renderer, pathOf(file));
}

void TextureStore::cancelLoads(const void* owner) {
    loads.remove_if([owner](const Load& request) { return request.owner == owner; });
}

void TextureStore::remove(const std::string& file) {
    textures.erase(pathOf(file));
}

void TextureStore::update() {
    // What a completion asks for waits for the next frame.
    for (std::size_t waiting = loads.size(); waiting > 0 && !loads.empty(); --waiting) {
        const auto& decoding = loads.front().bitmap;
        if (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        Load request = std::move(loads.front());
        loads.pop_front();
        if (request.bitmap.valid() && !find(request.file)) {
            if (const auto bitmap = request.bitmap.get())
                add(request.file, renderer->createTexture(*bitmap, defaultFormat));
        }
        request.completion(load(request.file));
    }
}

std::shared_ptr<Texture> TextureStore::find(const std::string& file) const {
    const auto found = textures.find(pathOf(file));
    return found == textures.end() ? nullptr : found->second;
}

std::shared_ptr<Texture> TextureStore::add(const std::string& file, std::shared_ptr<Texture> texture) {
    if (texture)
        textures[pathOf(file)] = texture;
    else
        ErrorLog("Cannot load the picture %s", file.c_str());
    return texture;
}
