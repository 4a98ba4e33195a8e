/*
 * Turns a program's arguments into a request and a list of operands, in two stages. The first
 * sorts every argument into options, operands and at most one recorded fault, without running any
 * option's action. Only when no help or version request was seen, no fault was kept and the
 * operand count fits are the options' actions run, in the order given. A bad command line is
 * reported as a thrown usage error.
 */
#include "system/command_line/command_line.h"

#include <algorithm>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// The grammar's own options, which every program takes.
const OptionRow kHelp{"--help", 'h', false, {}};
// The null letter means there is no short form; shortRow passes over such rows.
const OptionRow kVersion{"--version", '\0', false, {}};

ToolError usageError(const std::string& message) { return ToolError(ToolFailure::Usage, message); }

// One option as given, before its value is applied.
struct Given {
  // Points at the caller's row, and value views the argument text, so neither may outlive the call
  // to readCommandLine.
  const OptionRow* row;
  std::string_view value;
};

// The arguments sorted into options and operands, the request, and the
// first thing wrong with them (empty when nothing is).
struct SortedArguments {
  std::vector<const OptionRow*> rows;
  std::vector<Given> given;
  std::vector<std::string> operands;
  Request request = Request::Run;
  std::string fault;

  // Reading goes on after a fault, so that a later --help is still noticed and wins over it.
  void keepFirstFault(std::string message) {
    if (fault.empty()) fault = std::move(message);
  }

  // The built-in rows are known by address, not by name. The first of them decides: "--version
  // --help" asks for the version.
  void take(const OptionRow* row, std::string_view value) {
    if (row == &kHelp || row == &kVersion) {
      if (request == Request::Run) request = row == &kHelp ? Request::Help : Request::Version;
    } else {
      given.push_back({row, value});
    }
  }

  // The row a long option names, by its name or a prefix of only its name.
  const OptionRow* longRow(std::string_view name, std::string_view word) {
    // An exact name wins at once, even after prefix matches: with --output and --out, "--out" is
    // the latter. "--ver" is ambiguous if the program also has --verbose.
    std::vector<const OptionRow*> matches;
    for (const OptionRow* row : rows) {
      if (row->name == name) return row;
      if (row->name.starts_with(name)) matches.push_back(row);
    }
    if (matches.size() == 1) return matches.front();
    if (matches.empty()) {
      keepFirstFault("unrecognized option " + quoted(word));
    } else {
      std::string message = "option " + quoted(name) + " is ambiguous; possibilities:";
      for (const OptionRow* row : matches) message += " " + quoted(row->name);
      keepFirstFault(message);
    }
    return nullptr;
  }

  const OptionRow* shortRow(char letter) {
    for (const OptionRow* row : rows) {
      if (row->letter != '\0' && row->letter == letter) return row;
    }
    keepFirstFault("invalid option -- " + quoted(std::string(1, letter)));
    return nullptr;
  }

  // "--name", "--name=VALUE" or "--name VALUE"; gives the next argument's
  // index.
  std::size_t readLong(std::span<const std::string_view> arguments, std::size_t at) {
    const std::string_view word = arguments[at];
    // Without an equals sign this is npos, and the substr below then takes the whole word.
    const std::size_t equals = word.find('=');
    const OptionRow* row = longRow(word.substr(0, equals), word);
    if (row == nullptr) return at + 1;
    const std::string name = quoted(row->name);
    if (equals != std::string_view::npos) {
      if (row->takesValue) {
        // "--name=" gives an empty value, which is not the same as a missing one.
        take(row, word.substr(equals + 1));
      } else {
        keepFirstFault("option " + name + " doesn't allow an argument");
      }
    } else if (!row->takesValue) {
      take(row, {});
    } else if (at + 1 < arguments.size()) {
      // The next argument is the value whatever it looks like, even "--" or another option.
      take(row, arguments[++at]);
    } else {
      keepFirstFault("option " + name + " requires an argument");
    }
    return at + 1;
  }

  // "-x", "-xy", "-sVALUE" or "-s VALUE"; gives the next argument's index.
  std::size_t readShort(std::span<const std::string_view> arguments, std::size_t at) {
    const std::string_view word = arguments[at];
    for (std::size_t letterAt = 1; letterAt < word.size(); ++letterAt) {
      const OptionRow* row = shortRow(word[letterAt]);
      // The rest of the word is dropped, since the letters after an unknown one might have been
      // its value.
      if (row == nullptr) break;
      if (!row->takesValue) {
        take(row, {});
        continue;
      }
      if (letterAt + 1 < word.size()) {
        // With b taking a value and a not, "-abc" is a, then b with the value "c".
        take(row, word.substr(letterAt + 1));
      } else if (at + 1 < arguments.size()) {
        take(row, arguments[++at]);
      } else {
        keepFirstFault("option requires an argument -- " + quoted(std::string(1, word[letterAt])));
      }
      break;
    }
    return at + 1;
  }

  void read(std::span<const std::string_view> arguments) {
    bool optionsEnded = false;
    for (std::size_t at = 0; at < arguments.size();) {
      const std::string_view word = arguments[at];
      if (optionsEnded || word == "-" || !word.starts_with('-')) {
        operands.emplace_back(word);
        ++at;
      } else if (word == "--") {
        optionsEnded = true;
        ++at;
      } else if (word.starts_with("--")) {
        at = readLong(arguments, at);
      } else {
        at = readShort(arguments, at);
      }
    }
  }
};

void apply(const std::vector<Given>& given) {
  std::vector<const OptionRow*> seen;
  for (const Given& option : given) {
    const std::string name(option.row->name);
    // Rows are compared by address, so the short and long spellings of an option count as the same
    // one.
    if (!option.row->repeatable && std::find(seen.begin(), seen.end(), option.row) != seen.end()) {
      throw usageError(name + ": given twice");
    }
    seen.push_back(option.row);
    if (!option.row->apply) continue;
    try {
      option.row->apply(option.value);
    } catch (const ToolError& error) {
      // Only usage errors gain the option's name; other failures pass through unchanged.
      if (error.failure() != ToolFailure::Usage) throw;
      throw usageError(name + ": " + error.what());
    }
  }
}

}  // namespace

const OptionRow& helpOption() { return kHelp; }
const OptionRow& versionOption() { return kVersion; }

CommandLine readCommandLine(std::span<const std::string_view> arguments,
                            std::span<const OptionRow> rows, std::size_t mostOperands) {
  SortedArguments reading;
  // The built-in rows come first, so their letters win over the same letter in a caller's row.
  reading.rows = {&kHelp, &kVersion};
  for (const OptionRow& row : rows) reading.rows.push_back(&row);
  reading.read(arguments);
  // Tested before the fault, so "--bogus --help" still yields help.
  if (reading.request != Request::Run) return {reading.request, {}};
  if (!reading.fault.empty()) throw usageError(reading.fault);
  if (reading.operands.size() > mostOperands) {
    // Names the first operand over the limit: with one allowed, "a b" reports b.
    throw usageError("extra operand " + quoted(reading.operands[mostOperands]));
  }
  apply(reading.given);
  return {Request::Run, std::move(reading.operands)};
}

}  // namespace arcscope
