/*
 * Compares the CSV, JSON and fixed-width text writers with expected output. One awkward table goes
 * through both the CSV and the JSON writer, so their different handling of the head, truth values
 * and missing cells shows side by side. Smaller cases then take field edges, formula-like input,
 * rounding, and cutting by characters.
 */
#include <gtest/gtest.h>

#include "tools/table/csv_text.h"
#include "tools/table/json_text.h"
#include "tools/table/table_cells.h"
#include "tools/table/text_table.h"

namespace arcscope {
namespace {

// The double nearest 1.005 lies just below the tie, so two decimals give 1.00, not 1.01. The last
// row sets an empty text beside missing cells: CSV leaves both blank, while JSON writes "" for the
// first and null for the others.
TableCells awkwardTable() {
  TableCells t;
  t.head = {{"note", textCell("a \"b\"")}, {"degrees", decimalCell(-3.914, 2)}};
  t.columns = {"name", "value", "seen"};
  t.rows = {{textCell("AMC 21, Galaxy 14"), decimalCell(1.005, 2), truthCell(true)},
            {textCell("say \"hi\"\\\n"), singleCell(-0.25f, 2), truthCell(false)},
            {textCell(""), missingCell(), missingCell()}};
  return t;
}

TEST(TableWritersTest, CsvQuotesWhatNeedsIt) {
  EXPECT_EQ(csvText(awkwardTable()),
            "name,value,seen\r\n"
            "\"AMC 21, Galaxy 14\",1.00,yes\r\n"
            "\"say \"\"hi\"\"\\\n\",-0.25,no\r\n"
            ",,\r\n");
}

// One field at a time, where a quote or a line end sits at its very edge.
TEST(TableWritersTest, CsvFieldsAtTheEdges) {
  // A lone quote becomes four: the pair around the field and the doubled one inside it.
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"", ""},
      {"\"", "\"\"\"\""},
      {"\"\"", "\"\"\"\"\"\""},
      {"a\"", "\"a\"\"\""},
      {"\"a\"", "\"\"\"a\"\"\""},
      {",", "\",\""},
      {"\r", "\"\r\""},
      {"\n", "\"\n\""},
      {"plain", "plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TableCells one;
    one.columns = {"name"};
    one.rows = {{textCell(c.text)}};
    EXPECT_EQ(csvText(one), std::string("name\r\n") + c.field + "\r\n");
  }
}

// Input text that a spreadsheet would compute gets a leading quote; the
// same text made here, a figure, and JSON keep it as it is.
TEST(TableWritersTest, CsvKeepsInputTextFromBeingAFormula) {
  // A carriage return puts the guarded field in quotes, with the apostrophe inside them, but a tab
  // does not. Text that already begins with an apostrophe gets no second one.
  const struct {
    Cell cell;
    const char* field;
  } cases[] = {
      {inputTextCell("=1+2"), "'=1+2"},
      {inputTextCell("+1"), "'+1"},
      {inputTextCell("-1"), "'-1"},
      {inputTextCell("@SUM(A1)"), "'@SUM(A1)"},
      {inputTextCell("\tx"), "'\tx"},
      {inputTextCell("\rx"), "\"'\rx\""},
      {inputTextCell("=HYPERLINK(\"x\",\"y\")"), "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {inputTextCell("a=1"), "a=1"},
      {inputTextCell(""), ""},
      {inputTextCell("'=1"), "'=1"},
      {textCell("-05:00"), "-05:00"},
      {decimalCell(-12.34, 2), "-12.34"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell.text);
    TableCells one;
    one.columns = {"name"};
    one.rows = {{c.cell}};
    EXPECT_EQ(csvText(one), std::string("name\r\n") + c.field + "\r\n");
    // The row has one column, so its closing brace follows the value directly; matching from the
    // colon to the brace shows that JSON adds no apostrophe.
    if (c.cell.kind == CellKind::InputText) {
      EXPECT_NE(jsonText(one).find(": " + jsonString(c.cell.text) + "}"), std::string::npos);
    }
  }
}

TEST(TableWritersTest, JsonEscapesAndKeepsNumbersBare) {
  EXPECT_EQ(jsonText(awkwardTable()),
            "{\n"
            "  \"note\": \"a \\\"b\\\"\",\n"
            "  \"degrees\": -3.91,\n"
            "  \"rows\": [\n"
            "    {\"name\": \"AMC 21, Galaxy 14\", \"value\": 1.00, \"seen\": true},\n"
            "    {\"name\": \"say \\\"hi\\\"\\\\\\u000a\", \"value\": -0.25, \"seen\": false},\n"
            "    {\"name\": \"\", \"value\": null, \"seen\": null}\n"
            "  ]\n"
            "}\n");
  // With no head and no rows, "rows" is still written, as an empty array on one line.
  TableCells empty;
  empty.columns = {"name"};
  EXPECT_EQ(jsonText(empty), "{\n  \"rows\": []\n}\n");
}

// Singles round half up on their exact value, as the program's reports do;
// nothing rounds to a negative zero.
TEST(TableWritersTest, NumberCells) {
  EXPECT_EQ(singleCell(144.5465f, 2).text, "144.55");
  // 0.125 is exact in binary, so this is a true tie: half up gives 0.13 where half to even would
  // give 0.12.
  EXPECT_EQ(singleCell(0.125f, 2).text, "0.13");
  EXPECT_EQ(singleCell(-0.5f, 1).text, "-0.5");
  EXPECT_EQ(singleCell(-0.001f, 2).text, "0.00");
  EXPECT_EQ(decimalCell(-0.004, 2).text, "0.00");
  // Rounding may reach 360.00; the cell does not wrap it to 0.00.
  EXPECT_EQ(decimalCell(359.996, 2).text, "360.00");
  EXPECT_EQ(singleCell(1.0f, 2).kind, CellKind::Number);
  EXPECT_EQ(textCell("1").kind, CellKind::Text);
}

TEST(TableWritersTest, TextTableCutsAndPadsByCharacters) {
  const std::vector<TextColumn> columns{{"POS", 6, true}, {"NAME", 5, false}, {"V", 3, false}};
  // The cut name is five characters in six bytes. Its literal is split after \xA9 because the hex
  // escape would otherwise take in the "a" that follows.
  EXPECT_EQ(textTable({"HEAD"}, columns,
                      {{"97.0W",
                        "G\xC3\xA9"
                        "ant-long",
                        "yes"},
                       {"1.0E", "A", ""}}),
            "HEAD\n"
            "\n"
            "   POS NAME  V\n"
            "------ ----- ---\n"
            " 97.0W G\xC3\xA9"
            "ant yes\n"
            "  1.0E A\n");
}

}  // namespace
}  // namespace arcscope
