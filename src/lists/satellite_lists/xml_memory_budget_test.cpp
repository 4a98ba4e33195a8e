#include "lists/satellite_lists/xml_memory_budget.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

TEST(XmlMemoryBudget, GivesAtMostItsBytesAtOnce) {
  const XmlMemoryBudget budget(1000);
  const XML_Memory_Handling_Suite& suite = *budget.suite();
  void* a = suite.malloc_fcn(400);
  void* b = suite.malloc_fcn(400);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(budget.exhausted());
  // Each block's size is kept beside it, so the third does not fit.
  EXPECT_EQ(suite.malloc_fcn(200), nullptr);
  EXPECT_TRUE(budget.exhausted());
  // What is freed, or given back by a smaller block, can be taken again.
  suite.free_fcn(b);
  void* c = suite.malloc_fcn(400);
  ASSERT_NE(c, nullptr);
  a = suite.realloc_fcn(a, 100);
  ASSERT_NE(a, nullptr);
  void* d = suite.malloc_fcn(250);
  ASSERT_NE(d, nullptr);
  // A block that cannot grow is kept as it was.
  EXPECT_EQ(suite.realloc_fcn(d, 600), nullptr);
  static_cast<char*>(d)[249] = 'x';
  suite.free_fcn(d);
  void* e = suite.realloc_fcn(a, 500);
  ASSERT_NE(e, nullptr);
  suite.free_fcn(e);
  suite.free_fcn(c);
  suite.free_fcn(nullptr);
  // Everything given back, nearly all of it can be taken at once.
  void* whole = suite.realloc_fcn(nullptr, 900);
  EXPECT_NE(whole, nullptr);
  suite.free_fcn(whole);
}

}  // namespace
}  // namespace arcscope
