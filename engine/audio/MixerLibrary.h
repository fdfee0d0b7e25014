// The sound mixer's library, and ALSA's, opened as the sound device first opens rather than with the program: with
// the decoders and sound servers that the mixer brings along, binding them at start-up held back the first frame by
// several milliseconds, and nothing sounds in it.
#pragma once

#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

namespace engine {

struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_RegisterEffect) registerEffect;
    decltype(&Mix_UnregisterAllEffects) unregisterAllEffects;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV) loadWAV;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_SetPanning) setPanning;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_PlayingMusic) playingMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&snd_lib_error_set_handler) setAlsaErrorHandler;
};

// Opens the libraries on the first call. Null, with the reason in SDL's error, if one of them
// or one of their functions cannot be found.
const MixerLibrary* openMixerLibrary();

// Once opened.
const MixerLibrary& mixer();

// A decoded sound's deleter.
inline void freeChunk(Mix_Chunk* chunk) {
    mixer().freeChunk(chunk);
}

}  // namespace engine
