#pragma once

#include "core/setup.h"
#include "data/events/event_presets.h"
#include "kit/base/card.h"

namespace vl {

/// A preset's tile: an icon and a title on its body, and a description on the band at its foot.
class card_layout : public Card {
public:
    /// Its place in a row, which decides its round corners.
    enum class Style { left, center, right, full };

    struct Options {
        double width = 225;
        double topHeight = 142;
        /// The band covers the lowest part of the body.
        double bottomHeight = 55;
        QString font = subtitleFont(0).font;
        double fontSize = 20;
        Color textColor = setup().COLOR_TEXT;
        Style style = Style::full;
        PresetIcon type = PresetIcon::none;
        QString title;
        QString description;
        Color baseColor = setup().COLOR_ACCENT;
        Color selectedColor = setup().COLOR_ACCENT2;
        Color bottomColor = setup().COLOR_SECONDARY;
        std::function<void(const QString& title)> callBack;
    };

    explicit card_layout(Options options);

    void select(bool isSelected);

private:
    void createContent() override;

    Options options_;
    Image* body_ = nullptr;
    Image* band_ = nullptr;
    Image* icon_ = nullptr;
    Text* title_ = nullptr;
    Text* description_ = nullptr;
};

}  // namespace vl
