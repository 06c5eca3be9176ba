// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>

#include <chrono>

namespace tempovane {

// The end of the next cycle of a duration that starts again at each zero,
// from the exact moment of that zero: `end` plus a whole number of
// durations, the first that lies after `now`, and at least one duration on.
// A zero met a moment early or late leaves the cycles where they were, so
// they do not drift; after a sleep through several zeros the count goes on
// with the cycle running now.
QDateTime nextCycleEnd(const QDateTime& end, std::chrono::milliseconds duration, const QDateTime& now);

} // namespace tempovane
