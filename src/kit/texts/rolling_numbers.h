#pragma once

#include "engine/display/group.h"
#include "engine/display/touch.h"

namespace vl {

/// A whole number whose digits are windows onto strips that roll. It fills from the right, and of a number
/// that is too long it shows the last digits.
class Odometer : public Container {
public:
    /// Shows the number at once.
    void set(double number) { show(number, 0); }

    /// Rolls each strip to its new digit.
    void change(double number) { show(number, speed_); }
    double get() const { return number_; }

    /// The digits that it shows, or is rolling to, with their commas.
    QString description() const override;

protected:
    struct Geometry {
        QSizeF size;
        double digitWidth;
        double commaGap;
        QSizeF commaSize;
        QString stripImage;
        QSizeF stripSize;
        /// The y of a strip's centre while it shows 0, and the way from one digit to the next.
        double zeroY;
        double step;
    };

    template <class Options>
    Odometer(const Geometry& geometry, const Options& options)
        : Container(geometry.size), geometry_(geometry), speed_(options.speed) {
        addBackground(options.color, options.callBack);
        addSlots(options.maxDigits, options.textColor);
        set(options.number);
    }

private:
    struct Slot {
        Node* strip;
        /// The comma to the right of this digit, if one belongs there.
        Node* comma;
        std::optional<int> digit;
        Task roll;
    };

    void addBackground(Color color, std::function<void(const Touch&)> callBack);
    void addSlots(int count, Color color);
    void show(double number, double ms);

    Geometry geometry_;
    double speed_;
    double number_ = 0;
    std::vector<Slot> slots_;  // The ones come first.
};

/// An odometer with digits of 40 by 60.
class QV_RollingNumbers : public Odometer {
public:
    struct Options {
        double number = 12;
        int maxDigits = 10;
        Color color = kWhite;
        Color textColor = kBlack;
        /// The milliseconds of a roll.
        double speed = 250;
        /// Gets every touch on it.
        std::function<void(const Touch&)> callBack;
    };

    explicit QV_RollingNumbers(const Options& options) : Odometer(geometryFor(options), options) {}

private:
    static Geometry geometryFor(const Options& options);
};

/// An odometer whose digits are as large as a box allows.
class QV_RollingNumbers_better : public Odometer {
public:
    struct Options {
        double number = 12;
        int maxDigits = 10;
        double width = 40;
        double height = 60;
        /// Narrows the widget to its digits when the height is what limits them.
        bool adjustSize = false;
        Color color = kWhite;
        Color textColor = kBlack;
        double speed = 250;
        std::function<void(const Touch&)> callBack;
    };

    explicit QV_RollingNumbers_better(const Options& options) : Odometer(geometryFor(options), options) {}

private:
    static Geometry geometryFor(const Options& options);
};

}  // namespace vl
