/*
 * Holds the fixed table of editions and the colour schemes they wear, with lookups by network and
 * by code. The table has static storage, so the references, pointers and spans handed out stay
 * valid while the program runs, and nothing needs to copy or free a row.
 */
#include "core/edition.h"

#include <algorithm>

namespace vl {
namespace {

// A short local name that keeps the colour tables readable.
constexpr auto rgb = Color::rgb;

// clang-format off
constexpr Palette kTwitter{"light",
    rgb(254, 255, 254), rgb(230, 236, 240), rgb(20, 23, 26),    rgb(101, 119, 134),
    rgb(29, 161, 242),  rgb(121, 75, 196),  rgb(207, 0, 38),    rgb(7, 140, 0)};
// Shared by several editions as their light scheme, so a change here shows in all of them.
constexpr Palette kLight{"light",
    rgb(255, 255, 255), rgb(250, 250, 250), rgb(3, 3, 3),       rgb(90, 90, 90),
    rgb(56, 151, 240),  rgb(238, 73, 87),   rgb(207, 0, 38),    rgb(7, 140, 0)};
// Equal to `kLight` but for the subtext, a paler grey of 165 instead of 90.
constexpr Palette kSoundcloud{"light",
    rgb(255, 255, 255), rgb(250, 250, 250), rgb(3, 3, 3),       rgb(165, 165, 165),
    rgb(56, 151, 240),  rgb(238, 73, 87),   rgb(207, 0, 38),    rgb(7, 140, 0)};
// Equal to `kDark` but for the green.
constexpr Palette kYoutube{"dark",
    rgb(33, 33, 33),    rgb(40, 40, 40),    rgb(255, 255, 255), rgb(144, 144, 144),
    rgb(63, 165, 255),  rgb(238, 15, 15),   rgb(237, 27, 35),   rgb(3, 250, 20)};
// Used by one edition only, so its colours can change without touching the others.
constexpr Palette kTikTok{"dark",
    rgb(0, 30, 39),     rgb(0, 23, 30),     rgb(255, 255, 255), rgb(71, 215, 255),
    rgb(255, 38, 84),   rgb(97, 0, 94),     rgb(203, 3, 0),     rgb(3, 203, 0)};
// The general dark scheme: the first one for some editions and the second for others.
constexpr Palette kDark{"dark",
    rgb(33, 33, 33),    rgb(40, 40, 40),    rgb(255, 255, 255), rgb(144, 144, 144),
    rgb(63, 165, 255),  rgb(238, 15, 15),   rgb(237, 27, 35),   rgb(63, 255, 126)};

// Each network has one row, and each row pairs a "dark" palette with a "light" one, in either
// order. The code also names the folder of the save record and cache for all but the YouTube
// edition, so changing one would leave existing saves behind in the old folder.
constexpr Edition kEditions[] = {
    {Network::Youtube,     "lumetta",  "Youtube",     "https://www.youtube.com",     {kYoutube, kLight}},
    {Network::Instagram,   "brisquel", "Instagram",   "https://www.instagram.com",   {kLight, kDark}},
    {Network::Twitter,     "fessaly",  "Twitter",     "https://twitter.com",         {kTwitter, kDark}},
    {Network::TikTok,      "cantrel",  "TikTok",      "https://www.tiktok.com",      {kTikTok, kLight}},
    {Network::Facebook,    "gorlane",  "Facebook",    "https://www.facebook.com",    {kDark, kLight}},
    {Network::Soundcloud,  "hubreth",  "Soundcloud",  "https://soundcloud.com",      {kSoundcloud, kDark}},
    {Network::Pinterest,   "marqueth", "Pinterest",   "https://www.pinterest.com",   {kDark, kLight}},
    {Network::Tumblr,      "nestrow",  "Tumblr",      "https://www.tumblr.com",      {kDark, kLight}},
    {Network::Vimeo,       "pavilun",  "Vimeo",       "https://vimeo.com",           {kDark, kLight}},
    {Network::DailyMotion, "kovaris",  "DailyMotion", "https://www.dailymotion.com", {kDark, kLight}},
    {Network::Mixcloud,    "jastine",  "Mixcloud",    "https://www.mixcloud.com",    {kDark, kLight}},
};
// clang-format on

}  // namespace

std::span<const Edition> allEditions() {
    return kEditions;
}

// The result of the search is dereferenced unchecked, so a new `Network` value needs its row in
// `kEditions` before it is used here.
const Edition& editionOf(Network network) {
    return *std::ranges::find(kEditions, network, &Edition::network);
}

// The match is exact, including upper and lower case.
const Edition* findEdition(const QString& code) {
    const auto found = std::ranges::find_if(kEditions, [&](const Edition& row) { return code == row.code; });
    return found == std::end(kEditions) ? nullptr : found;
}

}  // namespace vl
