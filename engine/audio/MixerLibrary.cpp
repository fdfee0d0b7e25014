/*
 * Binds the mixer's functions, and one of ALSA's, by name at run time and keeps them in one table.
 * The first openMixerLibrary call does the lookups, and its outcome is kept either way, so a
 * failure is not tried again. mixer() hands out that same table unchecked: a caller must first
 * have seen openMixerLibrary return non-null.
 */
#include "engine/audio/MixerLibrary.h"

#include <optional>

#include "engine/base/Library.h"

namespace engine {
namespace {

std::optional<MixerLibrary> open() {
    const Library mix("libSDL2_mixer-2.0.so.0");
    MixerLibrary m;
    // The chain stops at the first name that is not found, so that lookup's reason stays in SDL's
    // error. The pointers after it are then unset, which is why the table is given out whole or
    // not at all.
    const bool found = mix.find("Mix_OpenAudioDevice", m.openAudioDevice) && mix.find("Mix_CloseAudio", m.closeAudio) &&
                       mix.find("Mix_Quit", m.quit) && mix.find("Mix_RegisterEffect", m.registerEffect) &&
                       mix.find("Mix_UnregisterAllEffects", m.unregisterAllEffects) &&
                       mix.find("Mix_AllocateChannels", m.allocateChannels) && mix.find("Mix_LoadWAV", m.loadWAV) &&
                       mix.find("Mix_QuickLoad_RAW", m.quickLoadRaw) && mix.find("Mix_FreeChunk", m.freeChunk) &&
                       mix.find("Mix_PlayChannel", m.playChannel) && mix.find("Mix_Playing", m.playing) &&
                       mix.find("Mix_HaltChannel", m.haltChannel) && mix.find("Mix_Pause", m.pause) &&
                       mix.find("Mix_Resume", m.resume) && mix.find("Mix_Volume", m.volume) &&
                       mix.find("Mix_SetPanning", m.setPanning) && mix.find("Mix_LoadMUS", m.loadMusic) &&
                       mix.find("Mix_FreeMusic", m.freeMusic) && mix.find("Mix_PlayMusic", m.playMusic) &&
                       mix.find("Mix_PlayingMusic", m.playingMusic) && mix.find("Mix_HaltMusic", m.haltMusic) &&
                       mix.find("Mix_PauseMusic", m.pauseMusic) && mix.find("Mix_ResumeMusic", m.resumeMusic) &&
                       Library("libasound.so.2").find("snd_lib_error_set_handler", m.setAlsaErrorHandler);
    return found ? std::optional(m) : std::nullopt;
}

}  // namespace

const MixerLibrary* openMixerLibrary() {
    static const std::optional<MixerLibrary> library = open();
    return library ? &*library : nullptr;
}

const MixerLibrary& mixer() {
    return *openMixerLibrary();
}

}  // namespace engine
