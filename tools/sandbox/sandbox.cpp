/*
 * Answers requests from an invented world and lets the owner disturb those answers. The server
 * hands each request to `Parts::receive`, which looks for a fault, gets a response from the
 * backend or a page, and then answers or holds it back. `tick` goes through the held answers by
 * time, `release` by the fault that held them. The other methods work directly on the same world
 * and home state.
 */
#include "sandbox/sandbox.h"

#include "core/number_text.h"
#include "sandbox/alerts.h"
#include "sandbox/backend.h"
#include "sandbox/campaigns.h"
#include "sandbox/home.h"
#include "sandbox/pages.h"
#include "sandbox/people.h"
#include "sandbox/server.h"
#include "sandbox/tracking.h"

namespace vl::sandbox {
namespace {

constexpr char kEveryEndpoint[] = "*";

struct HeldAnswer {
    /// The endpoint under which its fault was injected.
    QString cause;

    QString target;
    // In milliseconds by `Options::clock`, whereas `Parts::now` counts seconds.
    qint64 due;
    Caller caller;
    Response response;
};

// Fills in the clock once, so that the rest can call `options.clock` without checking for an empty
// function.
Sandbox::Options withClock(Sandbox::Options options) {
    if (!options.clock)
        options.clock = QDateTime::currentMSecsSinceEpoch;
    return options;
}

}  // namespace

// The server's handler captures `this`, so the object must not move; `Sandbox` keeps it behind a
// pointer.
struct Sandbox::Parts {
    explicit Parts(Options given)
        : options(withClock(std::move(given))),
          home(options.home, now(), options.repeatable ? std::optional(options.seed) : std::nullopt),
          server([this](Request request, Caller caller) { receive(std::move(request), caller); }),
          world({.seed = options.seed,
                 .made = toWhole(*home.state()["made"].number()),
                 .now = [this] { return now(); },
                 .address = listen()}),
          backend(world, home.state()) {}

    qint64 now() const { return options.clock() / 1000; }

    /// The app saves picture addresses, so the port of the last run is worth keeping.
    QString listen() {
        const auto last = quint16(toWhole(home.state()["port"].number().value_or(0)));
        // A port that was asked for is tried alone. The saved one may have been taken since, so
        // any free port is its fallback.
        if (!(options.port ? server.listen(options.port) : server.listen(last) || server.listen(0)))
            throw Failure("Cannot listen on port " + QString::number(options.port));
        home.state().set("port", server.port());
        return "http://127.0.0.1:" + QString::number(server.port());
    }

    /// The fault that strikes a request, if any, and the endpoint under which it was injected.
    std::pair<QString, Fault> takeFault(const QString& endpoint) {
        const auto found = faults.find(faults.contains(endpoint) ? endpoint : kEveryEndpoint);
        if (found == faults.end())
            return {};
        // Copied, because the entry may be erased below. With a count of 2, the first request
        // leaves 1 and the second reaches 0 and removes the fault; without a count it stays until
        // `release` or another `inject` for the same endpoint.
        const std::pair<QString, Fault> taken = *found;
        if (found->second.remaining && --*found->second.remaining <= 0)
            faults.erase(found);
        return taken;
    }

    void receive(Request request, const Caller& caller) {
        const QString call = Backend::endpointName(request);
        request.endpoint = call.isEmpty() ? pageName(request.path) : call;
        if (options.logsRequests)
            log.push_back(request);

        // A dropped or replaced request uses up one of the fault's strikes but never reaches the
        // backend, so it changes no state there.
        const auto [cause, fault] = takeFault(request.endpoint);
        if (fault.dropsConnection)
            return caller.hangUp();
        Response response = fault.replacement ? *fault.replacement
                            : call.isEmpty()  ? servePage(world, request)
                                              : backend.answer(request);
        if (!call.isEmpty())
            home.save();
        // Runs after the backend has acted and the home is saved, so it changes what the sender
        // sees, not what is stored.
        if (fault.alter)
            fault.alter(response);
        // Only the answer waits; the request has already taken effect. At clock 5000, a delay of
        // 200 makes it due at 5200.
        if (fault.delayMs > 0)
            held.push_back(
                {cause, request.target, options.clock() + fault.delayMs, caller, std::move(response)});
        else
            caller.answer(response);
    }

    void sendHeld(const std::function<bool(const HeldAnswer&)>& isDue) {
        std::erase_if(held, [&](const HeldAnswer& answer) {
            if (isDue(answer))
                answer.caller.answer(answer.response);
            return isDue(answer) || !answer.caller.isWaiting();
        });
    }

    Campaigns campaigns() const { return {world, backend.latestPerson()}; }

    // Members are built in this order, and it matters: `home` needs the clock in `options`,
    // `listen` needs `home` and `server` to give `world` its address, and `backend` uses `world`
    // and the home's state.
    Options options;
    Home home;
    Server server;
    World world;
    Backend backend;
    std::map<QString, Fault> faults;
    std::vector<HeldAnswer> held;
    std::vector<Request> log;
};

Sandbox::Sandbox(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {
    // Stores the port that `listen` chose, so that the next run can try it first.
    parts_->home.save();
    parts_->home.writeSettings(address());
}

// Defined here because the header only declares `Parts`, and `unique_ptr` needs the whole type to
// delete it.
Sandbox::~Sandbox() = default;

QString Sandbox::address() const {
    return parts_->world.address();
}

QString Sandbox::settingsPath() const {
    return parts_->home.settingsPath();
}

void Sandbox::tick() {
    parts_->sendHeld([this](const HeldAnswer& answer) { return answer.due <= parts_->options.clock(); });
}

QStringList Sandbox::heldRequests() const {
    QStringList targets;
    for (const HeldAnswer& answer : parts_->held) {
        if (answer.caller.isWaiting())
            targets << answer.target;
    }
    return targets;
}

std::vector<Request> Sandbox::requests(const QString& endpoint) const {
    std::vector<Request> requests = parts_->log;
    std::erase_if(requests, [&](const Request& request) {
        return !endpoint.isEmpty() && request.endpoint != endpoint;
    });
    return requests;
}

void Sandbox::clearRequests() {
    parts_->log.clear();
}

void Sandbox::inject(const QString& endpoint, Fault fault) {
    // A misspelt name throws here instead of leaving a fault that never strikes.
    if (endpoint != kEveryEndpoint && !Backend::hasEndpoint(endpoint) && !hasPage(endpoint))
        throw Failure("The sandbox has no endpoint \"" + endpoint + '"');
    parts_->faults[endpoint] = std::move(fault);
}

// Held answers go by their fault's key, not by their own endpoint: a "get_info" answer delayed by
// a "*" fault goes out on `release("*")`, not on `release("get_info")`.
void Sandbox::release(const QString& endpoint) {
    const auto matches = [&](const QString& cause) { return endpoint.isEmpty() || cause == endpoint; };
    std::erase_if(parts_->faults, [&](const auto& entry) { return matches(entry.first); });
    parts_->sendHeld([&](const HeldAnswer& answer) { return matches(answer.cause); });
}

const Channel& Sandbox::addChannel(ChannelSpec spec) {
    return parts_->world.add(std::move(spec));
}

// Throws instead of returning null, so `track` and `fireAlert` stop before they change anything.
const Channel& Sandbox::channel(const QString& name) const {
    const Channel* channel = parts_->world.find(name);
    if (!channel)
        throw Failure("The sandbox has no channel \"" + name + '"');
    return *channel;
}

double Sandbox::coins() const {
    return parts_->backend.latestPerson().coins();
}

void Sandbox::setCoins(double coins) {
    parts_->backend.latestPerson().state().set("coins", coins);
    parts_->home.save();
}

void Sandbox::track(const QString& name, double daysAgo) {
    startTracking(parts_->backend.latestPerson(), channel(name), parts_->now() - toWhole(daysAgo * kDay));
    parts_->home.save();
}

void Sandbox::postAsSupport(const QString& body) {
    addSupportMessage(parts_->backend.latestPerson(), body, parts_->now());
    parts_->home.save();
}

void Sandbox::fireAlert(const QString& name, const QString& description) {
    addFiredAlert(parts_->backend.latestPerson(), channel(name), description, parts_->now());
    parts_->home.save();
}

void Sandbox::advanceCampaign() {
    if (!parts_->campaigns().advance())
        throw Failure("No campaign is running");
    parts_->home.save();
}

void Sandbox::rejectCampaign(const QString& status) {
    if (!parts_->campaigns().reject(status))
        throw Failure("No campaign is running");
    parts_->home.save();
}

QString Sandbox::emailToken() const {
    return pendingEmailToken(parts_->backend.latestPerson());
}

}  // namespace vl::sandbox
