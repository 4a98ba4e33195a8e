/*
 * Walks a script from left to right, turning each plain byte into a Character key and looking up
 * each bracketed name in a fixed table. A bad name or bracket throws, so the caller never gets a
 * partial list.
 */
#include "key_script.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace arcscope {
namespace {

// The size is written out, so it has to change along with the entries.
constexpr std::array<std::pair<std::string_view, Key>, 19> kNamedKeys = {{
    {"enter", {EditMeaning::Enter}},       {"esc", {EditMeaning::Escape}},
    {"bs", {EditMeaning::Backspace}},      {"del", {EditMeaning::Delete}},
    {"left", {EditMeaning::Left}},         {"right", {EditMeaning::Right}},
    {"home", {EditMeaning::Home}},         {"end", {EditMeaning::End}},
    {"c-left", {EditMeaning::WordLeft}},   {"c-right", {EditMeaning::WordRight}},
    {"c-end", {EditMeaning::EraseToEnd}},  {"ins", {EditMeaning::Insert}},
    {"tab", {EditMeaning::Tab}},           {"c-j", {EditMeaning::CtrlJ}},
    {"c-t", {EditMeaning::Ignored}},       {"c-c", {EditMeaning::Break}},
    {"up", {EditMeaning::Bell}},           {"f1", {EditMeaning::Ignored}},
    {"lt", {EditMeaning::Character, '<'}},
}};

Key namedKey(std::string_view name) {
  for (const auto& [known, key] : kNamedKeys) {
    if (known == name) return key;
  }
  throw std::invalid_argument("unknown key <" + std::string(name) + ">");
}

}  // namespace

std::vector<Key> parseKeyScript(std::string_view script) {
  std::vector<Key> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '<') {
      // Going through unsigned char keeps bytes above 0x7F from turning negative.
      keys.push_back({EditMeaning::Character, static_cast<unsigned char>(script[i])});
      continue;
    }
    const std::size_t close = script.find('>', i);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name");
    keys.push_back(namedKey(script.substr(i + 1, close - i - 1)));
    // Leaves i on the bracket for the loop to step over: with "<esc>" at 0, close is 4, the name
    // is the 3 characters from 1, and reading goes on at 5.
    i = close;
  }
  return keys;
}

}  // namespace arcscope
