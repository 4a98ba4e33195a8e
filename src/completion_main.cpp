// arcscope-completion: writes the bash completion of one of the three
// programs, made from the program's own option rows, for the build to
// install in bash-completion's directory.
// Usage: arcscope-completion PROGRAM > FILE

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "program/run/arguments.h"
#include "system/command_line/shell_completion.h"
#include "tools/chart/chart_options.h"
#include "tools/table/table_options.h"

int main(int argc, char** argv) {
  using namespace arcscope;
  const std::string_view program = argc == 2 ? argv[1] : "";
  std::string text;
  Arguments arguments;
  TableOptions table;
  ChartOptions chart;
  if (program == "arcscope") {
    text = bashCompletion(program, programOptionRows(arguments), false);
  } else if (program == "arcscope-table") {
    text = bashCompletion(program, tableOptionRows(table), false);
  } else if (program == "arcscope-chart") {
    // Its operand is the results file to draw.
    text = bashCompletion(program, chartOptionRows(chart), true);
  } else {
    std::fputs("usage: arcscope-completion arcscope|arcscope-table|arcscope-chart\n", stderr);
    return 2;
  }
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    std::perror("arcscope-completion: standard output");
    return 1;
  }
  return 0;
}
