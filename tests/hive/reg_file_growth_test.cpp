// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/reg_file_reader.h"
#include "hive/reg_file_writer.h"
#include "tests/support/costly_reg_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>

using namespace tempovane;

namespace {

// Reading and writing a file costs time in proportion to its size, whatever
// is in it. Each input is read and written at one size and at four times it,
// both in this run, and the times compared: in proportion they grow about
// four times, a cost that grows with the square of the size sixteen times.
// The ratio judges; no time is compared with a fixed figure. The times are
// the thread's own processor time, which other programs on the machine
// hardly disturb.

const QByteArray Header = "Windows Registry Editor Version 5.00\n\n";

// A key with a long path holding many values: each value line must not cost
// the length of the path.
QByteArray valuesUnderALongPath(int scale)
{
    QByteArray file = Header + "[HKEY_CURRENT_USER";
    for (int level = 0; level < 500; ++level)
        file += "\\" + QByteArray(scale / 50, 'n');
    file += "]\n";
    for (int i = 0; i < scale * 2; ++i)
        file += "\"v" + QByteArray::number(i) + "\"=dword:00000001\n";
    return file;
}

struct GrowthCase {
    const char* label;
    std::function<QByteArray(int)> file;
    int smallScale;
};

double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double readAndWriteMs(const QByteArray& file)
{
    const double start = threadMs();
    auto parsed = parseRegFile(file);
    const QByteArray written = serialiseRegFile(std::get<RegFile>(parsed));
    const double ms = threadMs() - start;
    EXPECT_LT(written.size(), file.size() * 2);
    return ms;
}

// The fastest of several rounds in a row is the least disturbed by what
// else the machine does; the first only warms the allocator and the caches.
double fastestReadAndWriteMs(const QByteArray& file)
{
    double fastest = readAndWriteMs(file);
    fastest = readAndWriteMs(file);
    for (int round = 0; round < 4; ++round)
        fastest = std::min(fastest, readAndWriteMs(file));
    return fastest;
}

class RegFileGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(RegFileGrowth, FourTimesTheInputTakesAboutFourTimesTheTime)
{
    const GrowthCase& c = GetParam();
    const QByteArray small = c.file(c.smallScale);
    const QByteArray large = c.file(4 * c.smallScale);
    ASSERT_TRUE(std::holds_alternative<RegFile>(parseRegFile(large)));
    const double smallMs = fastestReadAndWriteMs(small);
    const double largeMs = fastestReadAndWriteMs(large);
    const double sizeRatio = double(large.size()) / small.size();
    RecordProperty("small_ms", std::to_string(smallMs));
    RecordProperty("large_ms", std::to_string(largeMs));
    EXPECT_LT(largeMs / std::max(smallMs, 0.05), 2 * sizeRatio)
        << c.label << ": " << small.size() << " bytes in " << smallMs << " ms, " << large.size() << " bytes in "
        << largeMs << " ms";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RegFileGrowth,
    ::testing::Values(GrowthCase{"deep_key_lines", [](int levels) { return deepKeyLines(Header, 200, levels); }, 128},
                      GrowthCase{"mass_deletion", [](int values) { return deletedValues(Header, values); }, 16000},
                      GrowthCase{"values_under_a_long_path", valuesUnderALongPath, 4000},
                      // too deep for the registry: kept as they stand
                      GrowthCase{"too_deep_key_lines",
                                 [](int levels) { return deepKeyLines(Header, 100, levels, false); }, 4000}),
    [](const ::testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.label); });

} // namespace
