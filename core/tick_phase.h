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

// Where an instant lies within a second whose ticks fall `phase` ms after
// the whole wall-clock seconds: a count to an instant with a fraction of a
// second ticks on that fraction, so that its seconds change, and its zero
// comes, as whole seconds of it pass.
constexpr int msecWithinPhasedSecond(long long msecsSinceEpoch, int phase)
{
    return int(((msecsSinceEpoch - phase) % 1000 + 1000) % 1000);
}

} // namespace tempovane
