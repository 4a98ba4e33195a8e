#include "program/numbers/field_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fault_of.h"
#include "system/faults/raise_fault.h"

namespace arcscope {
namespace {

// Records every piece the engine writes.
struct Written : TextSink {
  std::vector<std::string> pieces;
  void put(std::string_view piece) override { pieces.emplace_back(piece); }
  TextSink& sink() { return *this; }
  std::string text() const {
    std::string all;
    for (const auto& piece : pieces) all += piece;
    return all;
  }
};

std::string writeOne(std::string_view text, Single value) {
  FieldTemplate field(text);
  Written written;
  field.writeNumber(value, written.sink());
  return written.text();
}

struct TemplateCase {
  int line;
  const char* text;
  Single value;
  const char* written;
};

// The decimal literals are the Singles nearest to them, as the values are
// stored; the rounding is decided on those (2.675 is 2.67499995).
TEST(FieldTemplate, WritesTheFieldTable) {
  const TemplateCase cases[] = {
      {__LINE__, "#.##", 5.917f, "5.92"},
      {__LINE__, "#.##", 0.687f, "0.69"},
      {__LINE__, "#.##", 0.0f, "0.00"},
      {__LINE__, "#.##", 0.125f, "0.13"},
      {__LINE__, "#.##", 2.675f, "2.67"},
      {__LINE__, "#.##", 0.004f, "0.00"},
      {__LINE__, "#.##", -0.5f, "-.50"},
      {__LINE__, "#.##", 9.996f, "%10.00"},
      {__LINE__, "#.##", 96.37f, "%96.37"},
      {__LINE__, "###.#", 62.0f, " 62.0"},
      {__LINE__, "###.#", 93.5f, " 93.5"},
      {__LINE__, "###.#", 146.0f, "146.0"},
      {__LINE__, "###.#", 0.04f, "  0.0"},
      {__LINE__, "       ###.#", 215.31f, "       215.3"},
      {__LINE__, "      ##.#", 3.44f, "       3.4"},
      {__LINE__, "      ##.#", -3.4f, "      -3.4"},
      {__LINE__, "      ##.#", -0.04f, "      -0.0"},
      {__LINE__, "      ##.#", -13.4f, "      %-13.4"},
      {__LINE__, "      ##.#", -90.0f, "      %-90.0"},
      {__LINE__, "       ##.#", 9.96f, "       10.0"},
      {__LINE__, "       ##.#", 99.96f, "       %100.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(writeOne(c.text, c.value), c.written);
  }
}

TEST(FieldTemplate, WritesLiteralsAroundEachFieldAndWraps) {
  FieldTemplate field("A#B.##C");
  Written written;
  field.writeNumber(1.0f, written.sink());
  // The literal after the field is written with the number, and the next
  // field is located at once.
  EXPECT_EQ(written.pieces, (std::vector<std::string>{"A", "1", "B"}));
  EXPECT_TRUE(field.fieldLocated());
  field.writeNumber(0.5f, written.sink());
  EXPECT_EQ(written.text(), "A1B.50C");
  EXPECT_FALSE(field.fieldLocated());
  // After the last field the next item starts again at the template start.
  field.writeNumber(2.0f, written.sink());
  EXPECT_EQ(written.text(), "A1B.50CA2B");
}

TEST(FieldTemplate, ReadsFieldsAndLiterals) {
  const TemplateCase cases[] = {
      // "." before a non-"#" is a literal; a field may end in its point.
      {__LINE__, ". #.", 3.0f, ". 3."},
      {__LINE__, ".#", 0.25f, ".3"},
      {__LINE__, "##", 2.5f, " 3"},
      // Characters of other template kinds are written as they stand.
      {__LINE__, "+$#,*", 7.0f, "+$7,*"},
      // A field of 24 positions is still allowed.
      {__LINE__, "###########.############", 1.5f, "          1.500000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(writeOne(c.text, c.value), c.written);
  }
}

void expectFault(FaultCode code, const std::function<void()>& action) {
  EXPECT_EQ(test_support::faultOf(action), code);
}

TEST(FieldTemplate, RefusesTemplatesWithoutAUsableField) {
  Written written;
  expectFault(fault::IllegalFunctionCall,
              [&] { FieldTemplate("").writeNumber(1.0f, written.sink()); });
  EXPECT_EQ(written.text(), "");
  // The literals of a template without a field are written first.
  expectFault(fault::IllegalFunctionCall,
              [&] { FieldTemplate("AB.C").writeNumber(1.0f, written.sink()); });
  EXPECT_EQ(written.text(), "AB.C");
}

TEST(FieldTemplate, RefusesAFieldOf25PositionsWhenItIsLocated) {
  Written written;
  FieldTemplate field("#X############.############");
  // The first field is written; the long second one is met by the scan
  // that follows it.
  expectFault(fault::IllegalFunctionCall, [&] { field.writeNumber(1.0f, written.sink()); });
  EXPECT_EQ(written.text(), "1X");
  expectFault(fault::IllegalFunctionCall, [&] {
    FieldTemplate("#########################").writeNumber(1.0f, written.sink());
  });
}

TEST(FieldTemplate, LocatesNoFieldBeforeTheFirstNumber) {
  EXPECT_FALSE(FieldTemplate("###.#").fieldLocated());
}

}  // namespace
}  // namespace arcscope
