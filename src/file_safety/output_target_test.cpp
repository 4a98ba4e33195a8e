#include "file_safety/output_target.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace arcscope {
namespace {

TEST(OutputTarget, NamesOfTheToolsOwnDescriptors) {
  const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
  const struct {
    std::string name;
    std::optional<int> descriptor;
  } cases[] = {
      {"-", 1},
      {"/dev/stdout", 1},
      {"/dev/fd/1", 1},
      {"/proc/self/fd/1", 1},
      {"/proc/thread-self/fd/1", 1},
      {own + "1", 1},
      {"/dev/stderr", 2},
      {"/dev/fd/7", 7},
      // Other names are files to be replaced.
      {"./-", std::nullopt},
      {"/dev/fd/", std::nullopt},
      {"/dev/fd/1x", std::nullopt},
      {"/dev/fd/../fd/1", std::nullopt},
      {"/proc/1/fd/1", ::getpid() == 1 ? std::optional<int>(1) : std::nullopt},
      {"stdout", std::nullopt},
      {"/dev/null", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(descriptorNamed(c.name), c.descriptor) << c.name;
  }
}

}  // namespace
}  // namespace arcscope
