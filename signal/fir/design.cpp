// FIR design by the window method: the ideal low-pass, high-pass, band-pass
// or band-stop response sampled around the middle of the tap vector (its left
// half from tone samples, then mirrored), multiplied by a window of the whole
// length and, on request, scaled to unit gain at a reference frequency.
#include <cmath>
#include <cstdint>

#include "ovks.h"

namespace ovk::fir {
namespace {

// Works on the left half of the taps and mirrors it at the end. design checks its arguments, fills
// one or two cosine tables in the caller's buffer, divides them by pi times the distance from the
// middle, then windows, optionally normalises and mirrors, in that order. The exported generators
// differ in the design kind and frequencies they pass, and bufferSize gives the bytes the tables
// need.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

enum class Design { Lowpass, Highpass, Bandpass, Bandstop };

// b[i] = cos(2 pi freq i + phase) for i < n; a phase that rounded to 2 pi
// is taken as 0. A NaN frequency, which the tone refuses, gives NaN samples.
void toneInto(double* b, int64_t n, double freq, double phase) {
  if (phase >= kTwoPi) phase -= kTwoPi;
  if (ovksTone_64f(b, static_cast<int>(n), 1.0, freq, &phase, HintAccurate) != StatusOk)
    for (int64_t i = 0; i < n; ++i) b[i] = NAN;
}

// 2 pi x + 3 pi / 2 kept below 2 pi: x - 1/4 turns for x from 1/4 on.
inline double oddPhaseSine(double x) { return x < 0.25 ? kTwoPi * x + 1.5 * kPi : kTwoPi * x - 0.5 * kPi; }

// Any other kind leaves the taps as they are, which amounts to a rectangular window.
void applyWindow(double* t, int n, int kind) {
  switch (kind) {
    case 0: ovksWinBartlett_64f_I(t, n); break;
    case 1: ovksWinBlackmanOpt_64f_I(t, n); break;
    case 2: ovksWinHamming_64f_I(t, n); break;
    case 3: ovksWinHann_64f_I(t, n); break;
    default: break;
  }
}

StatusCode design(Design kind, double fl, double fh, double* t, int n, int win, int doNormal, uint8_t* buf) {
  if (!t || !buf) return StatusNullPointer;
  const bool band = kind == Design::Bandpass || kind == Design::Bandstop;
  // Frequencies are in cycles per sample, strictly between 0 and 0.5; fh counts for the two band
  // designs alone. A NaN fails none of these comparisons, so it goes on to toneInto and ends in
  // NaN taps.
  if (n < 5 || fl <= 0 || fl >= 0.5 || (band && (fh <= 0 || fh >= 0.5 || fh <= fl))) return StatusBadSize;
  const int64_t h = n / 2;
  const bool odd = n & 1;
  double* b1 = reinterpret_cast<double*>((reinterpret_cast<uintptr_t>(buf) + 15) & ~uintptr_t(15));
  double* b2 = reinterpret_cast<double*>((reinterpret_cast<uintptr_t>(b1 + h + 1) + 15) & ~uintptr_t(15));
  // Distance from the middle: whole steps for odd n, which has a centre tap, and half steps for
  // even n. With n = 6, taps 2, 1 and 0 lie 0.5, 1.5 and 2.5 away.
  auto dist = [odd](int64_t j) { return odd ? double(j + 1) : double(j) + 0.5; };
  double centre = 0.0;
  switch (kind) {
    case Design::Lowpass:
      toneInto(b1, h + 1, fl, odd ? oddPhaseSine(fl) : kPi * fl + 1.5 * kPi);
      for (int64_t j = 0; j < h; ++j) t[h - 1 - j] = b1[j] / (kPi * dist(j));
      centre = 2 * fl;
      break;
    case Design::Highpass:
      // For odd n this phase gives -sin(2 pi fl d), the low-pass with its sign turned, to go with
      // the centre 1 - 2 fl. For even n it gives cos(2 pi fl d), half of an antisymmetric filter.
      toneInto(b1, h + 1, fl, odd ? kTwoPi * fl + 0.5 * kPi : kPi * fl);
      for (int64_t j = 0; j < h; ++j) t[h - 1 - j] = b1[j] / (kPi * dist(j));
      centre = 1 - 2 * fl;
      break;
    case Design::Bandpass:
      toneInto(b1, h + 1, fl, odd ? kTwoPi * fl + 0.5 * kPi : kPi * fl + 0.5 * kPi);
      toneInto(b2, h + 1, fh, odd ? oddPhaseSine(fh) : kPi * fh + 1.5 * kPi);
      for (int64_t j = 0; j < h; ++j) t[h - 1 - j] = (b2[j] + b1[j]) / (kPi * dist(j));
      centre = 2 * (fh - fl);
      break;
    case Design::Bandstop:
      if (odd) {
        toneInto(b1, h + 1, fl, oddPhaseSine(fl));
        toneInto(b2, h + 1, fh, kTwoPi * fh + 0.5 * kPi);
        for (int64_t j = 0; j < h; ++j) t[h - 1 - j] = (b1[j] + b2[j]) / (kPi * dist(j));
      } else {
        toneInto(b1, h + 1, fl, kPi * fl + 0.5 * kPi);
        toneInto(b2, h + 1, fh, kPi * fh + 1.5 * kPi);
        for (int64_t j = 0; j < h; ++j) {
          // s is sin(pi d) at d = j + 0.5, the full-band response. On whole steps that sine is 0,
          // so the odd case needs no such term.
          const double s = (j & 1) ? -1.0 : 1.0;
          t[h - 1 - j] = (s - (b1[j] + b2[j])) / (kPi * dist(j));
        }
      }
      centre = 1 - 2 * (fh - fl);
      break;
  }
  if (odd) t[h] = centre;
  // The window runs over n taps, so the right half needs defined values; the mirror step
  // overwrites them later.
  for (int64_t i = (n + 1) / 2; i < n; ++i) t[i] = 0.0;
  applyWindow(t, n, win);
  if (doNormal) {
    double g = 0.0;
    if (kind == Design::Bandpass) {
      // The reference is the band centre, and b1 can be reused because the taps no longer need it.
      toneInto(b1, h, 0.5 * (fl + fh), odd ? kPi * (fl + fh) : 0.5 * kPi * (fl + fh));
      for (int64_t j = 0; j < h; ++j) g += t[h - 1 - j] * b1[j];
    } else if (kind == Design::Highpass) {
      // The high-pass reference is half the sample rate, where the response is an alternating sum.
      // Mirrored taps add equal amounts there, hence the doubling below.
      for (int64_t i = 0; i < h; ++i) g += (i & 1) ? t[i] : -t[i];
    } else {
      for (int64_t i = 0; i < h; ++i) g += t[i];
    }
    g *= 2;
    if (odd) g += kind == Design::Highpass ? ((h & 1) ? t[h] : -t[h]) : t[h];
    const double s = 1.0 / std::fabs(g);
    for (int64_t i = 0; i < h; ++i) t[i] *= s;
    if (odd) t[h] *= s;
  }
  // Symmetric taps of even length cancel at half the sample rate, just where a high-pass needs
  // gain, so this case mirrors with the opposite sign: for n = 6, t[5] = -t[0].
  const bool anti = kind == Design::Highpass && !odd;
  for (int64_t i = 0; i < h; ++i) t[n - 1 - i] = anti ? -t[i] : t[i];
  return StatusOk;
}

StatusCode bufferSize(int n, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (n < 5) return StatusBadSize;
  // Covers two tables of n / 2 + 1 doubles plus padding to 16 bytes. For n = 7 that is at most 15
  // + 32 + 32 = 79 of the 80 bytes returned.
  const int64_t bytes = 32 * int64_t(n / 4) + 48;
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(bytes);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::fir

using namespace ovk::fir;

extern "C" {

OVK_API StatusCode ovksFIRGenGetBufferSize(int tapsLen, int* pBufferSize) { return bufferSize(tapsLen, pBufferSize); }
// The upper frequency is passed as 0 because design ignores it for this kind.
OVK_API StatusCode ovksFIRGenLowpass_64f(double rFreq, double* pTaps, int tapsLen, WindowKind winType, int doNormal, uint8_t* pBuffer) { return design(Design::Lowpass, rFreq, 0, pTaps, tapsLen, winType, doNormal, pBuffer); }
OVK_API StatusCode ovksFIRGenHighpass_64f(double rFreq, double* pTaps, int tapsLen, WindowKind winType, int doNormal, uint8_t* pBuffer) { return design(Design::Highpass, rFreq, 0, pTaps, tapsLen, winType, doNormal, pBuffer); }
OVK_API StatusCode ovksFIRGenBandpass_64f(double rLowFreq, double rHighFreq, double* pTaps, int tapsLen, WindowKind winType, int doNormal, uint8_t* pBuffer) { return design(Design::Bandpass, rLowFreq, rHighFreq, pTaps, tapsLen, winType, doNormal, pBuffer); }
OVK_API StatusCode ovksFIRGenBandstop_64f(double rLowFreq, double rHighFreq, double* pTaps, int tapsLen, WindowKind winType, int doNormal, uint8_t* pBuffer) { return design(Design::Bandstop, rLowFreq, rHighFreq, pTaps, tapsLen, winType, doNormal, pBuffer); }

}  // extern "C"
