#pragma once

#include <QStringList>

#include "core/metrics.h"
#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace vl {

/// Captioned options of which one is selected. They are counted from 1.
class QV_Radio : public Container {
public:
    enum class TextLocation { right, left, above, below };
    enum class Alignment { horizontal, vertical };

    struct Options {
        QString imageOn = "images/radio/on.png";
        QString imageOff = "images/radio/off.png";
        double imageWidth = 50;
        double imageHeight = 50;
        /// Options that need more room than this are drawn smaller.
        double width = 200;
        double height = 100;
        QStringList text{"option 1", "option b"};
        int value = 1;
        TextLocation textLocation = TextLocation::right;
        Alignment alignment = Alignment::horizontal;
        QString font = metrics().FONT;
        double fontSize = 24;
        Color textColor = metrics().COLOR_TEXT;
        /// Called when a touch has selected an option.
        std::function<void(int value)> onEnded;
    };

    explicit QV_Radio(Options options);

    int value() const { return options_.value; }

    /// Calls nothing, and ignores a number that names no option.
    void setValue(int value);
    void active(bool isActive) { isActive_ = isActive; }

private:
    void addOption(Group& option, int value);
    bool handle(const Touch& touch, int value);

    Options options_;
    std::vector<Image*> images_;
    bool isActive_ = true;
};

}  // namespace vl
