#pragma once

#include "engine/audio/AudioPlayer.h"

#include <memory>

/// The player on the default sound device; null when there is none.
[[nodiscard]] std::unique_ptr<AudioPlayer> openSdlAudio();
