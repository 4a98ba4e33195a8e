#pragma once

#include <string>

namespace arcscope {

// The bands of a satellite's transponders, from their frequencies in kHz:
// C from 3.4 to 4.2 GHz, Ku from 10.7 to 12.75 GHz, Ka from 17.3 GHz up.
struct TransponderBands {
  bool c = false;
  bool ku = false;
  bool ka = false;

  void add(long kilohertz);
};

// "C", "KU", "KA", those there joined with "/" ("C/KU"), or empty.
std::string bandText(const TransponderBands& bands);

}  // namespace arcscope
