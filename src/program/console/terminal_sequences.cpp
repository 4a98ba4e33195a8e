#include "program/console/terminal_sequences.h"

#include <array>
#include <cstddef>

namespace arcscope {
namespace {

using F = SequenceForm;
using P = PcKey;

// One key form: the final byte and, for the '~' forms, the key number (the
// first parameter). Letter forms have number 0.
struct SequenceRow {
  SequenceForm form;
  char final;
  unsigned number;
  PcKey key;
};

constexpr std::array<SequenceRow, 46> kSequences = {{
    {F::Csi, 'A', 0, P::Up},           {F::Csi, 'B', 0, P::Down},
    {F::Csi, 'C', 0, P::Right},        {F::Csi, 'D', 0, P::Left},
    {F::Csi, 'H', 0, P::Home},         {F::Csi, 'F', 0, P::End},
    {F::Csi, 'Z', 0, P::ShiftTab},     {F::Csi, 'P', 0, P::F1},
    {F::Csi, 'Q', 0, P::F2},           {F::Csi, 'R', 0, P::F3},
    {F::Csi, 'S', 0, P::F4},  //
    {F::Ss3, 'A', 0, P::Up},           {F::Ss3, 'B', 0, P::Down},
    {F::Ss3, 'C', 0, P::Right},        {F::Ss3, 'D', 0, P::Left},
    {F::Ss3, 'H', 0, P::Home},         {F::Ss3, 'F', 0, P::End},
    {F::Ss3, 'P', 0, P::F1},           {F::Ss3, 'Q', 0, P::F2},
    {F::Ss3, 'R', 0, P::F3},           {F::Ss3, 'S', 0, P::F4},  //
    {F::LinuxFunction, 'A', 0, P::F1}, {F::LinuxFunction, 'B', 0, P::F2},
    {F::LinuxFunction, 'C', 0, P::F3}, {F::LinuxFunction, 'D', 0, P::F4},
    {F::LinuxFunction, 'E', 0, P::F5},  //
    {F::Csi, '~', 1, P::Home},         {F::Csi, '~', 2, P::Insert},
    {F::Csi, '~', 3, P::Delete},       {F::Csi, '~', 4, P::End},
    {F::Csi, '~', 5, P::PageUp},       {F::Csi, '~', 6, P::PageDown},
    {F::Csi, '~', 7, P::Home},         {F::Csi, '~', 8, P::End},
    {F::Csi, '~', 11, P::F1},          {F::Csi, '~', 12, P::F2},
    {F::Csi, '~', 13, P::F3},          {F::Csi, '~', 14, P::F4},
    {F::Csi, '~', 15, P::F5},          {F::Csi, '~', 17, P::F6},
    {F::Csi, '~', 18, P::F7},          {F::Csi, '~', 19, P::F8},
    {F::Csi, '~', 20, P::F9},          {F::Csi, '~', 21, P::F10},
    {F::Csi, '~', 23, P::F11},         {F::Csi, '~', 24, P::F12},
}};

// Up to two numeric parameters; an empty or missing one is 0.
struct Parameters {
  std::array<unsigned, 2> values{};
  std::size_t count = 0;
};

// Reads "n", "n;m", "n:x;m:y" and the like. A private mark ('<' to '?'),
// an intermediate byte, a third parameter or a number beyond any key's gives
// none: no key form has them.
std::optional<Parameters> parseParameters(std::string_view text) {
  constexpr unsigned kLargest = 65535;
  Parameters parameters;
  if (text.empty()) return parameters;
  parameters.count = 1;
  bool inSubParameter = false;
  for (char c : text) {
    if (c == ';') {
      if (parameters.count == parameters.values.size()) return std::nullopt;
      ++parameters.count;
      inSubParameter = false;
    } else if (c == ':') {
      inSubParameter = true;
    } else if (c >= '0' && c <= '9') {
      if (inSubParameter) continue;
      unsigned& value = parameters.values[parameters.count - 1];
      value = value * 10 + static_cast<unsigned>(c - '0');
      if (value > kLargest) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return parameters;
}

std::optional<PcKey> tableKey(SequenceForm form, char final, unsigned number) {
  for (const SequenceRow& row : kSequences) {
    if (row.form == form && row.final == final && row.number == number) return row.key;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PcKeyPress> sequenceKey(const EscapeSequence& sequence) {
  const std::optional<Parameters> parameters = parseParameters(sequence.parameters);
  if (!parameters) return std::nullopt;
  const auto& [values, count] = *parameters;

  unsigned number = 0;
  unsigned modifier = 0;
  if (sequence.final == '~') {
    number = values[0];
    modifier = values[1];
  } else if (count == 1) {
    // Older xterm and konsole send the modifier alone (SS3 2 P is Shift+F1).
    modifier = values[0];
  } else if (count == 2) {
    // The modern letter forms put 1 before the modifier; any other number
    // is a report, such as a cursor position, and no key.
    if (values[0] > 1) return std::nullopt;
    modifier = values[1];
  }

  const std::optional<PcKey> key = tableKey(sequence.form, sequence.final, number);
  if (!key) return std::nullopt;
  return PcKeyPress{*key, modifiersOf(modifier)};
}

Modifiers modifiersOf(unsigned parameter) {
  constexpr unsigned kShift = 1, kAlt = 2, kCtrl = 4, kLocks = 64 | 128;
  const unsigned held = parameter > 1 ? parameter - 1 : 0;
  return {(held & kShift) != 0, (held & kAlt) != 0, (held & kCtrl) != 0,
          (held & ~(kShift | kAlt | kCtrl | kLocks)) != 0};
}

PasteMark pasteMark(const EscapeSequence& sequence) {
  if (sequence.form != SequenceForm::Csi || sequence.final != '~') return PasteMark::None;
  if (sequence.parameters == "200") return PasteMark::Start;
  if (sequence.parameters == "201") return PasteMark::End;
  return PasteMark::None;
}

}  // namespace arcscope
