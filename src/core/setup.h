#pragma once

#include "core/settings.h"
#include "engine/base/current.h"

namespace vl {

/// The edition's configuration: the settings, what follows from them, and the colours of the current scheme.
class Setup : public Settings, public Current<Setup> {
public:
    Setup(Settings settings, const QString& deviceId, const QString& languageCode);

    bool is(Network other) const { return network == other; }
    bool isYoutube() const { return edition.isYoutube(); }
    bool isDark() const { return COLOR_SCHEME_NAME == "dark"; }

    /// The path of a picture in the icon pack, such as "Circle.png".
    QString icon(const QString& fileName) const { return icon_pack + fileName; }

    /// The subject of a mail to the support, which tells them who writes and from which build.
    QString HELP_EMAIL_TITLE() const;

    /// The secret that requests and replies are signed with.
    const QString& SHORTHAND() const { return signing_secret; }

    /// Applies scheme 1 or 2 and dispatches `QV_Event_colorScheme`, even when it was in force already.
    void setColorScheme(int scheme);
    void switchColorScheme() { setColorScheme(COLOR_SCHEME == 1 ? 2 : 1); }
    QString getColorSchemeName(int scheme) const;

    static constexpr double VERSION = 6.34;
    static constexpr int REVIEW_HOURS_OLD = 24;
    static constexpr int REVIEW_APP_OPENS = 10;
    const QString ANDROID_PACKAGE_NAME = "example.vistaloom.app";
    const QString ORIENTATION = "portrait";
    const QString icon_pack = "app_source_folder/images/a_figma_icons/one/";

    const Edition& edition;
    const Network network;
    const QString social_network;
    const QString NICE_NAME;
    const QString FOLLOWERS;
    const QString FOLLOWERS_ABRV;
    const QString POSTS;

    /// The user id of a fresh installation.
    const QString username;
    /// The name of the translation file, such as "german".
    const QString LANGUAGE;
    const QString ironsource_appid_;

    // The same in both schemes.
    const Color COLOR_BACKGROUND;
    const Color COLOR_BACKGROUND_SECONDARY;
    static constexpr Color SEP_COLOR = Color::rgb(75, 75, 75);
    static constexpr Color YOUTUBE_RED = Color::rgb(255, 0, 0);

    int COLOR_SCHEME = 1;
    QString COLOR_SCHEME_NAME;
    Color COLOR_PRIMARY, COLOR_SECONDARY, COLOR_TEXT, COLOR_SUBTEXT;
    Color COLOR_ACCENT, COLOR_ACCENT2, COLOR_RED, COLOR_GREEN;
    Color Opposite_COLOR_PRIMARY, Opposite_COLOR_SECONDARY, Opposite_COLOR_TEXT, Opposite_COLOR_SUBTEXT;
    Color Opposite_COLOR_ACCENT, Opposite_COLOR_ACCENT2, Opposite_COLOR_RED, Opposite_COLOR_GREEN;

private:
    void applyScheme(int scheme);
};

inline Setup& setup() {
    return Setup::current();
}

}  // namespace vl
