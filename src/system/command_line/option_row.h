#pragma once

#include <functional>
#include <string_view>

namespace arcscope {

// What an option's value is, for the shell's completion of it: any text (no
// completion), a file, a zone of the system's zone database, or one of a
// few fixed words.
enum class OptionValue { Text, File, Zone, Choice };

// One option a program takes. A program's options are a table of these
// rows, so that a new option is one more row. --help (-h) and --version
// are the grammar's own and need no row.
struct OptionRow {
  // The long name with its dashes: "--satellites". Messages name the option
  // by it, however it was given.
  std::string_view name;
  // The short form's letter ('s' for -s), or '\0' for none.
  char letter = '\0';
  // Whether the option takes a value: "--name VALUE", "--name=VALUE",
  // "-sVALUE" or "-s VALUE".
  bool takesValue = false;
  // Takes the value (empty for a flag). A value it cannot use raises
  // ToolError (Usage) saying what is wrong without the option's name; the
  // grammar puts the name in front ("--date: '2027-02-30' is not a day").
  std::function<void(std::string_view value)> apply;
  // Whether the option may be given more than once; otherwise a second one
  // is refused.
  bool repeatable = false;
  // What the value is, for the shell's completion.
  OptionValue value = OptionValue::Text;
  // For OptionValue::Choice, the words it takes, separated by spaces.
  std::string_view choices = {};
};

}  // namespace arcscope
