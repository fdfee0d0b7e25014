#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <span>

#include <malloc.h>

#include "engine/audio/Limiter.h"
#include "engine/audio/Voices.h"
#include "engine/base/Assets.h"
#include "support/ScratchFolder.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int kRate = 44100;
constexpr char kBeep[] = "sounds/count_down.ogg";
constexpr char kWarning[] = "sounds/boss_warn.ogg";
constexpr char kShield[] = "sounds/skill_protect.ogg";  // below the limiter's knee
constexpr char kMusic[] = "sounds/boss_battle_ground.ogg";

using Side = std::vector<float>;

// What the main thread's allocations hold, in the heap and in mappings of their own.
std::ptrdiff_t heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return std::ptrdiff_t(info.uordblks + info.hblkhd);
}

using Decoded = std::shared_ptr<Mix_Chunk>;

Decoded decode(const char* file) {
    return {Mix_LoadWAV(findAsset(file).value().c_str()), Mix_FreeChunk};
}

float peak(const Side& side) {
    const auto [low, high] = std::ranges::minmax(side);
    return std::max(-low, high);
}

// From the first sample that is not silence to the last.
Side audible(const Side& side) {
    const auto first = std::ranges::find_if(side, std::identity());
    if (first == side.end()) return {};
    return {first, std::find_if(side.rbegin(), side.rend(), std::identity()).base()};
}

// Listens to what the real mixer sends to its device. All waiting is for frames to be mixed, never for time to
// pass, and no result depends on the frame at which a call took effect.
class AudioTest : public testing::Test {
protected:
    struct Recording {
        Side left;
        Side right;
    };

    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", true);
        SDL_setenv("SDL_DISKAUDIODELAY", "2", true);  // ms a buffer: ten times as fast as it would be heard
        player.preloadEffect(kBeep);
        ASSERT_TRUE(Mix_QuerySpec(nullptr, nullptr, nullptr));
        Mix_SetPostMix(tap, this);
    }

    void TearDown() override {
        Mix_SetPostMix(nullptr, nullptr);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

    void mix(double seconds) {
        std::unique_lock lock(_mutex);
        const size_t wanted = _recording.left.size() + seconds * kRate;
        _mixed.wait(lock, [&] { return _recording.left.size() >= wanted; });
    }

    // Everything since the last take, and so many seconds more.
    Recording take(double seconds) {
        mix(seconds);
        const std::lock_guard lock(_mutex);
        return std::exchange(_recording, {});
    }

    // The decoded sound played at the given speed: the points between two frames are drawn on the line between them.
    static Recording drawnOut(const Decoded& decoded, float speed) {
        const std::span floats(reinterpret_cast<const float*>(decoded->abuf), decoded->alen / sizeof(float));
        Recording drawn;
        if (speed == 1) {
            for (size_t i = 0; i < floats.size(); ++i) (i % 2 ? drawn.right : drawn.left).push_back(floats[i]);
            return drawn;
        }
        for (double position = 0; position + 1 < floats.size() / 2; position += speed) {
            const auto frame = static_cast<size_t>(position);
            const auto share = static_cast<float>(position - frame);
            drawn.left.push_back(std::lerp(floats[2 * frame], floats[2 * frame + 2], share));
            drawn.right.push_back(std::lerp(floats[2 * frame + 1], floats[2 * frame + 3], share));
        }
        return drawn;
    }

    bool isSounding() {
        take(0.05);
        return peak(take(0.6).left) > 0;
    }

    Audio player;

private:
    static void tap(void* self, Uint8* stream, int bytes) {
        auto& test = *static_cast<AudioTest*>(self);
        const std::span samples(reinterpret_cast<const float*>(stream), bytes / sizeof(float));
        const std::lock_guard lock(test._mutex);
        for (size_t i = 0; i < samples.size(); ++i) {
            (i % 2 ? test._recording.right : test._recording.left).push_back(samples[i]);
        }
        test._mixed.notify_one();
    }

    std::mutex _mutex;
    std::condition_variable _mixed;
    Recording _recording;
};

TEST_F(AudioTest, PitchPanAndGainShapeOnlyTheirOwnEffect) {
    player.playEffect(kBeep, false, 2, -1, 0.5f);
    const Recording shaped = take(1);
    player.playEffect(kBeep);
    const Recording plain = take(1);

    EXPECT_EQ(peak(shaped.right), 0);
    EXPECT_GT(peak(plain.right), 0.1);
    EXPECT_NEAR(peak(shaped.left) / peak(plain.left), 0.5, 0.03);
    EXPECT_NEAR(audible(shaped.left).size() * 2.0, audible(plain.left).size(), 100);
}

// Kept as the 16-bit samples that the decoder gave, an effect takes half the memory, or a quarter where its two sides
// are the same, and still plays its floats: at its own pitch exactly as decoded, at another as if the decoded floats
// were drawn out. Copies playing at once take no more memory.
TEST_F(AudioTest, EffectsAreKeptSmallAndPlayExactlyAsDecoded) {
    struct Case {
        const char* file;
        float pitch;
        size_t shareKept;
    };
    for (const auto& [file, pitch, shareKept] : {Case{kShield, 1, 2}, Case{"sounds/hit.ogg", 1, 4},
                                                 Case{kShield, 0.75f, 2}, Case{"sounds/hit.ogg", 1.5f, 4}}) {
        SCOPED_TRACE(file + std::string(" at ") + std::to_string(pitch));
        const Decoded decoded = decode(file);
        player.unloadEffect(file);
        const std::size_t before = player.effectBytes();
        player.preloadEffect(file);
        EXPECT_EQ(player.effectBytes() - before, decoded->alen / shareKept);

        take(0.05);
        const std::ptrdiff_t heldBefore = heapBytes();
        player.playEffect(file, false, pitch, -1);
        player.playEffect(file, false, pitch, 1);
        // A float copy of the effect would take twice its decoded samples; the bound leaves room for what the
        // mixer's threads happen to allocate meanwhile on a busy machine.
        EXPECT_LT(heapBytes() - heldBefore, std::ptrdiff_t(decoded->alen));
        const Recording heard = take(2);
        const Recording expected = drawnOut(decoded, pitch);
        EXPECT_EQ(audible(heard.left), audible(expected.left));
        EXPECT_EQ(audible(heard.right), audible(expected.right));
    }

    std::vector<float> finer{0.5f, 0.1f};  // which no 16-bit sample gives
    const StoredEffect kept(Mix_Chunk{0, reinterpret_cast<Uint8*>(finer.data()), sizeof(float) * 2, MIX_MAX_VOLUME});
    EXPECT_EQ(kept.bytes(), sizeof(float) * 2);
    std::vector<float> played(2);
    kept.widen(0, played);
    EXPECT_EQ(played, finer);
}

TEST_F(AudioTest, LoopingEffectsPlayUntilPausedOrStopped) {
    const SoundId ended = player.playEffect("sounds/missileBoom.mp3");
    EXPECT_GT(peak(take(1).left), 0.1);
    const SoundId loop = player.playEffect(kBeep, true);
    player.stopEffect(ended);  // its channel is now the loop's
    player.unloadEffect(kBeep);
    mix(1);
    EXPECT_TRUE(isSounding());
    player.pauseAllEffects();
    EXPECT_FALSE(isSounding());
    player.resumeAllEffects();
    EXPECT_TRUE(isSounding());
    player.stopEffect(loop);
    EXPECT_FALSE(isSounding());

    player.playEffect(kBeep, true);
    player.playEffect(kWarning, true);
    player.stopAllEffects();
    EXPECT_FALSE(isSounding());
}

TEST_F(AudioTest, ADinNeitherClipsNorCutsOffTheWarning) {
    player.playEffect(kWarning, false, 1, -1);
    const size_t wholeWarning = audible(take(4).left).size();

    player.playEffect(kWarning, false, 1, -1);
    for (int i = 0; i < 40; ++i) {
        player.playEffect("sounds/explodeEffect.ogg", true, 1, 1);
        player.playEffect("sounds/hit_1.ogg", false, 1 + i * 0.01f, 1);
    }
    const Recording din = take(4);

    EXPECT_EQ(audible(din.left).size(), wholeWarning);
    EXPECT_GT(peak(din.right), 0.9);
    EXPECT_LE(peak(din.right), Limiter::kCeiling + 1e-6);
    // Turned down, not flattened: hardly any sample lies near the top.
    EXPECT_LT(std::ranges::count_if(din.right, [](float sample) { return std::abs(sample) > 0.9f; }),
              std::ssize(din.right) / 100);
}

TEST_F(AudioTest, CopiesOfOneSoundAreMergedWhenSimultaneousAndLimitedInNumber) {
    player.shutDown();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    player.preloadEffect(kBeep);
    const auto minuteLong = std::make_shared<const StoredEffect>(*decode(kMusic));  // no copy ends during the test
    Voices voices;

    const SoundId first = voices.play({kMusic}, minuteLong, 0);
    EXPECT_EQ(voices.play({kMusic}, minuteLong, 100), first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    for (int i = 1; i <= 20; ++i) EXPECT_NE(voices.play({kMusic}, minuteLong, i * kRate / 10), first);
    voices.stop(first);  // it has already given way
    EXPECT_EQ(Mix_Playing(-1), Voices::kMostCopies);
}

TEST_F(AudioTest, MusicLoopsWithoutAGapAndIsNotRestartedByAskingAgain) {
    const size_t period = decode(kBeep)->alen / (2 * sizeof(float));
    for (int i = 0; i < 3; ++i) {
        player.playMusic(kBeep, true);
        mix(0.2);
    }
    const Side heard = audible(take(2).left);

    ASSERT_GT(heard.size(), 3 * period);
    EXPECT_TRUE(std::equal(heard.begin() + period, heard.end(), heard.begin()));
}

TEST_F(AudioTest, EffectsLoopWithoutAGapAtAnyPitch) {
    for (const float pitch : {1.0f, 0.75f}) {
        SCOPED_TRACE(pitch);
        const size_t period = drawnOut(decode(kBeep), pitch).left.size();
        const SoundId loop = player.playEffect(kBeep, true, pitch);
        const Side heard = audible(take(2).left);
        player.stopEffect(loop);
        take(0);  // what was mixed of the loop after the take, which would open the next recording

        ASSERT_GT(heard.size(), 2 * period);
        EXPECT_TRUE(std::equal(heard.begin() + period, heard.end(), heard.begin()));
    }
}

TEST_F(AudioTest, MusicPausesStopsAndStartsAgain) {
    player.playMusic(kMusic, true);
    player.stopAllEffects();
    EXPECT_TRUE(isSounding());
    player.pauseMusic();
    EXPECT_FALSE(isSounding());
    player.resumeMusic();
    EXPECT_TRUE(isSounding());
    for (const bool release : {false, true}) {
        player.stopMusic(release);
        player.resumeMusic();
        EXPECT_FALSE(isSounding());
        player.playMusic(kMusic, true);
        EXPECT_TRUE(isSounding());
    }
}

TEST_F(AudioTest, EffectsDecodedBesideTheGamePlayAndAShutDownWaitsForThem) {
    player.preloadEffects("sounds");
    player.preloadEffect(kWarning);
    player.playMusic(kMusic, true);  // opened while the effects decode
    player.stopMusic();
    EXPECT_NE(player.playEffect(kWarning), 0u);
    EXPECT_TRUE(isSounding());

    player.preloadEffects("sounds");
    player.shutDown();
    EXPECT_TRUE(missingAssets().empty());
}

TEST_F(AudioTest, AMissingGarbledOrCutShortFileIsReportedAndPlaysNothing) {
    ScratchFolder cut;
    for (const char* file : {"sounds/game_bg.ogg", "sounds/missileBoom.mp3"}) {
        const std::string whole = readAsset(file).value();
        cut.write(file, std::string_view(whole).substr(0, whole.size() / 2));
    }
    setAssetFolders({cut.path(), builtAssetFolder()});
    for (const std::string file :
         {"sounds/absent.ogg", "fonts/strings.xml", "sounds/game_bg.ogg", "sounds/missileBoom.mp3"}) {
        player.playMusic(kMusic, true);
        player.playMusic(file, true);
        EXPECT_EQ(player.playEffect(file, true), 0u);
        EXPECT_FALSE(isSounding());
        EXPECT_THAT(missingAssets(), Contains(file));
    }
    setAssetFolders({builtAssetFolder()});
}

TEST_F(AudioTest, WithoutADeviceItSaysWhyOnceAndStillTellsTheObserver) {
    player.shutDown();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
    std::vector<std::string> told;
    player.setObserver([&](const std::string& file) { told.push_back(file); });

    testing::internal::CaptureStderr();
    player.playMusic(kMusic, true);
    EXPECT_EQ(player.playEffect(kBeep), 0u);
    player.stopMusic(true);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(log, HasSubstr("'absent' not available"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
    EXPECT_THAT(told, ElementsAre(kMusic, kBeep));
}

}  // namespace
