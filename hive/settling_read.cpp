// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/settling_read.h"

#include <chrono>
#include <thread>

namespace tempovane {

namespace {

using namespace std::chrono_literals;
// An editor that truncates the file and writes it again leaves it empty for
// as long as it takes to write; a save that writes in pieces leaves a line cut.
constexpr auto Quiet = 100ms;
constexpr auto Poll = 10ms;

} // namespace

bool looksCutShort(const QByteArray& bytes)
{
    // The last two bytes hold the line break in UTF-16 as well.
    const QByteArray tail = bytes.right(2);
    return !tail.contains('\n') && !tail.contains('\r');
}

FileContent settledContent(const OpenFile& file, FileContent seen, std::chrono::milliseconds longest)
{
    const auto start = std::chrono::steady_clock::now();
    auto quietSince = start;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now - start >= longest || (!looksCutShort(seen.bytes) && now - quietSince >= Quiet))
            return seen;
        std::this_thread::sleep_for(Poll);
        FileContent next = file.read();
        if (next.bytes != seen.bytes) {
            seen = std::move(next);
            quietSince = std::chrono::steady_clock::now();
        }
    }
}

} // namespace tempovane
