#pragma once

#include <QtGlobal>

#include <iterator>
#include <random>

namespace vl {

/// A random source that gives the same numbers for the same seed with every standard library.
class Random {
public:
    explicit Random(quint64 seed) : engine_(seed) {}

    void reseed(quint64 seed) { engine_.seed(seed); }

    /// From 0 up to, but not including, 1.
    double unit() { return double(engine_() >> 11) * 0x1p-53; }

    double real(double low, double high) { return low + unit() * (high - low); }

    /// A whole number; both ends are included.
    int between(int low, int high) {
        return high <= low ? low : low + int(unit() * (double(high) - low + 1));
    }

    bool chance(double probability) { return unit() < probability; }

    /// One element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), between(0, int(std::size(list)) - 1));
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace vl
