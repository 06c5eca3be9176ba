// Time of a write to the settings file against how the file is laid out:
// many values in one key beside the same values spread over keys of ten, and
// files of growing size. Prints figures and judges nothing.
//
//   hive_write_bench [repeats]        default 3; the median is printed

#include "hive/registry_hive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tempovane;

namespace {

const QString Key = QStringLiteral("Software\\Brackenlume\\Tempovane");
constexpr int SpreadValuesPerKey = 10;

struct Layout {
    int values;
    int valuesPerKey;
    int textLength;
};

// The file as another program would have left it: Key plus other keys
// below Software holding the values.
QByteArray fileFor(const Layout& layout)
{
    QByteArray file = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n"
                      "\"NormPos\"=\"1,2,3,4\"\n\n";
    const QByteArray text(layout.textLength, 'x');
    for (int i = 0; i < layout.values; ++i) {
        if (i % layout.valuesPerKey == 0)
            file += "\n[HKEY_CURRENT_USER\\Software\\Other\\Key" + QByteArray::number(i / layout.valuesPerKey) + "]\n";
        file += "\"Value" + QByteArray::number(i) + "\"=\"" + text + "\"\n";
    }
    return file;
}

struct Timing {
    double readMs;
    double writeMs;
    double nextWriteMs;
    qint64 bytes;
};

Timing measureOnce(const Layout& layout, int round)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(fileFor(layout));
    file.close();

    RegistryHive hive(path);
    QElapsedTimer timer;
    timer.start();
    hive.keyExists(Key);
    const double readMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    hive.writeString(Key, QStringLiteral("NormPos"), QStringLiteral("5,6,7,%1").arg(round));
    const double writeMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    hive.writeString(Key, QStringLiteral("Visible"), QStringLiteral("0"));
    const double nextWriteMs = timer.nsecsElapsed() / 1e6;
    return {readMs, writeMs, nextWriteMs, QFile(path).size()};
}

Timing measure(const Layout& layout, int repeats)
{
    std::vector<Timing> runs;
    for (int round = 0; round < repeats; ++round)
        runs.push_back(measureOnce(layout, round));
    const auto median = [&](auto field) {
        std::vector<double> figures;
        for (const Timing& t : runs)
            figures.push_back(t.*field);
        std::sort(figures.begin(), figures.end());
        return figures[figures.size() / 2];
    };
    return {median(&Timing::readMs), median(&Timing::writeMs), median(&Timing::nextWriteMs), runs.front().bytes};
}

void printRow(const char* label, const Layout& layout, int repeats)
{
    const Timing t = measure(layout, repeats);
    std::printf("%-26s %8d %8d %8.2f %8.1f %8.1f %8.1f\n", label, layout.values, layout.valuesPerKey, t.bytes / 1e6,
                t.readMs, t.writeMs, t.nextWriteMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int repeats = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;
    std::printf("Reading the settings file, then writing one changed value into it, then one more\n"
                "(milliseconds, median of %d runs)\n\n",
                repeats);
    std::printf("%-26s %8s %8s %8s %8s %8s %8s\n", "layout", "values", "per key", "file MB", "read", "write", "next");

    for (int values : {500, 1000, 2000, 4000, 8000}) {
        printRow("all in one key", {values, values, 16}, repeats);
        printRow("spread, ten per key", {values, SpreadValuesPerKey, 16}, repeats);
    }
    std::printf("\n");
    // About 100 bytes a value.
    for (double megabytes : {0.1, 1.0, 3.0, 10.0}) {
        const int values = int(megabytes * 1e6 / 100);
        printRow("size: all in one key", {values, values, 84}, repeats);
        printRow("size: spread, ten per key", {values, SpreadValuesPerKey, 80}, repeats);
    }
    return 0;
}
