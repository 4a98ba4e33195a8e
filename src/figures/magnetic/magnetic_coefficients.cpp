/*
 * Parses a coefficient table line by line, cutting words off string views without copying the
 * text. The first line gives the epoch and name; after it, n and m hold the pair the next row must
 * have, so a gap, a repeat or a swap is refused where it occurs. What only the end can show, an
 * empty table or a half-finished degree, is checked after the loop.
 */
#include "figures/magnetic/magnetic_coefficients.h"

#include <charconv>
#include <string>

#include "system/refusals/input_refusal.h"
#include "system/text_lines/text_lines.h"

namespace arcscope {

namespace {

// Splits off the next blank-separated word of `line`.
std::string_view nextWord(std::string_view& line) {
  const std::size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  const std::size_t end = line.find_first_of(" \t\r", start);
  const std::string_view word = line.substr(start, end - start);
  line = end == std::string_view::npos ? std::string_view{} : line.substr(end);
  return word;
}

// The whole word must be used up, so "1.5x" is no number; an empty word, which a short row yields,
// is none either.
bool readNumber(std::string_view word, double& value) {
  if (word.empty()) return false;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc{} && end == word.data() + word.size();
}

}  // namespace

MagneticCoefficients readMagneticCoefficients(std::string_view text, std::string_view file) {
  MagneticCoefficients model;
  std::size_t lineNumber = 0;
  int n = 1;
  int m = 0;
  TextLines lines(text);
  while (const auto next = lines.next()) {
    lineNumber = next->number;
    std::string_view line = next->text;
    if (lineNumber == 1) {
      if (!readNumber(nextWord(line), model.epoch)) refuseInput(file, 1, "no epoch");
      model.name = nextWord(line);
      continue;
    }
    std::string_view rest = line;
    const std::string_view first = nextWord(rest);
    if (first.empty()) continue;
    // The closing line of nines; a degree of 9 is a row.
    if (first.size() > 2 && first.find_first_not_of('9') == std::string_view::npos) break;
    double values[6];
    // Starts again from `line`, since `first` was cut from the copy `rest` and is also the row's
    // degree.
    std::string_view words = line;
    for (double& value : values) {
      if (!readNumber(nextWord(words), value))
        refuseInput(file, lineNumber, "a row is six numbers");
    }
    if (!nextWord(words).empty()) refuseInput(file, lineNumber, "a row is six numbers");
    // Compared as doubles, so a degree of 1.5 is refused rather than truncated to 1.
    if (values[0] != n || values[1] != m) {
      refuseInput(file, lineNumber,
                  "expected degree " + std::to_string(n) + " order " + std::to_string(m));
    }
    model.rows.push_back({n, m, values[2], values[3], values[4], values[5]});
    model.maxDegree = n;
    // The expected pairs run 1 0, 1 1, 2 0, 2 1, 2 2, 3 0.
    if (++m > n) {
      ++n;
      m = 0;
    }
  }
  if (model.rows.empty()) refuseInput(file, lineNumber, "no coefficients");
  // m returns to 0 only after order n; a table ending at "1 0" leaves it at 1.
  if (m != 0) refuseInput(file, lineNumber, "the last degree is not complete");
  return model;
}

}  // namespace arcscope
