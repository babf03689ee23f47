#pragma once
// A sound held as mono float samples at 44.1 kHz, made by AudioSynth (or any code that fills a
// sample buffer). Immutable once made; shared by the audio sources that play it, so it is handed
// around as std::shared_ptr<const AudioClip>. Backends convert it to their own format on first play.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  /// Samples are mono at kSampleRate; values outside -1..1 are clipped when played.
  AudioClip(std::string name, std::vector<float> samples);
  static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<float> samples);

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }
  /// Duration in seconds.
  float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }

 private:
  std::string name_;
  std::vector<float> samples_;
};

}  // namespace engine
