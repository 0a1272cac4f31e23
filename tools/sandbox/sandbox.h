#pragma once

#include <memory>
#include <stdexcept>

#include "sandbox/channel.h"
#include "sandbox/fault.h"

namespace vl::sandbox {

/// The sandbox cannot start, or was told to do something impossible.
struct Failure : std::runtime_error {
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A local stand-in for the analytics backend and the services' public pages, filled with invented channels.
/// It needs Qt's event loop and nothing of the app, which knows it only through the settings file that it
/// writes.
class Sandbox {
public:
    struct Options {
        /// The folder of its state and of the app's settings file.
        QString home;

        /// 0 is the port of the last run if that is free, else any free one.
        quint16 port = 0;

        /// Varies the sample channels' histories and videos, but not their names, ids or followers.
        quint64 seed = 1;

        /// A new home's signing secret comes from the seed and not by chance, so that a run repeats itself.
        bool repeatable = false;

        /// Milliseconds since 1970. The system's clock by default.
        std::function<qint64()> clock;

        /// Whether `requests` is kept.
        bool logsRequests = true;
    };

    /// Listens on the loopback interface and writes the settings file. Throws `Failure`.
    explicit Sandbox(Options options);
    ~Sandbox();

    /// "http://127.0.0.1:PORT", without a closing "/".
    QString address() const;
    QString settingsPath() const;

    /// Sends the delayed answers that are due.
    void tick();

    /// The path and query of each request whose answer is being held back.
    QStringList heldRequests() const;

    /// The requests so far, oldest first: all, or those of one endpoint.
    std::vector<Request> requests(const QString& endpoint = {}) const;
    void clearRequests();

    // An endpoint is a backend call by the app's name for it ("get_info"); one of the pages "search_page",
    // "account_page", "feed", "watch_page", "picture" and "cross_promotions"; or "*" for all that have no
    // fault of their own.

    void inject(const QString& endpoint, Fault fault);

    /// Ends the endpoint's fault, or all faults, and sends the answers that they held back.
    void release(const QString& endpoint = {});

    /// Adds a channel for this run, or replaces the one with the same handle.
    const Channel& addChannel(ChannelSpec spec);

    /// By handle, id or title.
    const Channel& channel(const QString& name) const;

    // The rest concerns the user who called last or, before anybody has, the first who will.

    double coins() const;
    void setCoins(double coins);

    /// Tracks an account, without alerts, as if the user had begun that many days ago.
    void track(const QString& name, double daysAgo = 0);

    void postAsSupport(const QString& body);
    void fireAlert(const QString& name, const QString& description);

    /// Moves the newest unfinished campaign on: to queued, then to half delivered, then to complete.
    void advanceCampaign();

    /// Refunds the newest unfinished campaign. The status is a rejection's key, or a note that begins
    /// "Admin".
    void rejectCampaign(const QString& status = "INAPPROPRIATE");

    /// The token that was mailed last; empty once it has been used.
    QString emailToken() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace vl::sandbox

namespace vl {
using sandbox::ChannelSpec;
using sandbox::Fault;
using sandbox::Sandbox;
}  // namespace vl
