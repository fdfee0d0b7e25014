#include "engine/audio/Voices.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/MixerLibrary.h"

namespace engine {
namespace {

// Copies that start within this many frames (30 ms) would be heard as one sound, only far too loud.
constexpr uint64_t kSameMoment = 1323;

// The chunk only borrows the samples, so its deleter keeps them.
Clip clipOf(std::vector<float> floats) {
    auto samples = std::make_shared<std::vector<float>>(std::move(floats));
    return {mixer().quickLoadRaw(reinterpret_cast<Uint8*>(samples->data()), samples->size() * sizeof(float)),
            [samples](Mix_Chunk* chunk) { freeChunk(chunk); }};
}

Clip repitched(const Clip& clip, float pitch) {
    const double speed = std::clamp(pitch, 0.25f, 4.0f);
    const auto* source = reinterpret_cast<const float*>(clip->abuf);
    const size_t frames = clip->alen / (2 * sizeof(float));
    std::vector<float> samples;
    for (double position = 0; position + 1 < frames; position += speed) {
        const auto frame = static_cast<size_t>(position);
        const auto share = static_cast<float>(position - frame);
        for (size_t i : {2 * frame, 2 * frame + 1}) samples.push_back(std::lerp(source[i], source[i + 2], share));
    }
    return clipOf(std::move(samples));
}

// The mixer turns a 16-bit sample into a float by this factor, and back by its inverse.
constexpr float kSixteenBitStep = 1.0f / 32768;

int scaled(float share, int full) {
    return std::lround(std::clamp(share, 0.0f, 1.0f) * full);
}

}  // namespace

StoredEffect::StoredEffect(const Mix_Chunk& decoded) {
    const std::span floats(reinterpret_cast<const float*>(decoded.abuf), decoded.alen / sizeof(float));
    _samples.reserve(floats.size());
    for (const float sample : floats) {
        const float steps = sample / kSixteenBitStep;
        if (steps != std::nearbyint(steps) || steps < INT16_MIN || steps > INT16_MAX) {
            _samples.clear();
            _floats.assign(floats.begin(), floats.end());
            break;
        }
        _samples.push_back(static_cast<std::int16_t>(steps));
    }
    _samples.shrink_to_fit();
}

Clip StoredEffect::clip() const {
    if (!_floats.empty()) return clipOf(_floats);
    std::vector<float> floats(_samples.size());
    std::ranges::transform(_samples, floats.begin(), [](std::int16_t sample) { return sample * kSixteenBitStep; });
    return clipOf(std::move(floats));
}

SoundId Voices::play(const Request& request, const Clip& clip, uint64_t now) {
    releaseEnded();
    const std::vector<int> copies = channelsPlayingOnce(request.file);
    if (!copies.empty()) {
        const Voice& newest = _voices[copies.back()];
        if (newest.request == request && now - newest.start < kSameMoment) return newest.id;
    }
    if (std::ssize(copies) >= kMostCopies) mixer().haltChannel(copies.front());

    const int channel = freeChannel();
    Voice& voice = _voices[channel];
    voice = {++_lastId, request, now, request.pitch == 1 ? clip : repitched(clip, request.pitch)};
    mixer().volume(channel, scaled(request.gain, MIX_MAX_VOLUME));
    mixer().setPanning(channel, scaled(1 - request.pan, 255), scaled(1 + request.pan, 255));
    return mixer().playChannel(channel, voice.clip.get(), request.loop ? -1 : 0) < 0 ? 0 : voice.id;
}

void Voices::stop(SoundId id) {
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice != _voices.end()) mixer().haltChannel(voice - _voices.begin());
}

// A sound that has ended is no longer read by the mixer, so its samples can go.
void Voices::releaseEnded() {
    for (int channel = 0; channel < std::ssize(_voices); ++channel) {
        if (_voices[channel].clip && !mixer().playing(channel)) _voices[channel].clip.reset();
    }
}

// Oldest first. Loops are left out: they end only when they are stopped.
std::vector<int> Voices::channelsPlayingOnce(const std::string& file) const {
    std::vector<int> channels;
    for (int channel = 0; channel < std::ssize(_voices); ++channel) {
        const Request& request = _voices[channel].request;
        if (request.file == file && !request.loop && mixer().playing(channel)) channels.push_back(channel);
    }
    std::ranges::sort(channels, {}, [this](int channel) { return _voices[channel].id; });
    return channels;
}

int Voices::freeChannel() {
    for (int channel = 0; channel < std::ssize(_voices); ++channel) {
        if (!mixer().playing(channel)) return channel;
    }
    _voices.emplace_back();
    return mixer().allocateChannels(_voices.size()) - 1;
}

}  // namespace engine
