/*
 * Derives from the settings and the device what the app shows: names, wording, language and
 * colours. Construction settles the fixed parts and starts in the first colour scheme. A later
 * change of scheme rewrites the colours in place and then announces itself, so whoever copied a
 * colour has to fetch it again on the event.
 */
#include "core/setup.h"

#include <QHash>

#include "core/globals.h"
#include "core/number_text.h"

namespace vl {
namespace {

// Throws instead of returning null, because the constructor binds a reference to the result.
const Edition& requireEdition(const QString& code) {
    const Edition* edition = findEdition(code);
    if (!edition)
        throw SettingsError(("There is no edition \"" + code + '"').toStdString());
    return *edition;
}

QString languageName(const QString& code) {
    const QHash<QString, QString> names{{"ar", "arabic"},   {"es", "spanish"},    {"es-MX", "spanish"},
                                        {"de", "german"},   {"pt", "portuguese"}, {"ko", "korean"},
                                        {"ja", "japanese"}, {"zh", "chinese"}};
    // Codes are matched whole: "es-MX" has its own entry, while "pt-BR" has none and gives
    // English.
    return names.value(code, "english");
}

QString reversed(QString text) {
    std::ranges::reverse(text);
    return text;
}

QString byStore(const QString& store, const QString& google, const QString& apple, const QString& amazon) {
    // Every store other than "apple" and "amazon" counts as Google's.
    return store == "apple" ? apple : store == "amazon" ? amazon : google;
}

}  // namespace

// The settings move into the base first, so the members below can read GAME_NAME and the rest from
// there, not from the emptied parameter. Members are initialised in the order of their
// declaration, and several need edition or social_network to be set before them. For device "abc"
// and game "lumetta", username is "abcattemul".
Setup::Setup(Settings settings, const QString& deviceId, const QString& languageCode)
    : Settings(std::move(settings)),
      edition(requireEdition(GAME_NAME)),
      network(edition.network),
      social_network(edition.social_network),
      NICE_NAME("Vistaloom for " + social_network),
      FOLLOWERS(isYoutube() ? "Subscribers" : "Followers"),
      FOLLOWERS_ABRV(isYoutube() ? "Subs" : "Followers"),
      POSTS(isYoutube() ? "Videos" : "Posts"),
      username(deviceId + reversed(GAME_NAME)),
      LANGUAGE(DEBUG ? "english" : languageName(languageCode)),
      ironsource_appid_(byStore(DEVICE_STORE, ironsource_googleid_, ironsource_appleid_, "")),
      COLOR_BACKGROUND(isYoutube() ? Color::rgb(40, 40, 40) : kWhite),
      COLOR_BACKGROUND_SECONDARY(isYoutube() ? Color::rgb(33, 33, 33) : Color::rgb(245, 246, 249)) {
    applyScheme(1);
}

QString Setup::HELP_EMAIL_TITLE() const {
    // Reads the id at each call, so a user id that is set later still appears.
    return NICE_NAME + " <DON'T REMOVE>user_id:" + saveFile().user_id() + "-v" +
           byStore(DEVICE_STORE, "G", "A", "K") + numberText(VERSION) + "<DON'T REMOVE>";
}

void Setup::setColorScheme(int scheme) {
    applyScheme(scheme);
    // Comes after the colours are set, so that listeners already read the new ones. The
    // constructor calls applyScheme() directly and so sends no event.
    QVG().QV_Event_colorScheme.dispatch();
}

QString Setup::getColorSchemeName(int scheme) const {
    return edition.schemes[scheme == 1 ? 0 : 1].name;
}

void Setup::applyScheme(int scheme) {
    // Any number but 1 becomes 2, which keeps both palette lookups below within the two schemes.
    COLOR_SCHEME = scheme == 1 ? 1 : 2;
    COLOR_SCHEME_NAME = getColorSchemeName(scheme);

    const Palette& own = edition.schemes[COLOR_SCHEME - 1];
    COLOR_PRIMARY = own.primary;
    COLOR_SECONDARY = own.secondary;
    COLOR_TEXT = own.text;
    COLOR_SUBTEXT = own.subtext;
    COLOR_ACCENT = own.accent;
    COLOR_ACCENT2 = own.accent2;
    COLOR_RED = own.red;
    COLOR_GREEN = own.green;

    // Scheme 1 takes index 1 and scheme 2 takes index 0, the reverse of the lookup above.
    const Palette& opposite = edition.schemes[2 - COLOR_SCHEME];
    Opposite_COLOR_PRIMARY = opposite.primary;
    Opposite_COLOR_SECONDARY = opposite.secondary;
    Opposite_COLOR_TEXT = opposite.text;
    Opposite_COLOR_SUBTEXT = opposite.subtext;
    Opposite_COLOR_ACCENT = opposite.accent;
    Opposite_COLOR_ACCENT2 = opposite.accent2;
    Opposite_COLOR_RED = opposite.red;
    Opposite_COLOR_GREEN = opposite.green;
}

}  // namespace vl
