#pragma once

#include <benchmark/benchmark.h>

#include <QImage>

#include <string>
#include <vector>

namespace vl {

/// Says, by being defined, that one benchmark may cost at most so many times another of the same run.
struct Limit {
    Limit(std::string name, double times, std::string floor);

    static std::vector<const Limit*>& all();

    std::string name;
    double times;
    std::string floor;
};

/// What the window would paint into, at 640 x 1385.
class FrameBuffer {
public:
    void paintStage();

    QImage image{640, 1385, QImage::Format_RGB32};
};

}  // namespace vl
