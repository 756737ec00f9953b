/*
 * Checks that the pool hands out 196 different call signs, then empty texts, and that a reserved
 * name is never drawn.
 */
#include "world/CallSignPool.h"
#include "framework/Hash.h"
#include "framework/NameTablesObjects.h"
#include "framework/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(CallSignPoolTest, DrawsEveryCallSignOnceThenEmptyTexts)
{
    seedRandom(7);
    CallSignPool pool;
    // A set drops repeats, so 196 entries after 196 draws mean that all were different.
    std::set<std::string> drawn;
    for (int i = 0; i < 196; ++i)
        drawn.insert(pool.takeRandomCallSign());
    EXPECT_EQ(drawn.size(), 196u);
    EXPECT_EQ(drawn.count(""), 0u);
    EXPECT_EQ(pool.takeRandomCallSign(), "");

    CallSignPool fresh;
    EXPECT_EQ(fresh.available(), 196u);
}

TEST(CallSignPoolTest, ReservedNamesAreNeverHandedOut)
{
    const std::string reserved = *pilotCallSigns.begin();
    CallSignPool pool;
    pool.reserveCallSign(hashString(reserved));
    EXPECT_EQ(pool.available(), 195u);
    // Neither a repeated reservation nor an unknown name may lower the count again.
    pool.reserveCallSign(hashString(reserved));
    pool.reserveCallSign(hashString("Nobody At All"));
    EXPECT_EQ(pool.available(), 195u);
    for (int i = 0; i < 195; ++i)
        EXPECT_NE(pool.takeRandomCallSign(), reserved);
}

} // namespace
