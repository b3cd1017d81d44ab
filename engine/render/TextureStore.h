#pragma once

#include "engine/render/Renderer.h"

#include <functional>
#include <future>
#include <list>
#include <unordered_map>

/// Keeps each picture file's texture, so that it is loaded once. A bare name and its full path are one key.
class TextureStore {
public:
    /// Gets null for a picture that could not be loaded.
    using Completion = std::function<void(const std::shared_ptr<Texture>&)>;

    static TextureStore* getInstance();

    /// Not owned. Forgets every texture and every load under way.
    void setRenderer(Renderer* device);
    /// For the textures loaded from now on.
    void setDefaultFormat(PixelFormat format) { defaultFormat = format; }

    /// Null, with an error line, when the picture is missing or undecodable.
    std::shared_ptr<Texture> load(const std::string& file);
    /// Decodes on another thread. The completion always comes, in a later frame on the main thread, unless the
    /// owner's loads are cancelled first.
    void loadAsync(const std::string& file, const void* owner, Completion completion);
    void cancelLoads(const void* owner);
    /// Frames and sprites that use the texture keep it until they go.
    void remove(const std::string& file);

    /// Completes the loads that are ready, in the order in which they were asked for. Called once a frame.
    void update();

private:
    struct Load {
        std::string file;
        const void* owner;
        Completion completion;
        std::future<std::optional<Bitmap>> bitmap; ///< Not valid when the texture was in the store or on its way.
    };

    std::shared_ptr<Texture> find(const std::string& file) const;
    std::shared_ptr<Texture> add(const std::string& file, std::shared_ptr<Texture> texture);

    Renderer* renderer = nullptr;
    PixelFormat defaultFormat = PixelFormat::RGBA8888;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
    std::list<Load> loads;
};
