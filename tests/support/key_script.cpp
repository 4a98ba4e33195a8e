/*
 * Reads the script once from left to right, looking bracketed names up in a fixed table and taking
 * other bytes as they come. A bad name throws, and the keys gathered so far are lost.
 */
#include "key_script.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace arcscope {
namespace {

// A new entry needs the count raised too; a count above the entries would leave empty names that
// match "<>".
constexpr std::array<std::pair<std::string_view, Key>, 19> kNamedKeys = {{
    {"enter", {KeyName::Enter}},       {"esc", {KeyName::Escape}},
    {"bs", {KeyName::Backspace}},      {"del", {KeyName::Delete}},
    {"left", {KeyName::Left}},         {"right", {KeyName::Right}},
    {"home", {KeyName::Home}},         {"end", {KeyName::End}},
    {"c-left", {KeyName::WordLeft}},   {"c-right", {KeyName::WordRight}},
    {"c-end", {KeyName::EraseToEnd}},  {"ins", {KeyName::Insert}},
    {"tab", {KeyName::Tab}},           {"c-j", {KeyName::CtrlJ}},
    {"c-t", {KeyName::Ignored}},       {"c-c", {KeyName::Break}},
    {"up", {KeyName::Bell}},           {"f1", {KeyName::Ignored}},
    {"lt", {KeyName::Character, '<'}},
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
      // The cast keeps bytes from 0x80 up from turning negative where char is signed.
      keys.push_back({KeyName::Character, static_cast<unsigned char>(script[i])});
      continue;
    }
    const std::size_t close = script.find('>', i);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name");
    // For "<up>" at i = 0, close is 3 and the name is the 2 characters from index 1.
    keys.push_back(namedKey(script.substr(i + 1, close - i - 1)));
    i = close;
  }
  return keys;
}

}  // namespace arcscope
