#pragma once

#include <QStringList>

#include <stdexcept>

#include "core/edition.h"
#include "core/json.h"

namespace vl {

/// Names the settings file and the key at fault. It never quotes a value, which might be a secret.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The settings file. Each member is the key of the same name; docs/settings.md explains them.
struct Settings {
    /// What stands in a signature for the fields that a request leaves out.
    struct DefaultWords {
        QString mode, coins, amount, mod4;
    };

    /// Both throw `SettingsError`.
    static Settings load(const QString& path);
    static Settings from(const Json& json, const QString& fileName);

    /// Where a service's pages are fetched from: scheme and host, without a closing slash.
    QString webHost(Network network) const;

    QString GAME_NAME = "lumetta";
    /// Always ends in a slash.
    QString API_URL;
    QString signing_secret;
    DefaultWords default_words;
    /// A host, with or without ":port".
    QString connectivity_host;
    /// By the service's name. Read through `webHost`.
    std::map<QString, QString> web_hosts;

    /// "google", "apple" or "amazon".
    QString DEVICE_STORE = "google";
    int accounts_allowed = 5;
    QString IOS_APP_ID = "0000000000";
    QString DOWNLOAD_URL = "https://vistaloom.example/app";
    QString EMAIL_ADDRESS = "support@vistaloom.example";
    QString hashtag_app_url = "https://vistaloom.example/hashtags";
    QString ad_policy_host = "https://support.google.com";
    /// When empty, the list of the maker's other apps comes from the backend's host.
    QString cross_promotion_host;
    QStringList maker_pages{"https://vistaloom.example/", "https://vistaloom.example/apps"};

    // An empty key switches its service off. The defaults suit the local stand-ins, which accept any key.
    QString Flurry_Key = "00000000000000000000";
    QString GA_Key;
    QString GA_Secret;
    QString ONESIGNAL_APPID = "00000000-0000-0000-0000-000000000000";
    QString GOOGLEPROJECTNUMBER = "000000000000";
    QString ironsource_googleid_ = "000000000";
    QString ironsource_appleid_ = "000000000";
    QString appodeal_appid_;
    bool stand_in_ads = false;

    /// In place of the kit's own fonts, such as "Arvo-Bold".
    std::optional<QString> FONT, FONT_LIGHT, FONT_BOLD, FONT_TITLE, FONT_SUBTITLE;

    QString window_title_suffix;
    bool DEBUG = false;
    bool DEBUGNEWUSER = false;
    bool TURNOFFREVIEW = false;
};

}  // namespace vl
