// The caller's MXCSR around calls that divide under the field of a
// RoundMode (0 toward zero, 1 to nearest, 2 none): entry words and the
// word expected after the call.
#ifndef OVK_TESTS_COMMON_MODE_FIELD_H
#define OVK_TESTS_COMMON_MODE_FIELD_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/fpenv.h"
#include "ovktypes.h"

namespace ovktest {

constexpr std::uint32_t kFlags = 0x3F, kInexactFlag = 0x20, kFieldBits = 0x6000;

// Every rounding field, each with the flags clear, with the invalid and
// inexact flags set, and with all flags, flush-to-zero and
// denormals-are-zero set; exceptions masked.
inline std::vector<std::uint32_t> entryWords() {
  std::vector<std::uint32_t> w;
  for (std::uint32_t field = 0; field < 4; ++field)
    for (std::uint32_t extra : {0x0u, 0x21u, 0x807Fu}) w.push_back(0x1F80u | field << 13 | extra);
  return w;
}

// Loads `entry`, runs call() and returns the word it left, after loading
// the default word again.
template <class F>
std::uint32_t wordAfter(std::uint32_t entry, F call) {
  setMxcsr(entry);
  call();
  const std::uint32_t after = getMxcsr();
  setMxcsr(0x1F80);
  return after;
}

// `divided`: the call divided inexact quotients in floating point (factors
// outside the division window only compare). Modes 0 and 1 under another
// field hand the entry word back whole, dropping the flags they raised; under
// their own field they write nothing, so the division's inexact flag stays;
// mode 2 writes nothing; a call that does not divide leaves the word as is.
inline void expectWordAfter(std::uint32_t entry, std::uint32_t after, int mode, bool divided,
                            const std::string& what) {
  const std::uint32_t field = mode == 0 ? kFieldBits : 0;
  char words[48];
  std::snprintf(words, sizeof words, " entry 0x%04x after 0x%04x", entry, after);
  const std::string msg = what + " mode " + std::to_string(mode) + words;
  if (!divided || (mode != 2 && (entry & kFieldBits) != field)) {
    EXPECT_EQ(after, entry) << msg;
    return;
  }
  EXPECT_EQ(after & ~kFlags, entry & ~kFlags) << msg;
  EXPECT_EQ(after & entry & kFlags, entry & kFlags) << msg;
  if (mode != 2) {
    EXPECT_NE(after & kInexactFlag, 0u) << msg;
  }
}

// Every factor of {0, 2, lo, hi, lo - 1, hi + 1} (the division window is
// lo..hi), mode, entry word, out of place and in place: call(s, mode, in)
// returns the status, which must be `want`, and the word it leaves is
// checked by expectWordAfter.
template <class Call>
void checkWordsAfter(int lo, int hi, StatusCode want, const std::string& what, Call call) {
  for (int s : {0, 2, lo, hi, lo - 1, hi + 1})
    for (int mode = 0; mode < 3; ++mode)
      for (std::uint32_t entry : entryWords())
        for (bool in : {false, true}) {
          StatusCode st = StatusOk;
          const std::uint32_t after = wordAfter(entry, [&] { st = call(s, mode, in); });
          const std::string at = what + (in ? " in place" : "") + " factor " + std::to_string(s);
          ASSERT_EQ(st, want) << at;
          expectWordAfter(entry, after, mode, s >= lo && s <= hi, at);
        }
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_MODE_FIELD_H
