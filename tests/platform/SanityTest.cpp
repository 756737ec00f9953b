/*
 * Passes whenever the test program compiles, links and gets as far as running tests.
 */
#include <gtest/gtest.h>
TEST(Sanity, Builds) { EXPECT_TRUE(true); }
