// Cost per call of the two number formats over values like those of a run:
// typed coordinates, angles in degrees and a few small and large values.

#include <benchmark/benchmark.h>

#include <array>

#include "program/numbers/decimal_digits.h"
#include "program/numbers/format_field.h"
#include "program/numbers/free_format.h"

namespace arcscope {
namespace {

constexpr std::array<Single, 8> kValues = {43.02f, 87.55f, 215.31f, -3.4f,
                                           0.125f, 62.0f,  1e-8f,   12345678.0f};

void BM_DecimalDigits(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(decimalDigits(kValues[i++ % kValues.size()]));
  }
}
BENCHMARK(BM_DecimalDigits);

void BM_FormatFree(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(formatFree(kValues[i++ % kValues.size()]));
  }
}
BENCHMARK(BM_FormatFree);

void BM_FormatField(benchmark::State& state) {
  constexpr NumberField kField{3, true, 1};  // "###.#"
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(formatField(kValues[i++ % kValues.size()], kField));
  }
}
BENCHMARK(BM_FormatField);

}  // namespace
}  // namespace arcscope
