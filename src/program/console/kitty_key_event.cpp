/*
 * Turns the parameters of a key event into a KittyKeyEvent, or into nothing as soon as one part is
 * malformed. parseKittyKeyEvent cuts them at ';' and passes the fields in order to readCode,
 * readModifiers and readText, which fill one event that is returned only when none of them fails.
 * isKeyRelease stands apart: it looks for event 3 alone and does not check the rest.
 */
#include "program/console/kitty_key_event.h"

#include <array>
#include <cstddef>

namespace arcscope {
namespace {

constexpr char32_t kLargestCodePoint = 0x10FFFF;

// Splits `text` at every `separator`, into at most `N` parts; nothing when
// there are more.
template <std::size_t N>
std::optional<std::array<std::string_view, N>> split(std::string_view text, char separator,
                                                     std::size_t& count) {
  std::array<std::string_view, N> parts{};
  count = 0;
  for (;;) {
    // Tested before a part is stored, so N parts pass but one more separator fails, even with
    // nothing after it: "97;;97;" is refused for N = 3.
    if (count == N) return std::nullopt;
    const std::size_t at = text.find(separator);
    parts[count++] = text.substr(0, at);
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// A decimal number up to the largest code point; an empty text is
// `empty`, anything but digits is nothing.
std::optional<char32_t> number(std::string_view digits, std::optional<char32_t> empty) {
  if (digits.empty()) return empty;
  char32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<char32_t>(c - '0');
    // Checked after each digit, so the next multiplication by 10 cannot overflow, however long the
    // number is.
    if (value > kLargestCodePoint) return std::nullopt;
  }
  return value;
}

bool readCode(std::string_view field, KittyKeyEvent& event) {
  std::size_t count = 0;
  const auto keys = split<3>(field, ':', count);
  if (!keys) return false;
  const std::optional<char32_t> code = number((*keys)[0], std::nullopt);
  if (!code || *code == 0) return false;
  // The shifted and base keys come only with flag 4, which is not asked
  // for; they are checked for form and dropped.
  for (std::size_t i = 1; i < count; ++i) {
    if (!number((*keys)[i], 0)) return false;
  }
  event.code = *code;
  return true;
}

bool readModifiers(std::string_view field, KittyKeyEvent& event) {
  std::size_t count = 0;
  const auto parts = split<2>(field, ':', count);
  if (!parts) return false;
  const std::optional<char32_t> modifiers = number((*parts)[0], 1);
  // A missing and an empty event both mean a press; the range check below keeps the cast to Kind
  // within its named values.
  const std::optional<char32_t> kind = count == 2 ? number((*parts)[1], 1) : char32_t{1};
  if (!modifiers || !kind || *kind < 1 || *kind > 3) return false;
  event.modifiers = static_cast<unsigned>(*modifiers);
  event.kind = static_cast<KittyKeyEvent::Kind>(*kind);
  return true;
}

bool readText(std::string_view field, KittyKeyEvent& event) {
  // No text is valid, but an empty code point inside the loop is not: "97:" fails.
  if (field.empty()) return true;
  for (;;) {
    const std::size_t at = field.find(':');
    const std::optional<char32_t> point = number(field.substr(0, at), std::nullopt);
    if (!point) return false;
    event.text.push_back(*point);
    if (at == std::string_view::npos) return true;
    field.remove_prefix(at + 1);
  }
}

}  // namespace

std::optional<KittyKeyEvent> parseKittyKeyEvent(std::string_view parameters) {
  std::size_t count = 0;
  const auto fields = split<3>(parameters, ';', count);
  if (!fields) return std::nullopt;
  KittyKeyEvent event;
  if (!readCode((*fields)[0], event)) return std::nullopt;
  if (count >= 2 && !readModifiers((*fields)[1], event)) return std::nullopt;
  if (count == 3 && !readText((*fields)[2], event)) return std::nullopt;
  return event;
}

bool isKeyRelease(std::string_view parameters) {
  const std::size_t semicolon = parameters.find(';');
  if (semicolon == std::string_view::npos) return false;
  std::string_view modifiers = parameters.substr(semicolon + 1);
  // Without this cut a colon in the text field would count: "97;;101:3" would pass for a release.
  modifiers = modifiers.substr(0, modifiers.find(';'));
  const std::size_t colon = modifiers.find(':');
  return colon != std::string_view::npos && modifiers.substr(colon + 1) == "3";
}

}  // namespace arcscope
