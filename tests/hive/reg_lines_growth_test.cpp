// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/format/reg_lines.h"
#include "tests/support/costly_reg_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>

using namespace tempovane;

namespace {

// Reading a file, making the program's changes to it and writing it cost
// time in proportion to its size, whatever is in it. Each input is read,
// changed and written at one size and at four times it, both in this run,
// and the times compared: in proportion they grow about four times, a cost
// that grows with the square of the size sixteen times. The ratio judges;
// no time is compared with a fixed figure. The times are the thread's own
// processor time, which other programs on the machine hardly disturb.

// The program's key, which the changes go to, with a subkey to remove,
// before the costly part.
const QString Key = QStringLiteral("Software\\Brackenlume\\Tempovane");
const QByteArray Head = "Windows Registry Editor Version 5.00\n\n"
                        "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n\"NormPos\"=\"1,2,3,4\"\n\n"
                        "[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\n\"title\"=\"x\"\n\n";

// A key with a long path holding many values: each value line must not cost
// the length of the path.
QByteArray valuesUnderALongPath(int scale)
{
    QByteArray file = Head + "[HKEY_CURRENT_USER";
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

// A value set again, a new one and a key removed, as a close saves them.
double readChangeAndWriteMs(const QByteArray& file)
{
    const double start = threadMs();
    auto read = RegLines::read(file);
    RegLines& lines = std::get<RegLines>(read);
    const bool changed = lines.setValue(Key, QStringLiteral("NormPos"), {RegString, registryStringData(QStringLiteral("5,6,7,8"))})
        && lines.setValue(Key, QStringLiteral("Visible"), {RegString, registryStringData(QStringLiteral("0"))})
        && lines.removeKey(Key + QStringLiteral("\\data"));
    const QByteArray written = lines.bytes();
    const double ms = threadMs() - start;
    EXPECT_TRUE(changed);
    EXPECT_LT(written.size(), file.size() + 100);
    return ms;
}

// The fastest of several rounds in a row is the least disturbed by what
// else the machine does; the first only warms the allocator and the caches.
double fastestMs(const QByteArray& file)
{
    double fastest = readChangeAndWriteMs(file);
    fastest = readChangeAndWriteMs(file);
    for (int round = 0; round < 4; ++round)
        fastest = std::min(fastest, readChangeAndWriteMs(file));
    return fastest;
}

class RegLinesGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(RegLinesGrowth, FourTimesTheInputTakesAboutFourTimesTheTime)
{
    const GrowthCase& c = GetParam();
    const QByteArray small = c.file(c.smallScale);
    const QByteArray large = c.file(4 * c.smallScale);
    ASSERT_TRUE(std::holds_alternative<RegLines>(RegLines::read(large)));
    const double smallMs = fastestMs(small);
    const double largeMs = fastestMs(large);
    const double sizeRatio = double(large.size()) / small.size();
    RecordProperty("small_ms", std::to_string(smallMs));
    RecordProperty("large_ms", std::to_string(largeMs));
    EXPECT_LT(largeMs / std::max(smallMs, 0.05), 2 * sizeRatio)
        << c.label << ": " << small.size() << " bytes in " << smallMs << " ms, " << large.size() << " bytes in "
        << largeMs << " ms";
}

GrowthCase shapeCase(const char* label, CostlyShape shape)
{
    // A quarter of a megabyte, and a megabyte.
    return {label, [shape](int bytes) { return costlyFile(Head, shape, bytes); }, 250'000};
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RegLinesGrowth,
    ::testing::Values(GrowthCase{"deep_key_lines", [](int levels) { return deepKeyLines(Head, 200, levels); }, 128},
                      GrowthCase{"mass_deletion", [](int values) { return deletedValues(Head, values); }, 16000},
                      GrowthCase{"values_under_a_long_path", valuesUnderALongPath, 4000},
                      // too deep for the registry: kept as they stand
                      GrowthCase{"too_deep_key_lines", [](int levels) { return deepKeyLines(Head, 100, levels, false); }, 4000},
                      shapeCase("keys_512_levels_deep", CostlyShape::DeepKeys),
                      shapeCase("a_key_for_each_value", CostlyShape::ManyKeys),
                      shapeCase("every_value_in_one_key", CostlyShape::ManySiblings),
                      shapeCase("lines_that_cannot_be_read", CostlyShape::UnreadableLines)),
    [](const ::testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.label); });

} // namespace
