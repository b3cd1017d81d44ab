#pragma once

#include "engine/render/Renderer.h"

/// Null when the file is no font.
[[nodiscard]] std::unique_ptr<Typeface> loadSdlTypeface(const std::string& path);
