/*
 * Turns the system's events into the life of the app. The start loads the record, counts the
 * opening, registers the user, starts the services and goes to the first scene, in that order,
 * since the later steps read the record. A resume counts and registers again, and the remaining
 * events save. A reload runs the start again on the same object, so its steps must bear repeating.
 * Other code reaches the objects owned here through plain pointers in QVG().
 */
#include "app/lifecycle.h"

#include "core/cloud_save.h"
#include "core/globals.h"
#include "core/native_ui.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "engine/base/log.h"
#include "engine/base/loop.h"
#include "engine/display/scenes.h"
#include "engine/display/stage.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/plugins/plugins.h"
#include "services/cross_promotion.h"
#include "services/push.h"
#include "services/usage_analytics.h"

namespace vl {
namespace {

void takeUserIdFrom(const QV_iCloudSave& cloud) {
    const Json id = cloud.get_User_ID();
    // An id may be text or a number. With neither, the record keeps the id it has.
    if (!id.text() && !id.number())
        return logLine("iCloud USER DOES NOT EXIST. Will save in api_connection");
    saveFile().setUserId(id);
    logLine("iCloud USER ALREADY EXISTS: " + saveFile().user_id());
}

}  // namespace

QV_Main::QV_Main(Options options) : options_(std::move(options)) {
    if (options_.icloud && setup().DEVICE_STORE == "apple")
        cloud_ = std::make_unique<QV_iCloudSave>(*plugins().cloud);
    if (options_.audio)
        audio_ = std::make_unique<QV_Audio>(*options_.audio);
    // These are null when the option is off, or, for the cloud, when the store is another one.
    QVG().iCloud = cloud_.get();
    QVG().audio = audio_.get();
    QVG().analytics = startAnalytics();

    listen(device().system, [this](SystemEvent event) { handle(event); });
    listen(QVG().QV_Event_reload, [this] { reload(); });
}

// Defined here because the header only declares the services' types, and a unique_ptr needs the
// whole type to delete it.
QV_Main::~QV_Main() = default;

void QV_Main::handle(SystemEvent event) {
    if (event == SystemEvent::applicationStart)
        return start();
    // Before the first load the record holds only defaults, which must never replace the user's file.
    if (!hasLoaded_)
        return;
    if (event == SystemEvent::applicationResume) {
        logWarning("applicationResume");
        countOpening();
        registerUser();
    } else {
        QVG().save.saveGame(saveFile());
    }
}

void QV_Main::start() {
    logWarning("applicationStart");
    loadRecord();
    countOpening();
    // The flag is set only once the request finishes; what the reply says is not looked at.
    registerUser([] {
        if (saveFile().firstTimeUser() == 0)
            saveFile().setFirstTimeUser(1);
    });
    startServices();
    if (options_.afterSplashScene && stage().scenes().has(*options_.afterSplashScene))
        stage().scenes().gotoScene(*options_.afterSplashScene);
}

void QV_Main::reload() {
    logWarning("reloadApp");
    stage().scenes().removeScene(QString(stage().scenes().currentName()));
    killActivityIndicator("QV_Main");
    start();
}

void QV_Main::loadRecord() {
    QVG().save.loadGame(saveFile());
    hasLoaded_ = true;
    // An id from the cloud, taken later in countOpening(), still replaces this fallback.
    if (saveFile().user_id().isEmpty())
        saveFile().setUserId(setup().username);
    if (const auto volume = saveFile().volume()) {
        logLine("set the volume to " + numberText(*volume));
        // The record holds a percentage: 80 becomes 0.8, and 150 is held at 1. Without a stored
        // volume the master volume is left alone.
        device().audio().setMasterVolume(clamp(*volume / 100, 0, 1));
    }
}

void QV_Main::countOpening() {
    if (cloud_)
        takeUserIdFrom(*cloud_);
    // Writes back the date already there, so only a record without one gets the present time.
    saveFile().setCreateDate(saveFile().create_date().value_or(now()));
    saveFile().setTimesOpened(saveFile().times_opened() + 1);
    QVG().lastTimeOpened = now();
}

void QV_Main::registerUser(Callback onReply) {
    QVG().API->create_person(
        *this, saveFile().gameThriveID(),
        {.activity_indicator = false, .onFinish = [onReply](const ApiReply&) { call(onReply); }});
}

void QV_Main::startServices() {
    if (setup().ONESIGNAL_APPID.isEmpty())
        logLine("ALERT: QV_MAIN ( ONESIGNAL_APPID empty, One Signal will not init)");
    else if (!push_)
        push_ = std::make_unique<QV_OneSignal>([this] { registerUser(); });
    QVG().OneSignal = push_.get();

    if (options_.ternix && !crossPromotion_) {
        // Made once and kept over a reload, like the push service above, and published before
        // init() runs.
        crossPromotion_ = std::make_unique<QV_Ternix>();
        QVG().Ternix = crossPromotion_.get();
        crossPromotion_->init();
    }
}

}  // namespace vl
