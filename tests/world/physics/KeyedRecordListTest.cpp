/*
 * Checks a list that keeps records in the order they were added while also finding and taking them
 * by key. Several records may share a key, and the earliest still held is the one found or taken.
 * Taking leaves gaps that are closed later, so the tests look at order and lookup both after a few
 * removals and after hundreds.
 */
#include "world/physics/KeyedRecordList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Records = KeyedRecordList<int, std::string>;

// Copies the records out in the order forEach visits them, so that a test can compare the whole
// content at once.
std::vector<std::string> held(Records& records)
{
    std::vector<std::string> result;
    records.forEach([&result](const std::string& record) { result.push_back(record); });
    return result;
}

TEST(KeyedRecordListTest, TakingAKeyTakesItsEarliestRecordAndKeepsTheOrderOfTheRest)
{
    Records records;
    records.add(1, "one body");
    records.add(2, "two");
    records.add(1, "one follower");
    records.add(3, "three");

    EXPECT_EQ(*records.findFirst(1), "one body");
    EXPECT_EQ(records.take(1), "one body");
    // With the earliest record of key 1 gone, the later one under the same key moves up to be its
    // first.
    EXPECT_EQ(*records.findFirst(1), "one follower");
    EXPECT_EQ(held(records), (std::vector<std::string>{"two", "one follower", "three"}));
    EXPECT_EQ(records.take(1), "one follower");
    // A used-up key and one never added, such as 7, both give an empty result, and neither changes
    // the size.
    EXPECT_FALSE(records.take(1));
    EXPECT_FALSE(records.take(7));
    EXPECT_EQ(records.findFirst(7), nullptr);
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(held(records), (std::vector<std::string>{"two", "three"}));
}

TEST(KeyedRecordListTest, OrderAndEarliestRecordSurviveTheClosingOfGaps)
{
    // Enough removals, in an order unlike the adding order, to close the gaps several times; every key but
    // the multiples of 5 goes, and each key holds a body and a later follower.
    Records records;
    const int keys = 200;
    for (int key = 0; key < keys; ++key)
        records.add(key, "body " + std::to_string(key));
    for (int key = 0; key < keys; ++key)
        records.add(key, "follower " + std::to_string(key));
    // Going down from 199 in twos meets only odd keys, and those not divisible by 5 lose their
    // body while keeping their follower.
    for (int key = keys - 1; key >= 0; key -= 2) {
        if (key % 5 != 0) {
            ASSERT_EQ(records.take(key), "body " + std::to_string(key));
        }
    }
    for (int key = 0; key < keys; ++key) {
        if (key % 5 == 0)
            continue;
        // Even keys were not touched by the first pass, so their body must come out before their
        // follower; odd ones have only the follower left.
        if (key % 2 == 0) {
            ASSERT_EQ(records.take(key), "body " + std::to_string(key));
        }
        ASSERT_EQ(records.take(key), "follower " + std::to_string(key));
    }

    // Of 400 records, the 40 multiples of 5 keep both of theirs. All 80 stay in adding order, so
    // every body comes before the first follower.
    std::vector<std::string> expected;
    for (const char* kind : {"body ", "follower "})
        for (int key = 0; key < keys; key += 5)
            expected.push_back(kind + std::to_string(key));
    EXPECT_EQ(held(records), expected);
    EXPECT_EQ(records.size(), expected.size());
    EXPECT_EQ(*records.findFirst(35), "body 35");
}

TEST(KeyedRecordListTest, DrainingHandsOverEveryRecordInOrderAndLeavesTheListEmpty)
{
    Records records;
    for (int key : {4, 2, 9})
        records.add(key, std::to_string(key));
    // Leaves a gap in the middle, which draining has to skip.
    records.take(2);
    std::vector<std::string> drained;
    records.drain([&drained](const std::string& record) { drained.push_back(record); });

    EXPECT_EQ(drained, (std::vector<std::string>{"4", "9"}));
    EXPECT_EQ(records.size(), 0u);
    EXPECT_EQ(records.findFirst(4), nullptr);
    // The list must be usable again after draining, with no trace of the earlier record under key
    // 4.
    records.add(4, "again");
    EXPECT_EQ(held(records), (std::vector<std::string>{"again"}));
}

} // namespace
