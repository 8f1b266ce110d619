// ForRanges: independent pieces of an index range, run on a small pool of threads when the work is large
// enough to pay for them (the calling thread takes part), else on the calling thread. The matrix kernels use
// it; what each piece computes does not depend on how the range is cut, so results are the same either way.
#pragma once

#include <functional>

// Below this many element updates the calling thread does the work alone.
constexpr long long ParallelWork = 1 << 17;

// fn(begin, end) for pieces of [0, total) of at least grain indices, spread over the pool's threads; returns
// when every piece is done.
void RunOnPool(int total, int grain, const std::function<void(int, int)>& fn);

// fn(begin, end) over [0, total), on the pool when work (a count of element updates) is large.
template <class Fn> void ForRanges(int total, int grain, long long work, Fn&& fn) {
    if (total <= 0)
        return;
    if (work < ParallelWork || total <= grain) {
        fn(0, total);
        return;
    }
    RunOnPool(total, grain, fn);
}
