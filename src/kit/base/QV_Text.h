#pragma once

#include "engine/display/text.h"
#include "kit/base/instance_id.h"

namespace vl {

/// The room that a `QV_Text` has.
struct Fit {
    std::optional<double> width;
    std::optional<double> height;
    bool staysOnOneLine = false;
};

/// Wraps at the width and never shrinks.
inline Fit wrapped(double width) {
    return {.width = width};
}

/// Wraps at the width and shrinks until it is no higher than the height.
inline Fit fitted(double width, double height) {
    return {.width = width, .height = height};
}

/// Shrinks until one line of it is no wider than the width, and is then as wide as that line.
inline Fit oneLine(double width) {
    return {.width = width, .staysOnOneLine = true};
}

/// The largest size, counting down in steps of 1 from the style's own, at which the text fits.
std::optional<double> fittingFontSize(const QString& text, const TextStyle& style, const Fit& fit);

/// The app's text: one that lowers its font size until it fits its room, and is then as high as its lines.
class QV_Text : public Text {
public:
    QV_Text(const QString& text, TextStyle style, Fit fit = {}, Identity identity = Identity::Numbered);

    /// A placeholder that says which it is: "label7" for the seventh that was made.
    explicit QV_Text(TextStyle style, Fit fit = {}, Identity identity = Identity::Numbered);

    /// Fits the new text starting from the first size, so a shorter one grows back.
    void setText(const QString& text) override;
    const QString& getText() const { return text(); }
    void setTextColor(Color color) { setColor(color); }
    void setEmbossColor(Emboss colors) { setEmboss(colors); }

    /// "12_QV_Text" for the twelfth that was made, or "QV_Text" for one that shares its id.
    const QString& id() const { return id_; }

private:
    double largestSize_;
    Fit fit_;
    int number_;
    QString id_;
};

}  // namespace vl
