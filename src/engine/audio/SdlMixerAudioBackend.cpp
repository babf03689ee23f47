/*
 * Plays clips through SDL_mixer, or passes channel calls to a silent backend once opening the
 * device has failed. AcquireChannel has to come first, since it settles which of the two is used.
 * Indices in inUse_ are the mixer's channel numbers. converted_ caches one device-format copy per
 * clip, kept until destruction or until another clip turns up at the same address.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

SdlMixerAudioBackend::SdlMixerAudioBackend() = default;

// Playback halts before the chunks are freed, because the mixer reads their memory while playing.
SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  if (!opened_) return;
  Mix_HaltChannel(-1);
  for (auto& [key, c] : converted_) FreeConverted(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioBackend::EnsureOpen() {
  // Either outcome is remembered, so a missing device is neither retried nor logged again for each
  // source.
  if (opened_ || fallback_) return opened_;
  std::string error;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
  } else if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!error.empty()) {
    Log::Warning("audio: no sound device (" + error + "), playing silently");
    fallback_ = std::make_unique<SilentAudioBackend>();
    return false;
  }
  // The device may differ from what was requested, and ChunkFor must convert to its actual format.
  Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
  opened_ = true;
  return true;
}

int SdlMixerAudioBackend::AcquireChannel() {
  if (!EnsureOpen()) return fallback_->AcquireChannel();
  auto free = std::find(inUse_.begin(), inUse_.end(), false);
  // Taken before push_back, which may invalidate the iterator; with no free slot it is the index
  // of the new entry.
  int channel = static_cast<int>(free - inUse_.begin());
  if (free == inUse_.end()) {
    inUse_.push_back(true);
    // Mixer channels are allocated in blocks so that sources created one by one rarely reallocate.
    if (Mix_AllocateChannels(-1) < static_cast<int>(inUse_.size()))
      Mix_AllocateChannels(static_cast<int>(inUse_.size()) + 15);
  } else {
    *free = true;
  }
  // A reused channel may still carry its former owner's volume.
  Mix_HaltChannel(channel);
  Mix_Volume(channel, MIX_MAX_VOLUME);
  return channel;
}

void SdlMixerAudioBackend::ReleaseChannel(int channel) {
  if (fallback_) return fallback_->ReleaseChannel(channel);
  Mix_HaltChannel(channel);
  inUse_.at(channel) = false;
}

void SdlMixerAudioBackend::Play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop) {
  if (fallback_) return fallback_->Play(channel, clip, loop);
  // Halting first lets ChunkFor free a stale chunk, and makes a null or empty clip still cut off
  // the old sound.
  Mix_HaltChannel(channel);
  Mix_Chunk* chunk = clip ? ChunkFor(clip) : nullptr;
  if (chunk && Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
    Log::Warning("audio: cannot play clip " + clip->name() + ": " + Mix_GetError());
}

void SdlMixerAudioBackend::Stop(int channel) {
  if (fallback_) return fallback_->Stop(channel);
  Mix_HaltChannel(channel);
}

bool SdlMixerAudioBackend::IsPlaying(int channel) const {
  if (fallback_) return fallback_->IsPlaying(channel);
  return Mix_Playing(channel) != 0;
}

void SdlMixerAudioBackend::SetVolume(int channel, float volume) {
  if (fallback_) return fallback_->SetVolume(channel, volume);
  // Adding 0.5 rounds to the nearest mixer step: 0.7 of 128 is 89.6, which becomes 90.
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
}

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  auto it = converted_.find(clip.get());
  if (it != converted_.end()) {
    if (it->second.clip.lock() == clip) return it->second.chunk;
    FreeConverted(it->second);  // a dead clip's address was reused by a new one
    converted_.erase(it);
  }
  if (clip->samples().empty()) return nullptr;
  // Clipping works on a copy because the clip's own samples are shared and const.
  std::vector<float> mono(clip->samples());
  for (float& s : mono) s = std::clamp(s, -1.f, 1.f);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AudioClip::kSampleRate, deviceFormat_,
                        static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
    Log::Warning("audio: cannot convert clip " + clip->name() + ": " + SDL_GetError());
    return nullptr;
  }
  Converted c;
  c.clip = clip;
  cvt.len = static_cast<int>(mono.size() * sizeof(float));
  // SDL converts in place and may need more room than the input takes, hence len_mult; the buffer
  // is trimmed to the real length afterwards.
  c.buffer.resize(static_cast<size_t>(cvt.len) * cvt.len_mult);
  std::memcpy(c.buffer.data(), mono.data(), static_cast<size_t>(cvt.len));
  cvt.buf = c.buffer.data();
  if (cvt.needed) SDL_ConvertAudio(&cvt);
  int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
  c.buffer.resize(static_cast<size_t>(bytes));
  // The chunk points into the buffer without copying it. Moving the vector into the map keeps its
  // storage, so the pointer stays valid.
  c.chunk = Mix_QuickLoad_RAW(c.buffer.data(), static_cast<Uint32>(bytes));
  Mix_Chunk* chunk = c.chunk;
  converted_.emplace(clip.get(), std::move(c));
  return chunk;
}

void SdlMixerAudioBackend::FreeConverted(Converted& c) {
  // This releases only the chunk itself; the sample memory belongs to the buffer.
  if (c.chunk) Mix_FreeChunk(c.chunk);
  c.chunk = nullptr;
}

}  // namespace engine
