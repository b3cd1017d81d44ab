#pragma once

#include "engine/render/Renderer.h"

#include <functional>
#include <mutex>

/// Passes everything on to a device. On the way it counts, and on request keeps the frames to be drawn again.
class RecordingRenderer final : public Renderer {
public:
    /// The calls that made one frame. The textures in them are not owned.
    using Frame = std::vector<std::function<void(Renderer&)>>;

    explicit RecordingRenderer(Renderer& target) : device(target) {}

    [[nodiscard]] std::optional<Bitmap> loadBitmap(const std::string& path) const override;
    [[nodiscard]] std::unique_ptr<Typeface> loadTypeface(const std::string& path) override;
    [[nodiscard]] std::shared_ptr<Texture> createTexture(const Bitmap& bitmap, PixelFormat format) override;
    [[nodiscard]] std::shared_ptr<Texture> loadTexture(const std::string& path, PixelFormat format) override;
    [[nodiscard]] std::shared_ptr<Texture> createTarget(int width, int height) override;
    [[nodiscard]] Size outputSize() const override { return device.outputSize(); }
    void begin(Texture* target, Rgba background) override;
    void setClip(const Rect& pixels) override;
    void draw(Texture* texture, Blend blend, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void present() override;

    /// Draws a kept frame straight on the device, and presents it.
    void replay(const Frame& frame);
    /// The paths of all pictures decoded so far.
    [[nodiscard]] std::vector<std::string> decodedPictures() const;

    bool keepsFrames = false;
    std::vector<Frame> frames;
    int texturesMade = 0;
    int mostDrawCalls = 0; ///< In one frame.

private:
    void noteDecoded(const std::string& path) const;

    Renderer& device;
    Frame frameUnderWay;
    int drawCalls = 0;
    mutable std::mutex decodedMutex;
    mutable std::vector<std::string> decoded;
};
