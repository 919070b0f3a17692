// Forward and inverse 1024-point complex FFT in single precision.
//
// The forward transform is X[k] = sum_n x[n] e^(-2 pi i n k / N) and the
// inverse x[n] = sum_k X[k] e^(+2 pi i n k / N); the flag chooses where the
// 1/N goes (FftDivInvByN here, so inverse(forward(x)) == x).
//
//   c++ fft.cpp $(pkg-config --cflags --libs ovksd1)
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <ovks.h>

int main() {
  const int order = 10, n = 1 << order;

  // Size query, then the caller allocates the record, the init buffer and the
  // work buffer (the sizes include the alignment slack).
  int specSize = 0, initSize = 0, bufSize = 0;
  if (ovksFFTGetSize_C_32fc(order, FftDivInvByN, HintNone, &specSize, &initSize, &bufSize) != StatusOk) return 1;
  std::vector<uint8_t> specMem(specSize), initMem(initSize > 0 ? initSize : 1), work(bufSize > 0 ? bufSize : 1);

  FftSpec* spec = nullptr;
  if (ovksFFTInit_C_32fc(&spec, order, FftDivInvByN, HintNone, specMem.data(), initMem.data()) != StatusOk) return 1;

  // A tone at frequency 5: its forward transform is N at bin 5, zero elsewhere.
  const double pi = std::acos(-1.0);
  std::vector<Complex32f> x(n), spectrum(n), back(n);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * pi * 5 * i / n;
    x[i] = Complex32f{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
  }
  if (ovksFFTFwd_CToC_32fc(x.data(), spectrum.data(), spec, work.data()) != StatusOk) return 1;
  if (ovksFFTInv_CToC_32fc(spectrum.data(), back.data(), spec, work.data()) != StatusOk) return 1;

  double leak = 0, roundTrip = 0;
  for (int k = 0; k < n; ++k) {
    const std::complex<double> want(k == 5 ? n : 0, 0);
    leak = std::fmax(leak, std::abs(std::complex<double>(spectrum[k].re, spectrum[k].im) - want));
    roundTrip = std::fmax(roundTrip, std::abs(std::complex<double>(back[k].re - x[k].re, back[k].im - x[k].im)));
  }
  std::printf("bin 5 = %.3f%+.3fi, largest error %.2g, round trip %.2g\n", spectrum[5].re, spectrum[5].im, leak,
              roundTrip);
  return leak < 1e-3 && roundTrip < 1e-5 ? 0 : 1;
}
