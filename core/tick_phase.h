// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

namespace tempovane {

// Milliseconds from a tick to the next one, so that ticks fall on whole
// wall-clock seconds: the next tick is due one second after the whole
// second nearest to this one. A tick that fired a little early or late
// is pulled back into phase, and the gap stays between 0.5 and 1.5 s.
constexpr int msUntilNextTick(int msecWithinSecond)
{
    return msecWithinSecond < 500 ? 1000 - msecWithinSecond : 2000 - msecWithinSecond;
}

} // namespace tempovane
