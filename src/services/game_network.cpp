/*
 * Signs the player in to the store's game service and passes scores, achievements and screens on
 * to it. The constructor decides whether there is a service at all; `connect` then leads to
 * `signIn`, directly on Apple and after a successful `init` elsewhere. The answer sets
 * `loggedIn_`, which gates the reports.
 */
#include "services/game_network.h"

#include "core/alerts.h"
#include "core/setup.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/plugins/plugins.h"

namespace vl {

QV_GameNetwork::QV_GameNetwork() {
    const QString& store = setup().DEVICE_STORE;
    if (store != "apple" && store != "google") {
        // Returning here leaves `service_` null and registers no listener, so `connect` never runs
        // without a service.
        showAlert({"Cannot use GameNetwork", "This device (" + store + ") is not supported.", {"Ok"}});
        return;
    }
    service_ = plugins().games.get();
    connect();
    listen(device().system, [this](SystemEvent event) {
        if (event == SystemEvent::applicationStart)
            connect();
    });
}

void QV_GameNetwork::reportScore(double score, const QString& category, GameService::Answer callback) {
    // This check also covers a null service, since `loggedIn_` can become true only through
    // `signIn`. A dropped report does not call back.
    if (loggedIn_)
        service_->submitScore(category, score, std::move(callback));
}

void QV_GameNetwork::reportAchievement(const QString& identifier, GameService::Answer callback) {
    if (loggedIn_)
        service_->unlock(identifier, std::move(callback));
}

void QV_GameNetwork::show(GameService::Screen screen) {
    if (service_)
        service_->show(screen);
}

void QV_GameNetwork::connect() {
    if (setup().DEVICE_STORE == "apple")
        return signIn();
    service_->init(guarded([this](bool succeeded) {
        logLine(QString("Init event: ") + (succeeded ? "ready" : "error"));
        if (succeeded)
            signIn();
    }));
}

void QV_GameNetwork::signIn() {
    service_->signIn(guarded([this](GameService::SignIn result) {
        const bool succeeded = result == GameService::SignIn::LoggedIn;
        logLine(QString("Login event: ") + (succeeded ? "logged in" : "not logged in"));
        // Once true, it stays true: a later sign-in that fails does not stop the reports.
        loggedIn_ = loggedIn_ || succeeded;
    }));
}

}  // namespace vl
