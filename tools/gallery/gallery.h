#pragma once

#include "drive/driver.h"

namespace vl {

/// One exhibit's turn in one colour scheme: a running app, and the means to take its pictures.
class Gallery : public Driver {
public:
    Gallery(Options options, QString folder, QString exhibit, QString scheme);

    /// Writes the screen as "<exhibit>-<view>-<scheme>.png".
    void snap(const QString& view = {}) const { snap(picture(), view); }
    void snap(const Picture& picture, const QString& view) const;

    /// Writes all that the topmost vertical scroll view holds, as one tall picture.
    void snapScrolled(const QString& view = {}) const;

    /// Writes a node that glitters as the common screens' sparkle does: as its first star flares ("star"), as
    /// its square follows ("square"), and as the light crosses it ("streak").
    void snapGlitter(const Node& node);

private:
    QString folder_;
    QString exhibit_;
    QString scheme_;
};

/// Something to show, registered by defining it:
///
///     const Exhibit dashboard("dashboard", [](Gallery& gallery) {
///         stage().add<card_dashboard>({.promotion = sample()}).at(metrics().centre());
///         gallery.snap();
///     });
struct Exhibit {
    /// For what looks the same in both.
    enum class Schemes { Both, DarkOnly };

    using Show = std::function<void(Gallery&)>;

    /// On an empty stage.
    Exhibit(QString name, Show show, Schemes schemes = Schemes::Both);
    Exhibit(QString name, Driver::Options options, Show show, Schemes schemes = Schemes::Both);

    static std::vector<const Exhibit*>& all();

    void exhibitInto(const QString& folder, double pixelScale) const;

    QString name;
    Driver::Options options;
    Show show;
    Schemes schemes;
};

}  // namespace vl
