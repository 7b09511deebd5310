// Oscillators, filters, envelopes and the finishing step.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Correction that rounds off a jump at phase 0 over one sample on either side (polyBLEP).
float Blep(float phase, float increment) {
  // A zero increment means the phase never moves, so there is no jump to smooth and no division by
  // zero.
  if (increment <= 0) return 0;
  if (phase < increment) {
    const float t = phase / increment;
    // Just after the jump, with t in 0..1, this is 2t - t² - 1, rising from -1 at t = 0 to 0 at t
    // = 1.
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - increment) {
    const float t = (phase - 1.0f) / increment;
    // Just before the wrap, with t in -1..0, this is t² + 2t + 1, rising from 0 to 1 at the jump.
    return t * t + t + t + 1.0f;
  }
  return 0;
}

}  // namespace

float Noise::Next() {
  // A linear congruential step: the same seed always gives the same sequence, so every run writes
  // the same samples.
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

float Oscillator::Advance(float hertz) {
  const float phase = phase_;
  // The step is capped at half a cycle per sample, and negative frequencies stop the phase. The
  // phase from before the step is returned.
  increment_ = std::clamp(hertz / kRate, 0.0f, 0.5f);
  phase_ += increment_;
  phase_ -= std::floor(phase_);
  return phase;
}

float Oscillator::Sine(float hertz) {
  return std::sin(kTwoPi * Advance(hertz));
}

float Oscillator::Triangle(float hertz) {
  const float phase = Advance(hertz);
  return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
}

float Oscillator::Saw(float hertz) {
  const float phase = Advance(hertz);
  return 2.0f * phase - 1.0f - Blep(phase, increment_);
}

float Oscillator::Pulse(float hertz, float width) {
  const float phase = Advance(hertz);
  // The pulse has two jumps, an upward one at phase 0 and a downward one at phase = width. The
  // second is smoothed by running Blep on the phase shifted by width.
  float value = phase < width ? 1.0f : -1.0f;
  value += Blep(phase, increment_);
  float shifted = phase - width;
  shifted -= std::floor(shifted);
  value -= Blep(shifted, increment_);
  return value;
}

Filter::Outputs Filter::Run(float input, float cutoffHertz, float resonance) {
  // The cutoff is held between 20 Hz and a sixth of the rate, which keeps this filter loop stable.
  const float f = 2.0f * std::sin(std::numbers::pi_v<float> *
                                  std::clamp(cutoffHertz, 20.0f, kRate / 6.0f) / kRate);
  // Resonance 0 gives damping 2; resonance 1 would give 0, which is lifted to 0.05 so the filter
  // never rings forever.
  const float damping = std::clamp(2.0f - 2.0f * resonance, 0.05f, 2.0f);
  // The low output is updated from the previous band value before high is computed; the order is
  // part of the filter.
  low_ += f * band_;
  const float high = input - low_ - damping * band_;
  band_ += f * high;
  return {low_, band_, high};
}

float Attack(float t, float time) {
  if (t >= time) return 1.0f;
  // A quarter sine rising from 0 at t = 0 to 1 at t = time; negative t gives 0.
  return std::sin(0.5f * std::numbers::pi_v<float> * std::max(0.0f, t) / time);
}

float Decay(float t, float halfLife) {
  // The value halves every halfLife: with halfLife 0.05, t = 0.1 gives 0.25.
  return std::exp2(-std::max(0.0f, t) / halfLife);
}

float Exponential(float from, float to, float t, float duration) {
  const float u = std::clamp(t / duration, 0.0f, 1.0f);
  // The sweep is geometric, and after `duration` it holds at `to`: 2400 to 180 over 0.15 s passes
  // about 657 Hz at 0.075 s.
  return from * std::pow(to / from, u);
}

float Window(float t, float start, float end) {
  constexpr float kEdge = 0.004f;
  if (t < start || t > end) return 0.0f;
  const float rise = std::min(1.0f, (t - start) / kEdge);
  const float fall = std::min(1.0f, (end - t) / kEdge);
  return std::min(rise, fall);
}

std::vector<float> Silence(float seconds) {
  // The length is rounded to the nearest whole sample.
  return std::vector<float>(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f);
}

void Finish(std::vector<float>& samples, float peakDb, float fadeInMs, float fadeOutMs) {
  const std::size_t n = samples.size();
  if (n == 0) return;
  // The fade is a raised cosine at both ends; the DC offset is taken out in proportion to it,
  // so the ends stay exactly silent and the faded signal has a zero mean.
  const auto fadeIn = static_cast<std::size_t>(fadeInMs * kRate / 1000.0f);
  const auto fadeOut = static_cast<std::size_t>(fadeOutMs * kRate / 1000.0f);
  std::vector<float> fade(n, 1.0f);
  for (std::size_t i = 0; i < n; ++i) {
    float w = 1.0f;
    if (i < fadeIn)
      w = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) /
                                 static_cast<float>(fadeIn));
    // Samples i = 0 and i = n - 1 both get weight 0, so the very first and last samples are
    // silent.
    const std::size_t fromEnd = n - 1 - i;
    if (fromEnd < fadeOut) {
      w = std::min(w,
                   0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(fromEnd) /
                                          static_cast<float>(fadeOut)));
    }
    fade[i] = w;
  }
  double sum = 0;
  double weight = 0;
  for (std::size_t i = 0; i < n; ++i) {
    samples[i] *= fade[i];
    sum += samples[i];
    weight += fade[i];
  }
  const auto offset = static_cast<float>(sum / weight);
  float peak = 0;
  for (std::size_t i = 0; i < n; ++i) {
    samples[i] -= offset * fade[i];
    peak = std::max(peak, std::fabs(samples[i]));
  }
  if (peak <= 0) return;
  // Scales the loudest sample to the target: -3 dB gives a peak near 0.708, and -12 dB near 0.251.
  const float gain = std::pow(10.0f, peakDb / 20.0f) / peak;
  for (float& sample : samples) sample *= gain;
}

}  // namespace synth
