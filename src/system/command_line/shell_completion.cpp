#include "system/command_line/shell_completion.h"

#include <vector>

#include "system/command_line/command_line.h"

namespace arcscope {
namespace {

// The row that `word` names as the grammar reads a long option: its exact
// name, else a prefix of only one name; nullptr for none or several.
const OptionRow* namedRow(std::string_view word, const std::vector<const OptionRow*>& rows) {
  const OptionRow* only = nullptr;
  int matches = 0;
  for (const OptionRow* row : rows) {
    if (row->name == word) return row;
    if (row->name.starts_with(word)) {
      only = row;
      ++matches;
    }
  }
  return matches == 1 ? only : nullptr;
}

// A case pattern of every way to give `row`: its letter and each prefix of
// its name that names it alone ("-s|--sa|--sat|...|--satellites").
std::string givenForms(const OptionRow& row, const std::vector<const OptionRow*>& rows) {
  std::string forms;
  if (row.letter != '\0') forms = std::string("-") + row.letter;
  for (std::size_t length = 3; length <= row.name.size(); ++length) {
    const std::string_view prefix = row.name.substr(0, length);
    if (namedRow(prefix, rows) != &row) continue;
    if (!forms.empty()) forms += '|';
    forms += prefix;
  }
  return forms;
}

// What completes the value of `row`.
std::string valueCompletion(const OptionRow& row) {
  switch (row.value) {
    case OptionValue::File:
      return "compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- \"$cur\"))";
    case OptionValue::Zone:
      return "COMPREPLY=($(compgen -W \"$(_arcscope_zones)\" -- \"$cur\"))";
    case OptionValue::Choice:
      return "COMPREPLY=($(compgen -W '" + std::string(row.choices) + "' -- \"$cur\"))";
    case OptionValue::Text:
      break;
  }
  return "COMPREPLY=()";
}

// The zones of the system's zone database as the C library finds them
// (TZDIR, else /usr/share/zoneinfo): the names and links of its tzdata.zi,
// else its files; defined once for the three programs.
constexpr std::string_view kZones = R"(if ! declare -F _arcscope_zones >/dev/null; then
_arcscope_zones() {
  local dir=${TZDIR:-/usr/share/zoneinfo}
  if [[ -r $dir/tzdata.zi ]]; then
    local kind first second rest
    while read -r kind first second rest; do
      case $kind in
        Z) printf '%s\n' "$first" ;;
        L) printf '%s\n' "$second" ;;
      esac
    done <"$dir/tzdata.zi"
  else
    (cd "$dir" 2>/dev/null && find . -type f ! -name '*.*' ! -path './posix/*' \
      ! -path './right/*' | sed 's|^\./||')
  fi
}
fi
)";

}  // namespace

std::string bashCompletion(std::string_view program, std::span<const OptionRow> rows,
                           bool fileOperands) {
  std::vector<const OptionRow*> all;
  for (const OptionRow& row : rows) all.push_back(&row);
  all.push_back(&helpOption());
  all.push_back(&versionOption());

  std::string function = "_";
  for (const char c : program) function += c == '-' ? '_' : c;

  std::string words;
  for (const OptionRow* row : all) {
    if (!words.empty()) words += ' ';
    words += row->name;
    if (row->letter != '\0') words += std::string(" -") + row->letter;
  }

  std::string text = "# bash completion for " + std::string(program) +
                     ", made by the build from its option table.\n";
  text += kZones;
  text += function + "() {\n";
  text += R"(  local cur=${COMP_WORDS[COMP_CWORD]} before= option= i
  ((COMP_CWORD > 0)) && before=${COMP_WORDS[COMP_CWORD - 1]}
  # The option whose value is being typed: "--name VALUE", and "--name=VALUE"
  # whether or not bash breaks the word at "=".
  if [[ $cur == = ]]; then
    option=$before cur=
  elif [[ $before == = ]] && ((COMP_CWORD > 1)); then
    option=${COMP_WORDS[COMP_CWORD - 2]}
  elif [[ $cur == --*=* ]]; then
    option=${cur%%=*} cur=${cur#*=}
  else
    option=$before
  fi
  # After "--" every word is an operand.
  for ((i = 1; i < COMP_CWORD; i++)); do
    if [[ ${COMP_WORDS[i]} == -- ]]; then option=--; break; fi
  done
  case $option in
)";
  for (const OptionRow* row : all) {
    if (!row->takesValue) continue;
    text += "    " + givenForms(*row, all) + ")\n      " + valueCompletion(*row) +
            "\n      return ;;\n";
  }
  text += "  esac\n";
  text += "  if [[ $option != -- && $cur == -* ]]; then\n";
  text += "    COMPREPLY=($(compgen -W '" + words + "' -- \"$cur\"))\n";
  text += "    return\n  fi\n";
  text += fileOperands
              ? "  compopt -o filenames 2>/dev/null\n  COMPREPLY=($(compgen -f -- \"$cur\"))\n"
              : "  COMPREPLY=()\n";
  text += "}\ncomplete -F " + function + " " + std::string(program) + "\n";
  return text;
}

}  // namespace arcscope
