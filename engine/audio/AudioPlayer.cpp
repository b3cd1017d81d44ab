/*
 * Hands out the installed player, or a static silent one while none is set.
 */
#include "engine/audio/AudioPlayer.h"

namespace {
AudioPlayer* installed = nullptr;
}

AudioPlayer* AudioPlayer::getInstance() {
    static AudioPlayer silent;
    return installed ? installed : &silent;
}

void AudioPlayer::install(AudioPlayer* player) {
    installed = player;
}
