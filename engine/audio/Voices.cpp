#include "engine/audio/Voices.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/MixerLibrary.h"

namespace engine {
namespace {

// Copies that start within this many frames (30 ms) would be heard as one sound, only far too loud.
constexpr uint64_t kSameMoment = 1323;

// The mixer turns a 16-bit sample into a float by this factor, and back by its inverse.
constexpr float kSixteenBitStep = 1.0f / 32768;

int scaled(float share, int full) {
    return std::lround(std::clamp(share, 0.0f, 1.0f) * full);
}

bool sidesAreTheSame(std::span<const float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        if (samples[i] != samples[i + 1]) return false;
    }
    return true;
}

}  // namespace

StoredEffect::StoredEffect(const Mix_Chunk& decoded) : _frames(decoded.alen / (2 * sizeof(float))) {
    const std::span floats(reinterpret_cast<const float*>(decoded.abuf), 2 * _frames);
    _sides = sidesAreTheSame(floats) ? 1 : 2;
    const size_t stride = 3 - _sides;
    _samples.reserve(floats.size() / stride);
    for (size_t i = 0; i < floats.size(); i += stride) {
        const float steps = floats[i] / kSixteenBitStep;
        if (steps != std::nearbyint(steps) || steps < INT16_MIN || steps > INT16_MAX) {
            _samples.clear();
            for (size_t j = 0; j < floats.size(); j += stride) _floats.push_back(floats[j]);
            break;
        }
        _samples.push_back(static_cast<std::int16_t>(steps));
    }
    _samples.shrink_to_fit();
}

float StoredEffect::sample(size_t frame, int side) const {
    const size_t i = _sides == 1 ? frame : 2 * frame + side;
    return _floats.empty() ? _samples[i] * kSixteenBitStep : _floats[i];
}

void StoredEffect::widen(size_t frame, std::span<float> samples) const {
    const size_t end = std::min(_frames, frame + samples.size() / 2);
    for (size_t i = 0; frame < end; ++frame, i += 2) {
        samples[i] = sample(frame, 0);
        samples[i + 1] = sample(frame, 1);
    }
}

// The mixer plays only floats that it holds whole, and an effect's would take twice its stored size again for each
// voice. So the channel is given silence as long as the sound, from a mapping that is never written and so takes no
// memory, and this effect of the channel's own writes the sound's floats into the mixer's copy of it as it plays.
struct Voices::Reader {
    std::shared_ptr<const StoredEffect> effect;
    double speed = 1;
    size_t frames = 0;    // as played: at another speed than 1 they are not the effect's
    size_t frame = 0;     // the next to be played
    double position = 0;  // in the effect, of that frame

    Reader(std::shared_ptr<const StoredEffect> effect, float pitch)
        : effect(std::move(effect)), speed(std::clamp(pitch, 0.25f, 4.0f)) {
        if (speed == 1) {
            frames = this->effect->frames();
        } else {
            for (double at = 0; at + 1 < this->effect->frames(); at += speed) ++frames;
        }
    }

    // Runs on the audio thread, on each part of the channel's share of a mix in turn.
    static void read(int, void* stream, int bytes, void* self) {
        auto& reader = *static_cast<Reader*>(self);
        std::span samples(static_cast<float*>(stream), bytes / sizeof(float));
        while (samples.size() >= 2 && reader.frames > 0) {
            if (reader.frame == reader.frames) reader.frame = 0, reader.position = 0;  // a loop starts again
            const size_t count = std::min(samples.size() / 2, reader.frames - reader.frame);
            reader.write(samples.first(2 * count));
            samples = samples.subspan(2 * count);
        }
    }

    // Between two frames, a sound played at another speed lies on the line between them.
    void write(std::span<float> samples) {
        if (speed == 1) {
            effect->widen(frame, samples);
            frame += samples.size() / 2;
            return;
        }
        for (size_t i = 0; i < samples.size(); i += 2, ++frame, position += speed) {
            const auto whole = static_cast<size_t>(position);
            const auto share = static_cast<float>(position - whole);
            for (const int side : {0, 1}) {
                samples[i + side] = std::lerp(effect->sample(whole, side), effect->sample(whole + 1, side), share);
            }
        }
    }
};

Voices::Voices() = default;
Voices::~Voices() = default;

SoundId Voices::play(const Request& request, std::shared_ptr<const StoredEffect> effect, uint64_t now) {
    releaseEnded();
    const std::vector<int> copies = channelsPlayingOnce(request.file);
    if (!copies.empty()) {
        const Voice& newest = _voices[copies.back()];
        if (newest.request == request && now - newest.start < kSameMoment) return newest.id;
    }
    if (std::ssize(copies) >= kMostCopies) mixer().haltChannel(copies.front());

    auto reader = std::make_unique<Reader>(std::move(effect), request.pitch);
    const size_t bytes = reader->frames * 2 * sizeof(float);
    const std::shared_ptr<const void> zeros = silence(bytes);
    if (!zeros) return 0;
    const int channel = freeChannel();
    Voice& voice = _voices[channel];
    voice.chunk.reset();
    voice = {++_lastId,
             request,
             now,
             std::move(reader),
             {mixer().quickLoadRaw(static_cast<Uint8*>(const_cast<void*>(zeros.get())), bytes),
              [zeros](Mix_Chunk* chunk) { freeChunk(chunk); }}};
    if (!voice.chunk || !mixer().registerEffect(channel, Reader::read, nullptr, voice.reader.get())) return 0;
    mixer().volume(channel, scaled(request.gain, MIX_MAX_VOLUME));
    mixer().setPanning(channel, scaled(1 - request.pan, 255), scaled(1 + request.pan, 255));
    if (mixer().playChannel(channel, voice.chunk.get(), request.loop ? -1 : 0) < 0) {
        mixer().unregisterAllEffects(channel);
        return 0;
    }
    return voice.id;
}

void Voices::stop(SoundId id) {
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice != _voices.end()) mixer().haltChannel(voice - _voices.begin());
}

// A sound that has ended is no longer read by the mixer, so what it was read from can go.
void Voices::releaseEnded() {
    for (int channel = 0; channel < std::ssize(_voices); ++channel) {
        Voice& voice = _voices[channel];
        if (voice.chunk && !mixer().playing(channel)) {
            voice.chunk.reset();
            voice.reader.reset();
        }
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

// Zeros, as many as the longest sound so far needs. A page that is only read is the system's one page of zeros.
std::shared_ptr<const void> Voices::silence(size_t bytes) {
    if (bytes > _silenceBytes) {
        const size_t length = std::max(bytes, 2 * _silenceBytes);
        void* zeros = mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (zeros == MAP_FAILED) return nullptr;
        _silence.reset(zeros, [length](const void* mapping) { munmap(const_cast<void*>(mapping), length); });
        _silenceBytes = length;
    }
    return _silence;
}

}  // namespace engine
