/*
 * Splits an OMM in CSV into records, one per line after the header. The same field splitter serves
 * recognition and reading, and the header, once trimmed, supplies the keyword for the field at the
 * same place in later lines. Values are stored as they stand, without a check of their content.
 */
#include "lists/orbital_elements/omm_csv.h"

#include <algorithm>
#include <string>

#include "lists/satellite_lists/list_bounds.h"
#include "lists/satellite_lists/list_lines.h"
#include "system/refusals/input_refusal.h"
#include "system/text_lines/line_blanks.h"
#include "system/text_lines/text_lines.h"

namespace arcscope {

namespace {

// The fields of a line, or false for a quote left open.
bool csvFields(std::string_view line, std::vector<std::string>& fields) {
  // For the line "A ""B""",1 the doubled quotes each give one quote, the single one closes the
  // field, and the fields are A "B" and 1.
  fields.clear();
  std::string field;
  bool quoted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (quoted) {
      if (c == '"' && at + 1 < line.size() && line[at + 1] == '"') {
        field += '"';
        ++at;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && trimBlanks(field).empty()) {
      field.clear();
      quoted = true;
    } else if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
    } else {
      field += c;
    }
  }
  // The last field has no comma after it. A line therefore gives at least one field, which lets
  // readOmmCsv take an empty header to mean that none has been read.
  fields.push_back(std::move(field));
  return !quoted;
}

bool names(const std::vector<std::string>& header, std::string_view keyword) {
  return std::any_of(header.begin(), header.end(),
                     [keyword](const std::string& field) { return trimBlanks(field) == keyword; });
}

}  // namespace

bool looksLikeOmmCsv(std::string_view text) {
  TextLines lines(text);
  while (const auto line = lines.next()) {
    if (trimBlanks(line->text).empty()) continue;
    std::vector<std::string> header;
    // The first line that is not blank decides alone; later lines are not searched for a header.
    return csvFields(line->text, header) && names(header, "EPOCH") && names(header, "MEAN_MOTION");
  }
  return false;
}

std::vector<OmmRecord> readOmmCsv(std::string_view text, std::string_view file) {
  TextLines lines(text);
  std::vector<std::string> header;
  std::vector<std::string> fields;
  std::vector<OmmRecord> records;
  while (const auto line = lines.next()) {
    if (trimBlanks(line->text).empty()) continue;
    if (header.empty()) {
      csvFields(line->text, header);
      for (std::string& keyword : header) keyword = std::string(trimBlanks(keyword));
      continue;
    }
    if (!csvFields(line->text, fields)) refuseInput(file, line->number, "a quote left open");
    // Equal counts are what make header[i] valid for fields[i] below; a comma in an unquoted name
    // shows up here.
    if (fields.size() != header.size()) {
      refuseInput(file, line->number,
                  std::to_string(fields.size()) + " fields where the header has " +
                      std::to_string(header.size()));
    }
    if (records.size() == kMostSatellites)
      refuseInput(file, line->number, "more than 5000 objects");
    OmmRecord record(line->number);
    for (std::size_t i = 0; i < fields.size(); ++i) record.set(header[i], fields[i], line->number);
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace arcscope
