/*
 * Holds a sound's samples from the start, or a function that makes them on the first request. The
 * length is fixed at construction either way.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

// length_ is declared before samples_, so it is computed before the move empties the argument;
// 22050 samples give 0.5 s.
AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)),
      length_(static_cast<float>(samples.size()) / kSampleRate),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, float seconds, Synthesise synth)
    : name_(std::move(name)), length_(seconds), synth_(std::move(synth)) {}

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<float> samples) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Lazy(std::string name, float seconds, Synthesise synth) {
  return std::make_shared<const AudioClip>(std::move(name), seconds, std::move(synth));
}

const std::vector<float>& AudioClip::samples() const {
  // Backends may convert on their own thread; the samples are made once whoever asks first.
  std::call_once(made_, [this] {
    // Clips built from samples have no function and keep the stored buffer.
    if (!synth_) return;
    samples_ = synth_();
    synth_ = nullptr;
  });
  return samples_;
}

}  // namespace engine
