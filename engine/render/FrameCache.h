#pragma once

#include "engine/render/SpriteFrame.h"

#include <unordered_map>

/// The frames of the sprite sheets that are loaded, by name. assets/README.md gives the sheet format.
class FrameCache {
public:
    static FrameCache* getInstance();

    /// Picture pixels a point, for the frames made from now on.
    void setContentScale(float pixelsPerPoint) { contentScale = pixelsPerPoint; }

    /// Loads the frames of a sheet's property list, and its texture. Adding a sheet again does nothing.
    void addSheet(const std::string& plist);
    /// Sprites and animations keep the frames that they hold.
    void removeSheet(const std::string& plist);
    void clear();

    /// Null when no loaded sheet has the frame.
    [[nodiscard]] FrameRef find(const std::string& name) const;
    /// As find, for a frame that must be there: a miss is logged as an error.
    [[nodiscard]] FrameRef require(const std::string& name) const;
    /// A whole picture file as a frame. Null, with an error line, when it cannot be loaded.
    [[nodiscard]] FrameRef loadPicture(const std::string& file) const;

private:
    /// The full size is in pixels too. It is larger than the rectangle for a picture that is stored shrunk.
    [[nodiscard]] FrameRef makeFrame(const std::string& name, std::shared_ptr<Texture> texture, const Rect& pixels,
                                     Size fullSize) const;

    float contentScale = 1;
    std::unordered_map<std::string, FrameRef> frames;
    std::unordered_map<std::string, std::vector<std::string>> namesBySheet;
};
