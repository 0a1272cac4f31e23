#pragma once

#include "core/alerts.h"
#include "core/analytics.h"
#include "core/app_events.h"
#include "core/save_game.h"
#include "core/translator.h"
#include "engine/base/current.h"
#include "engine/base/owner.h"

namespace vl {

class android_button_handler;
class api_connection;
class ApiReply;
class PictureDownloads;
class QV_Ads;
class QV_Audio;
class QV_iCloudSave;
class QV_OneSignal;
class QV_Review;
class QV_Ternix;

/// The app-wide services, hooks and events. The application owns the services and publishes them here, so
/// that a layer can reach what is built above it. A hook may be empty: run it with `call`.
struct Globals : Current<Globals> {
    bool DEBUG = false;
    bool DEBUGNEWUSER = false;
    bool TURNOFFREVIEW = false;

    /// "left", or "right" in a language that is read from the right.
    QString left_align = "left";
    bool isRightToLeft() const { return left_align == "right"; }

    QV_SaveGame save{"save_state.json"};
    /// Replaced whole by the developer entries: ask for it again rather than keep it.
    SaveFile saveFile;
    Translator translator;
    std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>();

    api_connection* API = nullptr;
    vl::android_button_handler* android_button_handler = nullptr;
    QV_Review* review = nullptr;
    QV_OneSignal* OneSignal = nullptr;
    QV_Ternix* Ternix = nullptr;
    QV_iCloudSave* iCloud = nullptr;
    QV_Audio* audio = nullptr;
    /// Made by the coin screens when they first need it.
    std::shared_ptr<QV_Ads> Ads;

    Json Ternix_apps = Json::array();
    qint64 lastTimeOpened = 0;
    bool unreadMessage = false;
    /// How many callers want the busy indicator; see `setActivityIndicator`.
    int busyCount = 0;
    /// How many views of each class have been made.
    std::map<QString, int> instanceCounts;

    std::function<void(KitAlert)> showAlert;
    std::function<void(AlertCard)> alert;
    std::function<bool(const QString& username)> isTracking;
    Callback updateTrackingCount;
    Callback afterAdClosed;
    Callback hideNative, showNative;
    Callback update_coins, updateCoins, updateMainScreenCoins, onSettingsLoad, updateTrending;

    Signal<> QV_Event_reload;
    Signal<> QV_Event_colorScheme;
    Signal<> QV_Event_settings;
    Signal<const PushEvent&> QV_Event_Push;
    Signal<const UnreadMessageEvent&> QV_Event_unreadMsg;
    Signal<const FooterEvent&> QV_Event_footer;
    Signal<const KeyboardEvent&> QV_Event_keyboard;
    /// The stored collections' "Trending" or "Top Posts" changed, with accounts that an answer brought.
    Signal<> localCollectionsChanged;
    /// Every backend call that ends, just before its `onFinish`. The reply's `apiName` tells which.
    Signal<const ApiReply&> api;

    /// The owner of work that must outlive the view that starts it. Such work captures no view.
    Owner app;
    /// The picture downloads under way, which views of one picture share.
    std::shared_ptr<PictureDownloads> pictureDownloads;
};

inline Globals& QVG() {
    return Globals::current();
}

inline SaveFile saveFile() {
    return QVG().saveFile;
}

/// The text in lower case. A missing one is reported to the analytics and gives "-?-".
QString strlower(const std::optional<QString>& text, const QString& location);

}  // namespace vl
