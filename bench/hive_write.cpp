// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

// Time of a write to the settings file against how the file is laid out:
// many values in one key beside the same values spread over keys of ten, and
// files of growing size; of files made to be costly (very deep key lines,
// every value deleted again); and of the placement save a close makes, with
// the file replacements and fsyncs it costs. Prints figures and judges
// nothing.
//
//   hive_write_bench [repeats [part...]]   repeats: default 3, the median is
//                                          printed; parts: layouts, costly,
//                                          close, shapes (default all)

#include "core/settings_store.h"
#include "hive/registry_hive.h"
#include "tests/support/costly_reg_files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace tempovane;

namespace {

// Times the settings code against registry-format files written afresh into temporary directories,
// and prints one table for each part. main reads the repeat count and the part names, then runs
// the chosen print functions in the order of its table. The layouts and costly parts go through
// measure, which takes medians over runs of measureOnce; the close part goes through measureClose,
// which times savePlacement twice on one hive. The shapes part measures each shape in a forked
// child, so one shape's peak memory doesn't count in the next. Each run starts from a new file and
// a new hive, because the timed writes go to that file.
const QString Key = QStringLiteral("Software\\Brackenlume\\Tempovane");
constexpr int SpreadValuesPerKey = 10;

// valuesPerKey must be above zero, since fileFor takes a remainder by it. Set equal to values, it
// puts them all in one key.
struct Layout {
    int values;
    int valuesPerKey;
    int textLength;
};

// The program's own key, which the writes go to.
const QByteArray OwnKey = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n"
                          "\"NormPos\"=\"1,2,3,4\"\n\n";

// The file as another program would have left it: Key plus other keys
// below Software holding the values.
QByteArray fileFor(const Layout& layout)
{
    QByteArray file = OwnKey;
    const QByteArray text(layout.textLength, 'x');
    for (int i = 0; i < layout.values; ++i) {
        // A key line opens at every multiple of valuesPerKey: with ten per key, values 0, 10 and
        // 20 open Key0, Key1 and Key2.
        if (i % layout.valuesPerKey == 0)
            file += "\n[HKEY_CURRENT_USER\\Software\\Other\\Key" + QByteArray::number(i / layout.valuesPerKey) + "]\n";
        // The name carries the running number over the whole file, so no name comes twice, even
        // when all the values share one key.
        file += "\"Value" + QByteArray::number(i) + "\"=\"" + text + "\"\n";
    }
    return file;
}

QString writeFile(const QTemporaryDir& dir, const QByteArray& content)
{
    // The path is good only while dir lives, since QTemporaryDir removes its directory when
    // destroyed. The QFile closes on return, so the content has left its buffer before a hive
    // opens the path.
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

QString writeFile(const QTemporaryDir& dir, const Layout& layout)
{
    return writeFile(dir, fileFor(layout));
}

// The three times come from successive calls on one hive; bytes is the file's size after both
// writes.
struct Timing {
    double readMs;
    double writeMs;
    double nextWriteMs;
    qint64 bytes;
};

Timing measureOnce(const QByteArray& content, int round)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, content);
    RegistryHive hive(path);
    QElapsedTimer timer;
    timer.start();
    // The first query on a new hive stands for the read. The constructor ran before the timer
    // started, so its own work is not in this figure.
    hive.keyExists(Key);
    const double readMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    // OwnKey holds "1,2,3,4" for NormPos, so this text differs from the stored one in every round
    // and the call has a real change to write.
    hive.writeString(Key, QStringLiteral("NormPos"), QStringLiteral("5,6,7,%1").arg(round));
    const double writeMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    // OwnKey has no Visible, so the second write adds a value where the first one changed one.
    hive.writeString(Key, QStringLiteral("Visible"), QStringLiteral("0"));
    const double nextWriteMs = timer.nsecsElapsed() / 1e6;
    return {readMs, writeMs, nextWriteMs, QFile(path).size()};
}

// Needs at least one repeat, as the median and runs.front() both read an element; main keeps the
// count at 1 or more.
Timing measure(const QByteArray& content, int repeats)
{
    std::vector<Timing> runs;
    for (int round = 0; round < repeats; ++round)
        runs.push_back(measureOnce(content, round));
    // Takes a pointer to a member, so one lambda serves all three times. Each field is sorted by
    // itself, so the figures of one row can come from different runs.
    const auto median = [&](auto field) {
        std::vector<double> figures;
        for (const Timing& t : runs)
            figures.push_back(t.*field);
        std::sort(figures.begin(), figures.end());
        // With an even count this is the upper of the two middle figures: of four runs, index 2,
        // the third smallest.
        return figures[figures.size() / 2];
    };
    return {median(&Timing::readMs), median(&Timing::writeMs), median(&Timing::nextWriteMs), runs.front().bytes};
}

// The placement save of a close: one sequence of eight values.
void savePlacement(RegistryHive& hive, int round)
{
    // The round number makes the position new for each save: round 0 gives "300,200,520,279" and
    // round 1 "301,200,520,279". The other six values are the same each time, so without this a
    // second save would bring nothing new.
    const QString norm = QStringLiteral("%1,200,520,279").arg(300 + round);
    SettingsStore store(hive, Key);
    store.SaveNumber(QString(), QStringLiteral("Flags"), 0);
    store.SaveNumber(QString(), QStringLiteral("ShowCmd"), 1);
    store.SaveNumber(QString(), QStringLiteral("PixelsPerInch"), 96);
    store.SaveText(QString(), QStringLiteral("MinMaxPos(1280x800)"), QStringLiteral("-1,-1,-1,-1"));
    store.SaveText(QString(), QStringLiteral("MinMaxPos"), QStringLiteral("-1,-1,-1,-1"));
    store.SaveText(QString(), QStringLiteral("NormPos(1280x800)"), norm);
    store.SaveText(QString(), QStringLiteral("NormPos"), norm);
    store.SaveText(QString(), QStringLiteral("Visible"), QStringLiteral("0"));
    store.Close();
}

// The times are medians over the runs; the two counts are averages for one close, taken from the
// last run alone.
struct CloseTiming {
    double firstMs;
    double nextMs;
    double replacements;
    double fsyncs;
};

// A run reads the file at its start, as the program does, then closes twice.
CloseTiming measureClose(const Layout& layout, int repeats)
{
    std::vector<double> first;
    std::vector<double> next;
    CloseTiming counts{};
    for (int round = 0; round < repeats; ++round) {
        QTemporaryDir dir;
        RegistryHive hive(writeFile(dir, layout));
        // Queried before the timer starts, so that the first use of the hive is not charged to the
        // first close.
        hive.keyExists(Key);
        QElapsedTimer timer;
        timer.start();
        // Rounds are numbered in pairs, 2 and 3 for round 1, so the second close of a run never
        // repeats the position the first one saved.
        savePlacement(hive, 2 * round);
        first.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        savePlacement(hive, 2 * round + 1);
        next.push_back(timer.nsecsElapsed() / 1e6);
        // Both closes went through this hive, so its totals are halved to give the cost of one;
        // three renames in all would show as 1.5. Each round overwrites the last.
        counts = {0, 0, hive.writeCounts().replacements / 2.0, hive.writeCounts().fsyncs / 2.0};
    }
    std::sort(first.begin(), first.end());
    std::sort(next.begin(), next.end());
    return {first[first.size() / 2], next[next.size() / 2], counts.replacements, counts.fsyncs};
}

void printRow(const char* label, const Layout& layout, int repeats)
{
    // The text is built once, and every repeat writes the same bytes to a file of its own.
    const Timing t = measure(fileFor(layout), repeats);
    std::printf("%-26s %8d %8d %8.2f %8.1f %8.1f %8.1f\n", label, layout.values, layout.valuesPerKey, t.bytes / 1e6,
                t.readMs, t.writeMs, t.nextWriteMs);
    // Flushed row by row, so that a long run shows its progress even when the output goes to a
    // pipe or a file.
    std::fflush(stdout);
}

// content.size() is the size before the writes and t.bytes the size after them, so the row shows
// how far the writes changed the file.
void printCostlyRow(const char* label, const QByteArray& content, int repeats)
{
    const Timing t = measure(content, repeats);
    std::printf("%-30s %10.3f %10.3f %8.1f %8.1f %8.1f\n", label, content.size() / 1e6, t.bytes / 1e6, t.readMs,
                t.writeMs, t.nextWriteMs);
    std::fflush(stdout);
}

// The process's peak resident memory, in kilobytes, since the last reset.
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // Six characters are cut for the label, then the padding, then the unit: "VmHWM:   12345
        // kB" becomes 12345.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    // Also the answer when the status file can't be opened, so a caller can't tell a failed
    // reading from a peak of zero.
    return 0;
}

// Gives back what earlier runs freed and starts the peak afresh from there.
void resetPeak()
{
    // The trim has to come first: the peak restarts from the memory resident at that moment, and
    // freed pages still held by the allocator would raise that level and hide what later
    // allocations take.
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// In a process of its own, made once the file is written, with its peak
// started afresh: the start's load, the close's placement save, and the memory both
// took beyond what the process held before the file was read.
void printShapeRow(const char* label, CostlyShape shape)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, costlyFile(OwnKey, shape, 10'000'000));
    // The child inherits a copy of whatever stdout still buffers and would print it a second time
    // with its own flush, so the buffer is emptied before the fork.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child != 0) {
        int status = 0;
        // The parent waits before it returns, which keeps the rows in order and keeps dir, removed
        // on return, in place while the child uses the file.
        waitpid(child, &status, 0);
        return;
    }
    resetPeak();
    // Taken right after the reset, so it is the level both memory figures are measured from.
    const long before = peakKilobytes();
    QElapsedTimer timer;
    timer.start();
    RegistryHive hive(path, [](const QString&) {});
    {
        // The inner scope ends the store before the start's time is taken; savePlacement later
        // makes its own.
        SettingsStore store(hive, Key);
        store.LoadText(QStringLiteral("data"), QStringLiteral("title"), QString());
        store.LoadText(QString(), QStringLiteral("NormPos"), QString());
        store.Close();
    }
    const double startMs = timer.nsecsElapsed() / 1e6;
    // Has to be read before the close runs. The peak only climbs, so the figure taken after
    // savePlacement covers the start and the close together.
    const long startKilobytes = peakKilobytes() - before;
    timer.restart();
    savePlacement(hive, 0);
    const double closeMs = timer.nsecsElapsed() / 1e6;
    std::printf("%-26s %8.2f %8.1f %8.1f %10.1f %10.1f\n", label, QFile(path).size() / 1e6, startMs, closeMs,
                startKilobytes / 1024.0, (peakKilobytes() - before) / 1024.0);
    std::fflush(stdout);
    // Leaves without running destructors, so the child's copy of dir does not remove the directory
    // the parent still owns. Stdio buffers aren't flushed either, which is why the row is flushed
    // just above.
    _exit(0);
}

void printLayouts(int repeats)
{
    std::printf("Reading the settings file, then writing one changed value into it, then one more\n"
                "(milliseconds, median of %d runs)\n\n",
                repeats);
    std::printf("%-26s %8s %8s %8s %8s %8s %8s\n", "layout", "values", "per key", "file MB", "read", "write", "next");

    // Each count is measured in both layouts: 500 values are one key of 500, then 50 keys of ten.
    for (int values : {500, 1000, 2000, 4000, 8000}) {
        printRow("all in one key", {values, values, 16}, repeats);
        printRow("spread, ten per key", {values, SpreadValuesPerKey, 16}, repeats);
    }
    std::printf("\n");
    // About 100 bytes a value.
    for (double megabytes : {0.1, 1.0, 3.0, 10.0}) {
        // 0.1 MB gives 1,000 values and 10 MB gives 100,000.
        const int values = int(megabytes * 1e6 / 100);
        printRow("size: all in one key", {values, values, 84}, repeats);
        // The text is four characters shorter than in the row above because a key line of a little
        // over 40 bytes is shared by ten values, which adds about four bytes to each.
        printRow("size: spread, ten per key", {values, SpreadValuesPerKey, 80}, repeats);
    }
}

void printCostlyFiles(int repeats)
{
    std::printf("Files made to be costly: their size before and after the writes (MB), and the times\n"
                "(milliseconds, median of %d runs)\n\n",
                repeats);
    std::printf("%-30s %10s %10s %8s %8s %8s\n", "file", "before", "after", "read", "write", "next");
    printCostlyRow("a key line 4,000 levels deep", deepKeyLines(OwnKey, 1, 4000), repeats);
    printCostlyRow("100 key lines 512 levels deep", deepKeyLines(OwnKey, 100, 512), repeats);
    printCostlyRow("100 key lines 4,000 levels", deepKeyLines(OwnKey, 100, 4000), repeats);
    // The label's bytes are a temporary that lives until the whole call has ended, so the pointer
    // stays good while the row is measured and printed.
    for (int values : {8000, 32000})
        printCostlyRow(QStringLiteral("%1 values deleted").arg(values).toUtf8().constData(), deletedValues(OwnKey, values),
                       repeats);
}

void printCloses(int repeats)
{
    std::printf("The placement save of a close, the first and the next (milliseconds, median of %d runs),\n"
                "with the file replacements (renames) and fsyncs of each close\n\n",
                repeats);
    std::printf("%-26s %8s %8s %8s %8s %8s\n", "layout", "file MB", "first", "next", "renames", "fsyncs");
    for (double megabytes : {0.001, 0.1, 1.0, 10.0}) {
        // The smallest size gives 10 values in a single key, the largest 100,000 values in 10,000
        // keys.
        const Layout layout{std::max(1, int(megabytes * 1e6 / 100)), SpreadValuesPerKey, 80};
        const CloseTiming t = measureClose(layout, repeats);
        // The size shown is that of the file as generated, before any close has written to it.
        std::printf("%-26s %8.3f %8.1f %8.1f %8.1f %8.1f\n", "close: spread, ten per key", fileFor(layout).size() / 1e6,
                    t.firstMs, t.nextMs, t.replacements, t.fsyncs);
        std::fflush(stdout);
    }
}

void printShapes()
{
    std::printf("Files of 10 MB of one shape: the start's load and the close's placement save\n"
                "(milliseconds, one run), and the memory they took beyond the process's own (MB):\n"
                "by the start's end, and in all\n\n");
    std::printf("%-26s %8s %8s %8s %10s %10s\n", "shape", "file MB", "start", "close", "at start", "memory");
    printShapeRow("keys 512 levels deep", CostlyShape::DeepKeys);
    printShapeRow("a key for each value", CostlyShape::ManyKeys);
    printShapeRow("every value in one key", CostlyShape::ManySiblings);
    printShapeRow("lines that cannot be read", CostlyShape::UnreadableLines);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Text that is no number converts to 0 and is raised to 1, so the medians always have a run to
    // read.
    const int repeats = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;
    QByteArrayList parts;
    // Part names count from the second argument on. A part given first is taken as the repeat
    // count: "close" alone runs every part once.
    for (int i = 2; i < argc; ++i)
        parts << argv[i];
    // An empty list selects every part; a name that is not in the table matches nothing and prints
    // nothing.
    const auto runs = [&](const char* part) { return parts.isEmpty() || parts.contains(part); };
    const std::pair<const char*, std::function<void()>> table[] = {
        {"layouts", [&] { printLayouts(repeats); }},
        {"costly", [&] { printCostlyFiles(repeats); }},
        {"close", [&] { printCloses(repeats); }},
        {"shapes", [] { printShapes(); }},
    };
    // Stays empty until a part has run, so blank lines come only between the parts that are
    // printed.
    const char* gap = "";
    for (const auto& [part, print] : table) {
        if (!runs(part))
            continue;
        std::printf("%s", gap);
        print();
        gap = "\n";
    }
    return 0;
}
