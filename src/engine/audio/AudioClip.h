#pragma once
// A sound held as mono float samples at 44.1 kHz, made by AudioSynth (or any code that fills a
// sample buffer). Immutable once made; shared by the audio sources that play it, so it is handed
// around as std::shared_ptr<const AudioClip>. Backends convert it to their own format on first play.
// A clip may also be synthesised on first use: its length is given up front, so that a backend
// that plays nothing never makes its samples.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  using Synthesise = std::function<std::vector<float>()>;

  /// Samples are mono at kSampleRate; values outside -1..1 are clipped when played.
  AudioClip(std::string name, std::vector<float> samples);
  /// A clip of that many seconds whose samples synth() makes the first time they are asked for.
  AudioClip(std::string name, float seconds, Synthesise synth);
  static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<float> samples);
  static std::shared_ptr<const AudioClip> Lazy(std::string name, float seconds, Synthesise synth);

  const std::string& name() const { return name_; }
  /// The samples, synthesised now when this is their first use.
  const std::vector<float>& samples() const;
  /// Duration in seconds, known without the samples.
  float length() const { return length_; }

 private:
  std::string name_;
  float length_;
  mutable std::vector<float> samples_;
  mutable Synthesise synth_;
  mutable std::once_flag made_;
};

}  // namespace engine
