#include "screens/posts/post_bars.h"

#include "core/numbers.h"
#include "data/posts/post_facts.h"

namespace vl {
namespace {

constexpr double kBarGap = 14;
constexpr double kThinnestBar = 1;

/// In a crowded chart the gap gives way, so that a bar is never thinner than it.
double barWidthIn(double slot) {
    return std::max({slot - kBarGap, slot / 2, kThinnestBar});
}

}  // namespace

PostBars::PostBars(Options options) : options_(std::move(options)) {
    if (options_.posts.empty())
        return;
    const auto [least, most] = std::ranges::minmax(options_.posts, {}, engagementOf);
    highest_ = engagementOf(most);
    for (int index = 0; const PostRecord& post : options_.posts) {
        const double share = normalize(engagementOf(post), highest_, engagementOf(least));
        addBar(index++, lerp(options_.shortest, options_.tallest, share));
    }
}

void PostBars::addBar(int index, double height) {
    const double slot = options_.width / double(options_.posts.size());
    const double width = barWidthIn(slot);
    const QPointF centre(options_.width / 2 - (index + 0.5) * slot, -height / 2);
    bars_.push_back(&add<RoundedRect>(width, height, options_.roundness * width, options_.color).at(centre));

    // A finger is wider than a bar, so the gaps beside it count too.
    auto& target = add<Rect>(slot, height, kClear).at(centre);
    target.onTouch([this, index](const Touch& touch) {
        if (touch.phase == Phase::Began)
            select(index);
        return false;
    });
    target.onTap([this] {
        if (selected_)
            call(options_.onTap, options_.posts[*selected_], bar(*selected_));
    });
}

void PostBars::select(int index) {
    if (selected_)
        bar(*selected_).setFill(options_.color);
    selected_ = index;
    bar(index).setFill(options_.selectedColor);
    call(options_.onSelect, options_.posts[index], index);
}

}  // namespace vl
