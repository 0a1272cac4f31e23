/*
 * Gathers the address of each limit as it is constructed, and paints the stage into an image
 * instead of a window.
 */
#include "bench.h"

#include <QPainter>

#include "engine/display/stage.h"

namespace vl {

Limit::Limit(std::string name, double times, std::string floor)
    : name(std::move(name)), times(times), floor(std::move(floor)) {
    all().push_back(this);
}

std::vector<const Limit*>& Limit::all() {
    // Limits are globals of several files, constructed in no fixed order between them, so the list
    // is made on first use.
    static std::vector<const Limit*> limits;
    return limits;
}

void FrameBuffer::paintStage() {
    QPainter painter(&image);
    stage().paint(painter);
}

}  // namespace vl
