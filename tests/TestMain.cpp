// The entry of every GoogleTest program. A run in which no test passed, none failed and at least one skipped
// exits with skippedStatus, which ctest reads as skipped; any other run exits as GoogleTest says. GoogleTest's
// own summary cannot tell the two apart by text: it prints "[  PASSED  ] 0 tests" when every test failed too.
#include <gtest/gtest.h>

namespace {

constexpr int skippedStatus = 77;

bool everyTestSkipped(const testing::UnitTest& run)
{
    return run.successful_test_count() == 0 && run.failed_test_count() == 0 && run.skipped_test_count() > 0;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    if (status == 0 && everyTestSkipped(*testing::UnitTest::GetInstance()))
        return skippedStatus;
    return status;
}
