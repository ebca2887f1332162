#include <AL/al.h>
#include <AL/alc.h>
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

// One of OpenAL's sources: free, playing a voice, or fading out the last one.
struct Channel {
  ALuint source = 0;
  std::uint64_t voice = 0;
  bool nearlyDone = false;
  std::optional<SystemClock::time_point> fadeEnd;
};

class Speakers : public AudioOutput {
 public:
  explicit Speakers(fs::path clipFolder) : opener_([this, folder = std::move(clipFolder)] { open(folder); }) {}

  ~Speakers() override {
    opener_.join();
    if (ready_) {
      for (Channel& channel : channels_) alDeleteSources(1, &channel.source);
      for (auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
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
  void open(const fs::path& clipFolder) {
    device_ = alcOpenDevice(nullptr);
    context_ = device_ ? alcCreateContext(device_, nullptr) : nullptr;
    if (!context_) return;
    alcMakeContextCurrent(context_);
    alDistanceModel(AL_NONE);
    for (Channel& channel : channels_) alGenSources(1, &channel.source);
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(clipFolder, noFolder)) load(entry.path());
    ready_ = true;
  }

  void load(const fs::path& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &size)) return;
    ALuint& buffer = buffers_[file.stem()];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                 static_cast<ALsizei>(size), format.freq);
    SDL_FreeWAV(samples);
  }

  void start(const Voice& voice) {
    const auto buffer = buffers_.find(voice.clip->name);
    const auto channel = std::ranges::find_if(channels_, [](const Channel& one) { return !one.voice && !one.fadeEnd; });
    if (buffer == buffers_.end() || channel == channels_.end()) return;
    channel->voice = voice.id;
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer->second));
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
    }
  }

  // Until `ready_`, these belong to the opening thread.
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::map<std::string, ALuint> buffers_;
  std::array<Channel, 2 * kMostVoices> channels_;

  std::atomic<bool> ready_ = false;
  std::thread opener_;
};

}  // namespace

std::shared_ptr<AudioOutput> openSpeakers(fs::path clipFolder) {
  return std::make_shared<Speakers>(std::move(clipFolder));
}

}  // namespace zul
