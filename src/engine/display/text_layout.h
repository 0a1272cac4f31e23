#pragma once

#include <QCache>
#include <QTextLayout>

#include "engine/base/current.h"
#include "engine/display/text.h"

namespace vl {

/// A text broken into lines. Colour and alignment play no part until it is drawn, so measuring and showing
/// share one layout.
class TextLayout {
public:
    TextLayout(QString text, const QFont& font, double fontSize, std::optional<double> wrapWidth);

    QSizeF size() const { return size_; }

    /// Draws with the painter's pen, from the top of `box`.
    void draw(QPainter& painter, const QRectF& box, Align align) const;

private:
    QTextLayout layout_;
    double scale_;  // Fonts come in whole sizes; this makes up the fraction.
    QSizeF size_;
};

/// The fonts and the layouts used of late. The stage owns it.
class Typesetter : public Current<Typesetter> {
public:
    /// With the fallbacks for other scripts and colour emoji.
    QFont font(const QString& name, double size);

    std::shared_ptr<const TextLayout> layOut(const QString& text, const TextStyle& style,
                                             std::optional<double> wrapWidth);

private:
    static constexpr int kKeptCharacters = 60000;

    QHash<std::pair<QString, int>, QFont> fonts_;
    QCache<QString, std::shared_ptr<const TextLayout>> layouts_{kKeptCharacters};
};

}  // namespace vl
