/*
 * Forwards calls to the wrapped device and notes what passes. While keepsFrames is set, begin,
 * setClip and draw also append a closure to frameUnderWay, and present moves that list into
 * frames. replay runs a stored list against the device itself, so it changes neither the counters
 * nor the recording.
 */
#include "support/RecordingRenderer.h"

#include <utility>

std::optional<Bitmap> RecordingRenderer::loadBitmap(const std::string& path) const {
    // Noted before the device tries, so a path that fails to load is listed too.
    noteDecoded(path);
    return device.loadBitmap(path);
}

std::unique_ptr<Typeface> RecordingRenderer::loadTypeface(const std::string& path) {
    return device.loadTypeface(path);
}

std::shared_ptr<Texture> RecordingRenderer::createTexture(const Bitmap& bitmap, PixelFormat format) {
    ++texturesMade;
    return device.createTexture(bitmap, format);
}

std::shared_ptr<Texture> RecordingRenderer::loadTexture(const std::string& path, PixelFormat format) {
    noteDecoded(path);
    ++texturesMade;
    return device.loadTexture(path, format);
}

std::shared_ptr<Texture> RecordingRenderer::createTarget(int width, int height) {
    ++texturesMade;
    return device.createTarget(width, height);
}

void RecordingRenderer::begin(Texture* target, Rgba background) {
    device.begin(target, background);
    if (keepsFrames)
        frameUnderWay.emplace_back([=](Renderer& again) { again.begin(target, background); });
}

void RecordingRenderer::setClip(const Rect& pixels) {
    device.setClip(pixels);
    if (keepsFrames)
        frameUnderWay.emplace_back([=](Renderer& again) { again.setClip(pixels); });
}

void RecordingRenderer::draw(Texture* texture, Blend blend, std::span<const Vertex> vertices,
                             std::span<const int> indices) {
    ++drawCalls;
    device.draw(texture, blend, vertices, indices);
    if (!keepsFrames)
        return;
    // The spans only view the caller's memory, so their contents are copied. The texture stays a
    // bare pointer and must still exist when the frame is replayed.
    frameUnderWay.emplace_back([texture, blend, keptVertices = std::vector(vertices.begin(), vertices.end()),
                                keptIndices = std::vector(indices.begin(), indices.end())](Renderer& again) {
        again.draw(texture, blend, keptVertices, keptIndices);
    });
}

void RecordingRenderer::present() {
    device.present();
    // The exchange also resets the count for the next frame: frames of 12, 30 and 7 draws leave
    // 30.
    mostDrawCalls = std::max(mostDrawCalls, std::exchange(drawCalls, 0));
    if (keepsFrames)
        frames.push_back(std::exchange(frameUnderWay, {}));
}

void RecordingRenderer::replay(const Frame& frame) {
    for (const auto& call : frame)
        call(device);
    device.present();
}

void RecordingRenderer::noteDecoded(const std::string& path) const {
    // The const loaders write to this list too, so it is mutable and has its own lock.
    const std::scoped_lock lock(decodedMutex);
    decoded.push_back(path);
}

std::vector<std::string> RecordingRenderer::decodedPictures() const {
    const std::scoped_lock lock(decodedMutex);
    // The copy is made under the lock; later additions do not reach it.
    return decoded;
}
