// Sound effects on a rotating set of 24 channels.
#include "audio/audio_engine.h"
#include "game/my_app.h"

namespace {

// Plays each sound effect on the next of 24 audio channels in turn, stopping whatever that channel
// held; nothing plays unless the sound setting is 1 or 2.
constexpr int kEffectChannels = 24;
static_assert(kEffectChannels <= gxtkAudio::kChannelCount);

}  // namespace

void c_MyApp::PlaySfx(int soundId, float rate, float volume, float pan) {
  if (settings[soundOn] != 1 && settings[soundOn] != 2) return;
  // The cursor advances before it is used, so from 23 the next effect takes slot 0, and every 25th
  // effect cuts off the oldest one still playing.
  sfxChannelCursor = (sfxChannelCursor + 1) % kEffectChannels;
  const int channel = sfxChannels[sfxChannelCursor];
  gxtkAudio& audio = *g_audioDevice;
  audio.StopChannel(channel);
  const c_Sound* sound = soundId >= 0 && soundId < kBankSize ? sounds[soundId].Get() : nullptr;
  if (sound && sound->sample) audio.PlaySampleOn(sound->sample.Get(), channel, 0);
  audio.SetChannelRate(channel, rate);
  audio.SetChannelVolume(channel, volume);
  audio.SetChannelPan(channel, pan);
}
