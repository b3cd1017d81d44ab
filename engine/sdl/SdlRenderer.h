#pragma once

#include "engine/render/Renderer.h"

struct SDL_Renderer;

/// Draws through any of SDL's renderers, the software one included.
class SdlRenderer : public Renderer {
public:
    /// Takes the device over.
    explicit SdlRenderer(SDL_Renderer* sdlRenderer);

    [[nodiscard]] std::optional<Bitmap> loadBitmap(const std::string& path) const override;
    [[nodiscard]] std::unique_ptr<Typeface> loadTypeface(const std::string& path) override;
    [[nodiscard]] std::shared_ptr<Texture> createTexture(const Bitmap& bitmap, PixelFormat format) override;
    [[nodiscard]] std::shared_ptr<Texture> loadTexture(const std::string& path, PixelFormat format) override;
    [[nodiscard]] std::shared_ptr<Texture> createTarget(int width, int height) override;
    [[nodiscard]] Size outputSize() const override;
    void begin(Texture* target, Rgba background) override;
    void setClip(const Rect& pixels) override;
    void draw(Texture* texture, Blend blend, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void present() override;

private:
    [[nodiscard]] std::shared_ptr<Texture> makeTexture(std::uint32_t format, int access, int width, int height);
    [[nodiscard]] bool supports(std::uint32_t format) const;
    void submit(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

    /// Textures watch it, because destroying the device destroys them too.
    std::shared_ptr<SDL_Renderer> device;
    /// SDL's own, in main memory, which cannot take every triangle that others can.
    const bool software;
    mutable Size windowSize; ///< As last seen: SDL reports the target's size while one is set.
    Rect clip;               ///< Pixels of the target.
};
