/*
 * Turns the settings file into a checked Settings value, or throws an error that names the file
 * and the key. The text is parsed to JSON, and a Reader then copies each section's members over
 * the defaults. Required members must be present, while optional ones keep their default when
 * absent. The first fault ends the reading, so a caller never receives half-read settings. Keys
 * that no section asks for are ignored.
 */
#include "core/settings.h"

#include <QFile>

#include "platform/address.h"

namespace vl {
namespace {

constexpr int kMostAccountsAllowed = 1'000'000;

/// Reads the members of one object of the file. A member that is absent leaves its default alone.
class Reader {
public:
    // The prefix is the path to a nested object and is used only in messages, as in
    // "default_words.mode".
    Reader(Json json, QString fileName, QString prefix = {})
        : json_(std::move(json)), fileName_(std::move(fileName)), prefix_(std::move(prefix)) {}

    // The single place where a bad member becomes an exception. The message holds the key and the
    // rule but not the value, which might be a secret.
    void check(bool holds, const QString& key, const QString& rule) const {
        if (!holds)
            throw SettingsError((fileName_ + ": \"" + prefix_ + key + "\" " + rule).toStdString());
    }

    // Presence is tested first, because read() would accept an absent key and leave the default in
    // place without a word.
    void require(const QString& key, QString& text) const {
        check(json_.contains(key), key, "is missing");
        read(key, text);
        check(!text.isEmpty(), key, "must not be empty");
    }

    void read(const QString& key, QString& text) const { take(key, json_[key].text(), text, "a text"); }
    void read(const QString& key, std::optional<QString>& text) const {
        if (!json_.contains(key))
            return;
        // Creates the text first, so that require() has something to fill. A present member must
        // therefore be a text that is not empty, while an absent one leaves the optional unset.
        text.emplace();
        require(key, *text);
    }

    void read(const QString& key, bool& flag) const {
        take(key, json_[key].boolean(), flag, "true or false");
    }

    void read(const QString& key, int& count, int most) const {
        // Starts from the default, so an absent key passes through the checks below with that
        // value.
        double number = count;
        take(key, json_[key].number(), number, "a number");
        // The range is tested before the conversion, because turning a double outside the range of
        // int into an int is undefined. A value of 2.5 fails the last test, since int(2.5) is 2.
        check(number >= 0 && number <= most && number == int(number), key,
              "must be a whole number from 0 to " + QString::number(most));
        count = int(number);
    }

    void readAddress(const QString& key, QString& address) const {
        read(key, address);
        // Only an address from the file is tested. A default may be empty, as for
        // cross_promotion_host, and must still pass.
        check(!json_.contains(key) || isWebAddress(address), key, "must be an http or https address");
    }

    void readHost(const QString& key, QString& host) const {
        readAddress(key, host);
        // Repeats so that several closing slashes all go; callers can then append a path that
        // begins with one.
        while (host.endsWith('/'))
            host.chop(1);
    }

    void readAddresses(const QString& key, QStringList& addresses) const {
        if (!json_.contains(key))
            return;
        // A list in the file replaces the default list and does not add to it.
        addresses.clear();
        // An item that is not a text becomes an empty one instead of being skipped, so the test
        // below sees it and can reject the list.
        for (const Json& item : json_[key].items())
            addresses << item.text().value_or("");
        check(!addresses.isEmpty() && std::ranges::all_of(addresses, isWebAddress), key,
              "must be a list of http or https addresses");
    }

    // An absent object still gives a Reader, and its members then count as absent. Required ones
    // fail with their full path, and optional ones keep their defaults.
    Reader object(const QString& key) const {
        check(!json_.contains(key) || json_[key].isObject(), key, "must be an object");
        return {json_[key], fileName_, prefix_ + key + '.'};
    }

    Json::Members members() const { return json_.members(); }

private:
    template <class T>
    void take(const QString& key, const std::optional<T>& value, T& target, const QString& kind) const {
        // Tests whether a value was read, not what it is, so a stored false passes. A key that is
        // present with the wrong type is an error, and only an absent key falls back to the
        // target's current value.
        check(value || !json_.contains(key), key, "must be " + kind);
        target = value.value_or(target);
    }

    Json json_;
    QString fileName_;
    QString prefix_;
};

void readEdition(const Reader& file, Settings& settings) {
    QStringList codes;
    for (const Edition& edition : allEditions())
        codes << edition.code;
    // Required in spite of the default in Settings, so a file has to name its edition. Setup later
    // looks the edition up by this code.
    file.require("GAME_NAME", settings.GAME_NAME);
    file.check(codes.contains(settings.GAME_NAME), "GAME_NAME", "must be one of " + codes.join(", "));

    const QStringList stores{"google", "apple", "amazon"};
    file.read("DEVICE_STORE", settings.DEVICE_STORE);
    // Checked even when the key is absent, so the default has to be one of these names too.
    file.check(stores.contains(settings.DEVICE_STORE), "DEVICE_STORE", "must be one of " + stores.join(", "));
    file.read("accounts_allowed", settings.accounts_allowed, kMostAccountsAllowed);
}

void readBackend(const Reader& file, Settings& settings) {
    file.require("API_URL", settings.API_URL);
    file.check(isPrivateChannel(settings.API_URL), "API_URL",
               "must be an https address, or an http address on this computer");
    // Added after the check, so that request paths can be appended directly.
    if (!settings.API_URL.endsWith('/'))
        settings.API_URL += '/';
    file.require("signing_secret", settings.signing_secret);
    file.require("connectivity_host", settings.connectivity_host);

    // All four words are required, so a file without this object fails at "default_words.mode".
    const Reader words = file.object("default_words");
    words.require("mode", settings.default_words.mode);
    words.require("coins", settings.default_words.coins);
    words.require("amount", settings.default_words.amount);
    words.require("mod4", settings.default_words.mod4);
}

void readAddresses(const Reader& file, Settings& settings) {
    const Reader hosts = file.object("web_hosts");
    // The file decides which services appear, and names that match no edition are accepted. The
    // index operator creates each entry, which readHost() then fills.
    for (const auto& [service, host] : hosts.members())
        hosts.readHost(service, settings.web_hosts[service]);
    file.read("IOS_APP_ID", settings.IOS_APP_ID);
    file.read("EMAIL_ADDRESS", settings.EMAIL_ADDRESS);
    file.readAddress("DOWNLOAD_URL", settings.DOWNLOAD_URL);
    file.readAddress("hashtag_app_url", settings.hashtag_app_url);
    file.readHost("ad_policy_host", settings.ad_policy_host);
    file.readHost("cross_promotion_host", settings.cross_promotion_host);
    file.readAddresses("maker_pages", settings.maker_pages);
}

void readServices(const Reader& file, Settings& settings) {
    // These keys may be present but empty, which is how a service is switched off; require() would
    // refuse that.
    file.read("Flurry_Key", settings.Flurry_Key);
    file.read("GA_Key", settings.GA_Key);
    file.read("GA_Secret", settings.GA_Secret);
    file.read("ONESIGNAL_APPID", settings.ONESIGNAL_APPID);
    file.read("GOOGLEPROJECTNUMBER", settings.GOOGLEPROJECTNUMBER);
    file.read("ironsource_googleid_", settings.ironsource_googleid_);
    file.read("ironsource_appleid_", settings.ironsource_appleid_);
    file.read("appodeal_appid_", settings.appodeal_appid_);
    file.read("stand_in_ads", settings.stand_in_ads);
}

void readFonts(const Reader& file, Settings& settings) {
    file.read("FONT", settings.FONT);
    file.read("FONT_LIGHT", settings.FONT_LIGHT);
    file.read("FONT_BOLD", settings.FONT_BOLD);
    file.read("FONT_TITLE", settings.FONT_TITLE);
    file.read("FONT_SUBTITLE", settings.FONT_SUBTITLE);
}

void readDevelopment(const Reader& file, Settings& settings) {
    file.read("window_title_suffix", settings.window_title_suffix);
    // Setup also reads DEBUG, which fixes the language to English whatever the device says.
    file.read("DEBUG", settings.DEBUG);
    file.read("DEBUGNEWUSER", settings.DEBUGNEWUSER);
    file.read("TURNOFFREVIEW", settings.TURNOFFREVIEW);
}

}  // namespace

Settings Settings::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError((path + ": cannot read the settings: " + file.errorString()).toStdString());
    // Broken JSON gets no message of its own here: from() refuses whatever is not an object.
    return from(Json::parse(file.readAll()), path);
}

Settings Settings::from(const Json& json, const QString& fileName) {
    if (!json.isObject())
        throw SettingsError((fileName + ": the settings must be one JSON object").toStdString());
    const Reader file(json, fileName);
    Settings settings;
    readEdition(file, settings);
    readBackend(file, settings);
    readAddresses(file, settings);
    readServices(file, settings);
    readFonts(file, settings);
    readDevelopment(file, settings);
    return settings;
}

QString Settings::webHost(Network network) const {
    const Edition& service = editionOf(network);
    // Uses find() because the index operator would add an empty host for a service that the file
    // leaves out. Such a service falls back to the host of its edition.
    const auto found = web_hosts.find(service.social_network);
    return found == web_hosts.end() ? service.webHost : found->second;
}

}  // namespace vl
