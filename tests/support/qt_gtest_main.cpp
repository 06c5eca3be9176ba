// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <gtest/gtest.h>

// Test programs run with a QApplication so that window and component tests
// can create widgets; ctest selects the offscreen platform. A run whose every
// test was skipped (a font or a file system the machine lacks) exits with
// the code ctest counts as skipped, not passed.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    constexpr int Skipped = 77;
    if (status == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count())
        return Skipped;
    return status;
}
