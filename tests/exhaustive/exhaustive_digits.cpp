// Checks decimalDigits and formatFree for every finite Single: the digits
// against the exact 16-digit rounding of the binary value, the free format
// against the reference layout of those digits. Stops at the first mismatch
// and prints its bits. Also counts the values whose free-format digits
// (sixteen digits rounded again to seven) differ from the seven-digit
// rounding of the exact value, which the free format accepts.
//
// Usage: exhaustive_digits [first-bits last-bits], in hexadecimal; every
// core unless ARCSCOPE_SWEEP_THREADS says how many threads.

#include <atomic>
#include <bit>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "exact_rounding_check.h"
#include "program/numbers/decimal_digits.h"
#include "program/numbers/free_format.h"
#include "reference_free_format.h"

namespace {

using arcscope::DecimalDigits;
using arcscope::Single;

struct Sweep {
  std::uint64_t first;
  std::uint64_t last;  // inclusive
  std::atomic<std::uint64_t> next;
  std::atomic<bool> failed{false};
  std::atomic<std::uint64_t> checked{0};
  std::atomic<std::uint64_t> doubleRoundings{0};
  std::mutex report;
};

constexpr std::uint64_t kBlock = 1 << 16;

std::uint64_t sevenDigitsOf(const arcscope::testing::SevenDigits& seven, int& exponent) {
  std::uint64_t digits = seven.digits;
  exponent = seven.exponent;
  while (digits < 1'000'000) {
    digits *= 10;
    --exponent;
  }
  return digits;
}

void fail(Sweep& sweep, std::uint32_t bits, const char* what, const std::string& got,
          const std::string& expected) {
  std::lock_guard lock(sweep.report);
  if (sweep.failed.exchange(true)) return;
  std::printf("MISMATCH at bits 0x%08" PRIx32 " (%.9g): %s\n  got      \"%s\"\n  expected \"%s\"\n",
              bits, static_cast<double>(std::bit_cast<Single>(bits)), what, got.c_str(),
              expected.c_str());
}

std::string shown(const DecimalDigits& d) {
  return std::string(1, d.sign).append(d.digits) + " e" + std::to_string(d.exponent);
}

// Returns false at a mismatch.
bool checkOne(Sweep& sweep, std::uint32_t bits, std::uint64_t& doubleRoundings) {
  const auto value = std::bit_cast<Single>(bits);
  const DecimalDigits digits = arcscope::decimalDigits(value);
  if (!arcscope::testing::isDecimalReading(value, digits)) {
    fail(sweep, bits, "decimalDigits is not the half-up 16-digit rounding", shown(digits), "");
    return false;
  }
  const std::string free = arcscope::formatFree(value);
  const std::string expected = arcscope::testing::referenceFree(digits);
  if (free != expected) {
    fail(sweep, bits, "formatFree", free, expected);
    return false;
  }
  if (value != 0) {
    int exponent = 0;
    const std::uint64_t seven = sevenDigitsOf(arcscope::testing::roundToSeven(digits), exponent);
    if (!arcscope::testing::isHalfUpRounding(std::fabs(value), seven, 7, exponent)) {
      ++doubleRoundings;
    }
  }
  return true;
}

void work(Sweep& sweep) {
  std::uint64_t checked = 0;
  std::uint64_t doubleRoundings = 0;
  while (!sweep.failed) {
    const std::uint64_t start = sweep.next.fetch_add(kBlock);
    if (start > sweep.last) break;
    const std::uint64_t end = std::min(start + kBlock - 1, sweep.last);
    for (std::uint64_t bits = start; bits <= end; ++bits) {
      const auto pattern = static_cast<std::uint32_t>(bits);
      if ((pattern & 0x7F800000u) == 0x7F800000u) continue;  // inf and NaN
      if (!checkOne(sweep, pattern, doubleRoundings)) return;
      ++checked;
    }
  }
  sweep.checked += checked;
  sweep.doubleRoundings += doubleRoundings;
}

}  // namespace

int main(int argc, char** argv) {
  Sweep sweep;
  sweep.first = argc == 3 ? std::strtoull(argv[1], nullptr, 16) : 0;
  sweep.last = argc == 3 ? std::strtoull(argv[2], nullptr, 16) : 0xFFFFFFFFu;
  sweep.next = sweep.first;
  // ARCSCOPE_SWEEP_THREADS caps the threads on a shared machine.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  if (const char* cap = std::getenv("ARCSCOPE_SWEEP_THREADS")) {
    threads = std::max(1u, static_cast<unsigned>(std::strtoul(cap, nullptr, 10)));
  }

  const auto started = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < threads; ++i) workers.emplace_back(work, std::ref(sweep));
  for (auto& worker : workers) worker.join();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

  std::printf("%" PRIu64 " values checked on %u threads in %.1f s; %" PRIu64
              " free-format readings differ from a single rounding to seven digits\n",
              sweep.checked.load(), threads, took.count(), sweep.doubleRoundings.load());
  return sweep.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
