#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lists/orbital_elements/element_set.h"

namespace arcscope {

// The keywords of one object of an Orbit Mean-Elements Message (CCSDS
// 502.0) as its CSV, XML or JSON form gives them, each with the line it
// stands on. Keywords other than those of the mean elements are kept but
// not read.
class OmmRecord {
 public:
  explicit OmmRecord(std::size_t line) : line_(line) {}
  void set(std::string_view keyword, std::string_view value, std::size_t line);
  std::size_t line() const { return line_; }
  bool empty() const { return fields_.empty(); }

  // The object's elements: EPOCH ("2026-12-01T06:00:00.000", UTC),
  // MEAN_MOTION, ECCENTRICITY, INCLINATION, RA_OF_ASC_NODE,
  // ARG_OF_PERICENTER, MEAN_ANOMALY and NORAD_CAT_ID must be there; BSTAR,
  // MEAN_MOTION_DOT and MEAN_MOTION_DDOT are 0 where they are not; the name
  // is OBJECT_NAME (`utf8` says how it is written), else the catalogue
  // number. What is missing or cannot be read raises ToolError (Input) as
  // "FILE:LINE: reason", at the keyword's line where it has one.
  ElementSet elementSet(std::string_view file, bool utf8) const;

 private:
  struct Field {
    std::string keyword;
    std::string value;
    std::size_t line;
  };
  const Field* find(std::string_view keyword) const;
  std::size_t line_;
  std::vector<Field> fields_;
};

// An epoch as OMM writes it, "YYYY-MM-DDThh:mm:ss" with a decimal fraction
// of the second and a trailing "Z" allowed, or "YYYY-DDDThh:mm:ss" by the
// day of the year, as a Julian day in two parts; false for anything else.
bool ommEpoch(std::string_view text, double& day, double& fraction);

}  // namespace arcscope
