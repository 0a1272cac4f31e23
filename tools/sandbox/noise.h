#pragma once

#include <QString>

#include <cmath>

namespace vl::sandbox {

/// Randomness that is a pure function of a seed and a position, so that nothing has to be made ahead or
/// stored.
class Noise {
public:
    explicit Noise(quint64 seed = 0) : seed_(seed) {}

    /// An unrelated source for the named purpose.
    Noise of(QStringView purpose) const {
        quint64 seed = seed_;
        for (const QChar letter : purpose)
            seed = mix(seed + letter.unicode());
        return Noise(seed);
    }

    /// From 0 up to, but not including, 1.
    double unit(qint64 index = 0) const { return double(mix(seed_ ^ mix(quint64(index))) >> 11) * 0x1p-53; }

    double real(double low, double high, qint64 index = 0) const { return low + unit(index) * (high - low); }

    /// From 0 up to, but not including, `count`.
    int below(qsizetype count, qint64 index = 0) const { return int(unit(index) * double(count)); }

    /// A smooth curve between -1 and 1 that takes a new turn at every whole position.
    double wave(double position) const {
        const double whole = std::floor(position);
        const double part = position - whole;
        return std::lerp(real(-1, 1, qint64(whole)), real(-1, 1, qint64(whole) + 1),
                         part * part * (3 - 2 * part));
    }

    /// Letters and digits.
    QString word(int length) const {
        constexpr QStringView kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        QString word;
        for (int i = 0; i < length; ++i)
            word += kLetters[below(kLetters.size(), i)];
        return word;
    }

private:
    static quint64 mix(quint64 value) {
        value += 0x9e3779b97f4a7c15;
        value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
        value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
        return value ^ (value >> 31);
    }

    quint64 seed_;
};

}  // namespace vl::sandbox
