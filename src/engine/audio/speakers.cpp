#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>
#include <SDL_audio.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "engine/audio/audio_output.h"

namespace zul {
namespace {

namespace fs = std::filesystem;
using SystemClock = std::chrono::steady_clock;

constexpr size_t kMostVoices = 32;
// The device runs a little behind the game, so a voice that ends this near its clip's end is left to finish.
constexpr float kEndMargin = 0.12f;
// The mixer glides to a new gain within this time. Stopping a source any sooner would click.
constexpr std::chrono::milliseconds kFadeTime(150);

// A clip is only in memory while it plays: reading one is quick, and all of them together are large.
struct Samples {
  Samples() { alGenBuffers(1, &buffer); }
  Samples(const Samples&) = delete;
  Samples& operator=(const Samples&) = delete;
  ~Samples() { alDeleteBuffers(1, &buffer); }

  ALuint buffer = 0;
};

// One of OpenAL's sources: free, playing a voice, or fading out the last one.
struct Channel {
  ALuint source = 0;
  std::uint64_t voice = 0;
  std::shared_ptr<Samples> samples;
  bool nearlyDone = false;
  std::optional<SystemClock::time_point> fadeEnd;
};

class Speakers : public AudioOutput {
 public:
  explicit Speakers(fs::path clipFolder) : clipFolder_(std::move(clipFolder)), opener_([this] { open(); }) {}

  ~Speakers() override {
    opener_.join();
    if (ready_) {
      for (Channel& channel : channels_) {
        alDeleteSources(1, &channel.source);
        channel.samples.reset();
      }
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }

  void play(std::span<const Voice> voices) override {
    if (!ready_) return;
    voices = voices.first(std::min(voices.size(), kMostVoices));
    for (Channel& channel : channels_) {
      if (std::ranges::find(voices, channel.voice, &Voice::id) == voices.end()) retire(channel);
    }
    for (const Voice& voice : voices) {
      const auto channel = std::ranges::find(channels_, voice.id, &Channel::voice);
      if (channel == channels_.end()) {
        start(voice);
      } else {
        follow(*channel, voice);
      }
    }
  }

 private:
  void open() {
    device_ = alcOpenDevice(nullptr);
    // Every voice would keep room for mixing into effects, which the game has none of.
    const std::array<ALCint, 3> attributes = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    context_ = device_ ? alcCreateContext(device_, attributes.data()) : nullptr;
    if (!context_) return;
    alcMakeContextCurrent(context_);
    alDistanceModel(AL_NONE);
    for (Channel& channel : channels_) alGenSources(1, &channel.source);
    ready_ = true;
  }

  // Null when the file is missing.
  std::shared_ptr<Samples> samplesOf(const std::string& clipName) {
    std::weak_ptr<Samples>& known = playing_[clipName];
    if (std::shared_ptr<Samples> samples = known.lock()) return samples;
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV((clipFolder_ / (clipName + ".wav")).c_str(), &format, &bytes, &size)) return nullptr;
    auto samples = std::make_shared<Samples>();
    alBufferData(samples->buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, bytes,
                 static_cast<ALsizei>(size), format.freq);
    SDL_FreeWAV(bytes);
    known = samples;
    return samples;
  }

  void start(const Voice& voice) {
    const auto channel = std::ranges::find_if(channels_, [](const Channel& one) { return !one.voice && !one.fadeEnd; });
    if (channel == channels_.end()) return;
    channel->samples = samplesOf(voice.clip->name);
    if (!channel->samples) return;
    channel->voice = voice.id;
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(channel->samples->buffer));
    alSourcei(channel->source, AL_LOOPING, voice.loops);
    alSourcef(channel->source, AL_SEC_OFFSET, voice.time);
    follow(*channel, voice);
    // Entering in the middle of a wave would click; the next frame fades it in.
    if (voice.time > 0) alSourcef(channel->source, AL_GAIN, 0);
    alSourcePlay(channel->source);
  }

  static void follow(Channel& channel, const Voice& voice) {
    channel.nearlyDone = !voice.loops && voice.clip->length - voice.time < kEndMargin;
    alSourcef(channel.source, AL_GAIN, voice.gain);
    // OpenAL's space is right-handed: its listener looks along -z.
    alSource3f(channel.source, AL_POSITION, voice.offset.x, voice.offset.y, -voice.offset.z);
  }

  static void retire(Channel& channel) {
    if (channel.voice) {
      channel.voice = 0;
      channel.fadeEnd = SystemClock::now() + kFadeTime;
      if (!channel.nearlyDone) alSourcef(channel.source, AL_GAIN, 0);
    } else if (channel.fadeEnd && SystemClock::now() >= *channel.fadeEnd) {
      channel.fadeEnd.reset();
      alSourceStop(channel.source);
      alSourcei(channel.source, AL_BUFFER, 0);
      channel.samples.reset();
    }
  }

  const fs::path clipFolder_;
  std::map<std::string, std::weak_ptr<Samples>> playing_;

  // Until `ready_`, these belong to the opening thread.
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::array<Channel, 2 * kMostVoices> channels_;

  std::atomic<bool> ready_ = false;
  std::thread opener_;
};

}  // namespace

std::shared_ptr<AudioOutput> openSpeakers(fs::path clipFolder) {
  return std::make_shared<Speakers>(std::move(clipFolder));
}

}  // namespace zul
