#pragma once

#include <algorithm>

namespace vl {

/// The thumb of a scroll bar beside a window onto longer content. Its length shows the share of the content
/// in view, but it is never shorter than a finger can see and take; from one end of its track to the other it
/// stands for the whole scrolled range.
struct ScrollThumb {
    static constexpr double kShortest = 40;

    /// The track runs along the window, as long as the window is high.
    double track = 0;
    double content = 0;

    double length() const {
        return content > track ? std::max(track * track / content, std::min(kShortest, track)) : track;
    }
    double travel() const { return track - length(); }

    /// How far along the track the thumb starts when the view is scrolled by `offset` of `largestOffset`.
    double start(double offset, double largestOffset) const {
        return largestOffset > 0 ? travel() * std::clamp(offset / largestOffset, 0.0, 1.0) : 0;
    }

    /// The offset that shows what a thumb starting at `start` stands for.
    double offsetAt(double start, double largestOffset) const {
        return travel() > 0 ? largestOffset * std::clamp(start / travel(), 0.0, 1.0) : 0;
    }
};

}  // namespace vl
