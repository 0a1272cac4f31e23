/*
 * Turns one line of text into one action on the sandbox. `runCommand` takes the first word as the
 * verb, tries the commands that act on the sandbox directly, and passes any other verb to
 * `injectFault`, which reads an endpoint and builds a `Fault`. A single `Words` is handed down by
 * reference, so each read consumes the line for whoever reads next.
 */
#include "sandbox/commands.h"

#include "core/number_text.h"

namespace vl::sandbox {
namespace {

/// Hands out a line word by word.
class Words {
public:
    explicit Words(const QString& line) : rest_(line.trimmed()) {}

    // Trimming after each word makes a run of blanks count as one. At the end of the line the word
    // is empty.
    QString next() {
        const QString word = rest_.section(' ', 0, 0);
        rest_ = rest_.mid(word.size()).trimmed();
        return word;
    }

    // The fallback stands in only for a missing word. A word that is there but is no number throws
    // even when a fallback exists, and so does a missing word without one.
    double number(std::optional<double> fallback = {}) {
        const QString word = next();
        if (const auto number = word.isEmpty() ? fallback : parseNumber(word))
            return *number;
        throw Failure("Expected a number, not \"" + word + '"');
    }

    QString rest(const QString& fallback = {}) const { return rest_.isEmpty() ? fallback : rest_; }

private:
    QString rest_;
};

Fault readFault(const QString& verb, Words& words) {
    if (verb == "fail") {
        // The clamp comes before the cast, so no huge number can overflow the `int`. "fail feed
        // 1200 Busy" gives the code 999, which `Response::error` sends with status 400 because it
        // lies outside 400 to 599.
        const int code = int(std::clamp(words.number(500), 0.0, 999.0));
        return Fault::error(code, words.rest("Something went wrong."));
    }
    if (verb == "drop")
        return Fault::drop();
    if (verb == "garble")
        return Fault::garble();
    if (verb == "forge")
        return Fault::forge();
    if (verb == "recount")
        return Fault::callCount(words.number());
    if (verb == "reply")
        return Fault::reply(words.rest().toUtf8());
    // A longer delay is cut to `kUntilReleased`, the very value that `hold` uses.
    if (verb == "delay")
        return Fault::delay(toWhole(std::min(words.number(), double(Fault::kUntilReleased))));
    if (verb == "hold")
        return Fault::hold();
    throw Failure("The sandbox has no command \"" + verb + '"');
}

void injectFault(Sandbox& sandbox, const QString& firstWord, Words& words) {
    const bool strikesOnce = firstWord == "once";
    const QString verb = strikesOnce ? words.next() : firstWord;
    const QString endpoint = words.next();
    // The endpoint has been taken off the line by now, so `readFault` sees only the arguments. An
    // unknown verb or a bad number throws here, before anything is injected.
    const Fault fault = readFault(verb, words);
    sandbox.inject(endpoint, strikesOnce ? fault.once() : fault);
}

QString listRequests(const Sandbox& sandbox, const QString& endpoint) {
    QStringList lines;
    for (const Request& request : sandbox.requests(endpoint))
        lines << request.endpoint + ' ' + request.method + ' ' + request.path;
    return lines.join('\n');
}

}  // namespace

QString runCommand(Sandbox& sandbox, const QString& line) {
    Words words(line);
    const QString verb = words.next();
    if (verb == "token")
        return sandbox.emailToken();
    if (verb == "requests")
        return listRequests(sandbox, words.rest());

    if (verb == "release") {
        sandbox.release(words.rest());
    } else if (verb == "coins") {
        sandbox.setCoins(words.number());
    } else if (verb == "track") {
        // Read in a statement of its own, because C++ leaves the order in which a call's arguments
        // are evaluated open.
        const QString name = words.next();
        sandbox.track(name, words.number(0));
    } else if (verb == "channel") {
        const QString name = words.next();
        // A braced list is evaluated from left to right, so the followers are the first number
        // after the name. "channel Foo 1000 5000 20" gives the handle "foo", the title "Foo", 1000
        // followers, 5000 views and 20 views a day.
        ChannelSpec spec{.handle = name.toLower(), .title = name, .followers = words.number()};
        spec.views = words.number(0);
        spec.viewsPerDay = words.number(0);
        // Views come from videos: a channel that gains them has one, a week old, that holds them all.
        if (spec.viewsPerDay != 0)
            spec.videos.push_back({.age = 7 * kDay, .views = spec.views});
        sandbox.addChannel(std::move(spec));
    } else if (verb == "support") {
        sandbox.postAsSupport(words.rest());
    } else if (verb == "alert") {
        const QString name = words.next();
        sandbox.fireAlert(name, words.rest());
    } else if (verb == "advance") {
        sandbox.advanceCampaign();
    } else if (verb == "reject") {
        sandbox.rejectCampaign(words.rest("INAPPROPRIATE"));
    } else {
        injectFault(sandbox, verb, words);
    }
    return {};
}

}  // namespace vl::sandbox
