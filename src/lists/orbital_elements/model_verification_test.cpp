// The standard verification set of SGP4/SDP4 (SGP4-VER.TLE and the
// reference output tcppver.out, as Debian's python3-sgp4 ships them), read
// by this room's TLE reader and run through the orbit model.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "figures/orbit_propagation/orbit_model.h"
#include "lists/orbital_elements/two_line_elements.h"
#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// The installed file of python3-sgp4 whose path ends in `name`.
std::string packageFile(const std::string& name) {
  std::string found;
  if (FILE* listing = ::popen("dpkg -L python3-sgp4 2>/dev/null", "r")) {
    char line[4096];
    while (std::fgets(line, sizeof line, listing) != nullptr) {
      std::string path(line);
      if (!path.empty() && path.back() == '\n') path.pop_back();
      if (path.ends_with("/" + name)) found = path;
    }
    ::pclose(listing);
  }
  return found;
}

std::string contentOf(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Case {
  std::string first;
  std::string second;
  std::size_t line = 0;
  double stop = 0;  // minutes from the epoch, as the set's second line ends
  double step = 0;
};

struct Expected {
  std::string catalogue;
  std::vector<std::vector<double>> rows;  // minutes, position (km), velocity (km/s)
};

std::vector<Case> cases(const std::string& text) {
  std::vector<Case> read;
  std::istringstream lines(text);
  std::string line;
  std::size_t number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (line.starts_with("1 ")) {
      read.push_back({line.substr(0, 69), {}, number, 0, 0});
    } else if (line.starts_with("2 ") && !read.empty()) {
      read.back().second = line.substr(0, 69);
      std::istringstream times(line.substr(69));
      double start = 0;
      times >> start >> read.back().stop >> read.back().step;
    }
  }
  return read;
}

std::vector<Expected> expected(const std::string& text) {
  std::vector<Expected> read;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (line.find("xx") != std::string::npos) {
      read.push_back({first, {}});
      continue;
    }
    if (first.empty() || read.empty()) continue;
    std::vector<double> row{std::stod(first)};
    double value = 0;
    for (int i = 0; i < 6 && (words >> value); ++i) row.push_back(value);
    if (row.size() == 7) read.back().rows.push_back(row);
  }
  return read;
}

TEST(ModelVerification, EveryCaseOfTheStandardSetIsReproducedToTheMillimetre) {
  const std::string tles = packageFile("SGP4-VER.TLE");
  const std::string output = packageFile("tcppver.out");
  ASSERT_FALSE(tles.empty() || output.empty())
      << "python3-sgp4 is not installed (scripts/dependencies.sh installs it)";
  const std::vector<Case> all = cases(contentOf(tles));
  const std::vector<Expected> results = expected(contentOf(output));
  ASSERT_EQ(all.size(), 33u);
  ASSERT_EQ(results.size(), all.size());
  double worstPosition = 0;
  double worstVelocity = 0;
  std::size_t compared = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Case& each = all[i];
    const Expected& want = results[i];
    SCOPED_TRACE(each.first);
    // The set's own checksums are not all right (its error cases were
    // edited by hand), so they are not checked here.
    const MeanElements elements =
        twoLineElements(each.first, each.second, "SGP4-VER.TLE", each.line, false);
    ASSERT_EQ(std::stol(elements.catalogue), std::stol(want.catalogue));
    std::optional<OrbitModel> model;
    try {
      model.emplace(elements);
    } catch (const ToolError&) {
      // The case of a mean motion too small to start from: the reference
      // output repeats the case before it there.
      EXPECT_EQ(want.rows.size(), 1u);
      continue;
    }
    for (const std::vector<double>& row : want.rows) {
      const std::optional<TemeState> state = model->at(row[0]);
      ASSERT_TRUE(state) << "at " << row[0] << " minutes";
      for (int axis = 0; axis < 3; ++axis) {
        worstPosition =
            std::max(worstPosition, std::fabs(state->position[static_cast<std::size_t>(axis)] -
                                              row[static_cast<std::size_t>(1 + axis)]));
        worstVelocity =
            std::max(worstVelocity, std::fabs(state->velocity[static_cast<std::size_t>(axis)] -
                                              row[static_cast<std::size_t>(4 + axis)]));
      }
      ++compared;
    }
    // Where the reference stops before the case's end, the model fails at
    // the next step too (a decay, an eccentricity out of range).
    const double last = want.rows.back()[0];
    if (last + each.step <= each.stop) {
      EXPECT_FALSE(model->at(last + each.step)) << "at " << last + each.step << " minutes";
    }
  }
  // Positions to a millimetre, velocities to a micrometre a second.
  EXPECT_LT(worstPosition, 1e-6) << "km, over " << compared << " states";
  EXPECT_LT(worstVelocity, 1e-9) << "km/s";
  EXPECT_GT(compared, 500u);
  std::printf("%zu states, worst position %.3g km, velocity %.3g km/s\n", compared, worstPosition,
              worstVelocity);
}

}  // namespace
}  // namespace arcscope
