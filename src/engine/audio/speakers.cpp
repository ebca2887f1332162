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
#include <utility>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/wave_file.h"

namespace zul {
namespace {

namespace fs = std::filesystem;
using SystemClock = std::chrono::steady_clock;

constexpr size_t kMostVoices = 32;
// The device runs a little behind the game, so a voice that ends this near its clip's end is left to finish.
constexpr float kEndMargin = 0.12f;
// The mixer glides to a new gain within this time. Stopping a source any sooner would click.
constexpr std::chrono::milliseconds kFadeTime(150);

// Longer clips, such as the music, are read from their files while they play instead of being held whole.
constexpr std::uintmax_t kLongestHeldClip = 256 * 1024;
// The pieces of a long clip that are queued at once, and the seconds that each of them holds. Together they last
// through the longest frames, such as those that load a map.
constexpr size_t kStreamPieces = 4;
constexpr double kPieceSeconds = 0.4;

// A clip is only in memory while it plays: reading one is quick, and all of them together are large.
struct Samples {
  Samples() { alGenBuffers(1, &buffer); }
  Samples(const Samples&) = delete;
  Samples& operator=(const Samples&) = delete;
  ~Samples() { alDeleteBuffers(1, &buffer); }

  ALuint buffer = 0;
};

// A long clip on its way to the device, a piece at a time.
class Stream {
 public:
  Stream(WaveFile file, bool loops, float time)
      : file_(std::move(file)),
        format_(file_.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16),
        next_(static_cast<size_t>(std::max(time, 0.0f) * static_cast<float>(file_.rate()))),
        loops_(loops),
        piece_(static_cast<size_t>(kPieceSeconds * file_.rate()) * static_cast<size_t>(file_.channels())) {
    if (loops_ && file_.frames() > 0) next_ %= file_.frames();
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  // The source must have let go of the buffers first.
  ~Stream() { alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data()); }

  // Queues on `source` every piece that it has finished with, refilled, and restarts it if it ran dry.
  void feed(ALuint source) {
    std::array<ALuint, kStreamPieces> free{};
    ALint done = 0;
    if (unused_ > 0) {
      std::copy_n(buffers_.end() - unused_, unused_, free.begin());
      done = std::exchange(unused_, 0);
    } else {
      alGetSourcei(source, AL_BUFFERS_PROCESSED, &done);
      alSourceUnqueueBuffers(source, done, free.data());
    }
    for (ALint i = 0; i < done && fill(free[i]); ++i) alSourceQueueBuffers(source, 1, &free[i]);
    ALint state = 0;
    ALint queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (state != AL_PLAYING && queued > 0) alSourcePlay(source);
  }

 private:
  // False at the end of a clip that does not loop.
  bool fill(ALuint buffer) {
    size_t filled = 0;
    const auto perFrame = static_cast<size_t>(file_.channels());
    while (filled < piece_.size()) {
      const size_t frames = file_.read(next_, std::span(piece_).subspan(filled));
      next_ += frames;
      filled += frames * perFrame;
      if (frames > 0) continue;
      if (!loops_ || next_ == 0) break;
      next_ = 0;
    }
    if (filled == 0) return false;
    alBufferData(buffer, format_, piece_.data(), static_cast<ALsizei>(filled * sizeof(std::int16_t)), file_.rate());
    return true;
  }

  WaveFile file_;
  ALenum format_;
  size_t next_;
  bool loops_;
  std::vector<std::int16_t> piece_;
  std::array<ALuint, kStreamPieces> buffers_{};
  ALint unused_ = kStreamPieces;
};

// One of OpenAL's sources: free, playing a voice, or fading out the last one.
struct Channel {
  ALuint source = 0;
  std::uint64_t voice = 0;
  // One of these two.
  std::shared_ptr<Samples> samples;
  std::unique_ptr<Stream> stream;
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
        channel.stream.reset();
      }
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }

  size_t heldClips() const override {
    if (!ready_) return 0;
    const auto held = std::ranges::count_if(playing_, [](const auto& known) { return !known.second.expired(); });
    const auto streamed =
        std::ranges::count_if(channels_, [](const Channel& channel) { return channel.stream != nullptr; });
    return static_cast<size_t>(held + streamed);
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
    for (Channel& channel : channels_) {
      if (channel.stream && channel.voice) channel.stream->feed(channel.source);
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
    const fs::path path = clipFolder_ / (voice.clip->name + ".wav");
    std::error_code unknown;
    std::optional<WaveFile> file;
    if (fs::file_size(path, unknown) > kLongestHeldClip && !unknown) file = WaveFile::open(path);
    if (file) {
      channel->stream = std::make_unique<Stream>(std::move(*file), voice.loops, voice.time);
      alSourcei(channel->source, AL_LOOPING, AL_FALSE);
    } else {
      channel->samples = samplesOf(voice.clip->name);
      if (!channel->samples) return;
      alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(channel->samples->buffer));
      alSourcei(channel->source, AL_LOOPING, voice.loops);
      alSourcef(channel->source, AL_SEC_OFFSET, voice.time);
    }
    channel->voice = voice.id;
    follow(*channel, voice);
    // Entering in the middle of a wave would click; the next frame fades it in.
    if (voice.time > 0) alSourcef(channel->source, AL_GAIN, 0);
    if (channel->samples) alSourcePlay(channel->source);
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
      channel.stream.reset();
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
