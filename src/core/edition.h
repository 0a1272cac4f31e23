#pragma once

#include <QString>

#include <array>
#include <span>

#include "engine/base/color.h"

namespace vl {

enum class Network {
    Youtube,
    Instagram,
    Twitter,
    TikTok,
    Facebook,
    Soundcloud,
    Pinterest,
    Tumblr,
    Vimeo,
    DailyMotion,
    Mixcloud,
};

/// The eight colours of a scheme, and its name: "dark" or "light".
struct Palette {
    const char* name;
    Color primary, secondary, text, subtext, accent, accent2, red, green;
};

/// What one edition of the app is: the service it looks at and the colours it wears.
struct Edition {
    Network network;
    const char* code;
    /// The service's name as the user and the backend read it.
    const char* social_network;
    const char* webHost;
    /// Scheme 1, the edition's own look, and scheme 2, the opposite one.
    std::array<Palette, 2> schemes;

    bool isYoutube() const { return network == Network::Youtube; }

    /// Names the folders that keep this edition's save record and cache apart from the other editions' on one
    /// machine. The YouTube edition, the default, keeps the unnamed folders that every edition once shared,
    /// so that the saves already written there stay its own.
    QString folderName() const { return isYoutube() ? QString() : QString(code); }
};

std::span<const Edition> allEditions();
const Edition& editionOf(Network network);

/// The edition with that `GAME_NAME`, or null.
const Edition* findEdition(const QString& code);

}  // namespace vl
