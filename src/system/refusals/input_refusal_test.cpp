/*
 * Checks the message, failure kind and status of the error that a refusal throws, over a table of
 * names and line numbers.
 */
#include "system/refusals/input_refusal.h"

#include <gtest/gtest.h>

#include <string>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

TEST(InputRefusal, FileLineReasonOrFileReason) {
  struct Case {
    // Keeps the row's own source line, so a failed check points at the row and not at the loop.
    int line;
    std::string file;
    std::size_t number;
    std::string message;
  } const cases[] = {
      {__LINE__, "list.txt", 12, "list.txt:12: why"},
      {__LINE__, "list.txt", 0, "list.txt: why"},
      {__LINE__, "-", 3, "-:3: why"},
      // A name given on the command line is input too.
      {__LINE__, "a\x1b]0;T\x07.txt", 1, "a?]0;T?.txt:1: why"},
  };
  for (const Case& c : cases) {
    try {
      refuseInput(c.file, c.number, "why");
      // Without this a case that threw nothing would pass unnoticed.
      ADD_FAILURE() << "line " << c.line << ": not refused";
    } catch (const ToolError& error) {
      EXPECT_EQ(error.what(), c.message) << "line " << c.line;
      EXPECT_EQ(error.failure(), ToolFailure::Input) << "line " << c.line;
      EXPECT_EQ(error.status(), 2) << "line " << c.line;
    }
  }
}

}  // namespace
}  // namespace arcscope
