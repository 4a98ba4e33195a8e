#pragma once

#include <string_view>
#include <vector>

namespace arcscope {

// One row of a World Magnetic Model coefficient table: degree n, order m,
// the Gauss coefficients g and h (nT, Schmidt semi-normalised) at the epoch
// and their yearly changes (nT per year).
struct GaussCoefficient {
  int n = 0;
  int m = 0;
  double g = 0;
  double h = 0;
  double gPerYear = 0;
  double hPerYear = 0;
};

// A whole model: its epoch (a decimal year), its name, and every row from
// degree 1 to maxDegree.
struct MagneticCoefficients {
  double epoch = 0;
  std::string_view name;
  int maxDegree = 0;
  std::vector<GaussCoefficient> rows;
};

// Reads a coefficient file in NOAA's layout: a first line "epoch name
// date", then one line "n m g h dg dh" for every degree n from 1 up and
// order m from 0 to n, in that order; a line of nines, or the text's end,
// ends the table. Refuses (refuseInput) a row out of order or not six
// numbers as "FILE:LINE: reason", `file` naming the table. `text` must
// outlive the result (the name points into it).
MagneticCoefficients readMagneticCoefficients(std::string_view text, std::string_view file);

}  // namespace arcscope
