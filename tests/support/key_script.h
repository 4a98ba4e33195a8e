#pragma once

#include <string_view>
#include <vector>

#include "program/console/key.h"

namespace arcscope {

// Turns a symbolic key script such as "12345<home><ins>0<enter>" into keys.
// Plain characters are Character keys placing their own codes; names in
// angle brackets are keys: <enter> <esc> <bs> <del> <left> <right> <home>
// <end> <c-left> <c-right> <c-end> <ins> <tab> <c-j> <c-t> <c-c> <up> (a
// bell key) <f1> (an ignored key) and <lt> (a '<' character). An unknown
// name or an unclosed bracket throws std::invalid_argument.
std::vector<Key> parseKeyScript(std::string_view script);

}  // namespace arcscope
