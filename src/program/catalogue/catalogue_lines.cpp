/*
 * Keeps the built-in catalogue as constant text and hands out a view of it; splitting and number
 * conversion are left to whoever reads the lines.
 */
#include "program/catalogue/catalogue_lines.h"

#include <array>

namespace arcscope {

namespace {

// The stated size refuses a 33rd line at compile time, but a removed line would leave an empty
// view at the end.
constexpr std::array<std::string_view, 32> kLines = {
    " 62, EAST LIMIT,US",      " 69,  SPACENET 2,C/KU",  " 72,  SATCOM 2R ,C",
    " 74,  GALAXY 2  ,C",      " 81,  GE K2       ,KU",  " 82,  SATCOM 4    ,C",
    " 85,  GE K1       ,KU",   " 85,  TELSTAR 302  ,C",  " 87,  SPACENET 3   ,C",
    " 91,  SBS-4        ,KU",  " 93.5,  GALAXY 3   ,C",  " 95,  SBS 3        ,KU",
    " 96,  TELSTAR 301  ,C",   " 97,  SBS 2        ,KU", " 99,  WESTAR 4     ,C",
    " 99,  SBS 1        ,KU",  " 103,  GSTAR 1     ,KU", " 104.5,  ANIK D1   ,C",
    " 105,  GSTAR 2     ,KU",  " 107.3,  ANIK C1  ,KU",  " 110.5,  ANIK D2  ,C/KU",
    " 113.5,  MORELOS 1,C/KU", " 117.5,  ANIK C3  ,KU",  " 120,  SPACENET 1 ,C/KU",
    " 122.5,  WESTAR 5 ,C",    " 125,  TELSTAR 303,C",   " 128,  ASC 1     ,C/KU",
    " 131,  SATCOM 3R ,C",     " 134,  GALAXY 1  ,C",    " 139,  SATCOM 1R ,C",
    " 143,  SATCOM 5  ,C",     " 146,  WEST LIMIT,US",
};

}  // namespace

// The array lasts for the whole run, so a reader may keep the span without copying.
std::span<const std::string_view> storedCatalogueLines() { return kLines; }

}  // namespace arcscope
