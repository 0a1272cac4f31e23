/*
 * Maps the command words of a drive script to functions that act on the driver. Each function gets
 * a step, which carries the driver, the argument text and a way to print. Commands that only
 * forward their argument are lambdas in the table, and longer ones are functions here or in the
 * included command headers. Bad input is reported by throwing DriveError.
 */
#include "sandbox/commands.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "core/number_text.h"
#include "drive/data_commands.h"
#include "drive/fight_commands.h"
#include "drive/monkey.h"
#include "drive/script.h"
#include "engine/base/loop.h"
#include "platform/plugins/push_service.h"

namespace vl {
namespace {

// An argument that reads as two numbers is a point; anything else goes to the driver as text.
void tap(const Step& step) {
    if (const auto point = step.asNumbers(2))
        step.driver.tap(QPointF((*point)[0], (*point)[1]));
    else
        step.driver.tap(step.argument);
}

// The numbers are x and y of the start, then x and y of the end.
void drag(const Step& step) {
    const std::vector<double> ends = step.numbers(4);
    step.driver.drag({ends[0], ends[1]}, {ends[2], ends[3]});
}

void key(const Step& step) {
    if (step.argument == "enter")
        step.driver.enter();
    else if (step.argument == "back")
        step.driver.back();
    else
        throw DriveError("the keys are enter and back");
}

void absent(const Step& step) {
    if (step.driver.sees(step.argument))
        step.driver.fail('"' + step.argument + "\" is in sight");
}

void texts(const Step& step) {
    // The loop takes a copy because replace changes the string in place. Without line breaks, each
    // text fills one line of the output.
    for (QString text : step.driver.texts())
        step.print(text.replace('\n', ' '));
}

/// The object is the push's data, with the text under "message". With an "extra" member, that alone is the
/// data.
void push(const Step& step) {
    // Malformed JSON gives a null document, so the check below refuses it along with arrays.
    const QJsonDocument document = QJsonDocument::fromJson(step.argument.toUtf8());
    if (!document.isObject())
        throw DriveError("a push is a JSON object");
    const QJsonObject fields = document.object();
    // The message and isActive are read from the outer object even when "extra" is present. Thus
    // {"message":"Hi","extra":{"a":1}} shows "Hi" with {"a":1} as data; without "extra" the data
    // is the whole object, message included. A push counts as active unless told otherwise.
    localPush().deliver({.message = fields["message"].toString(),
                         .data = fields.contains("extra") ? fields["extra"] : fields,
                         .isActive = fields["isActive"].toBool(true)});
    // Gives the application a frame to react before the next step.
    step.driver.wait(kFrameMs);
}

void monkey(const Step& step) {
    // The seed is drawn from rng(), so the monkey's taps depend on the state of that generator.
    Monkey monkey(step.driver, rng().between(0, INT_MAX));
    monkey.run(toWhole(step.numbers(1)[0]));
    step.print("Tapped: " + monkey.viewsTapped().join(", "));
}

// Without an argument no time passes on the calendar.
void resume(const Step& step) {
    step.driver.resume(step.argument.isEmpty() ? 0 : toWhole(step.numbers(1)[0]));
}

// Needs a driver that runs its own sandbox; Driver::sandbox throws when a settings file was given.
// Commands with no output print no empty line.
void steerSandbox(const Step& step) {
    if (const QString output = sandbox::runCommand(step.driver.sandbox(), step.argument); !output.isEmpty())
        step.print(output);
}

void wheel(const Step& step) {
    step.driver.wheel(stage().visibleArea().center(), step.numbers(1)[0]);
}

}  // namespace

const std::map<QString, Command>& commands() {
    // Built once, at the first call, and shared by reference from then on. A command's name has to
    // be unique, as the map keeps only one entry per key.
    static const std::map<QString, Command> table{
        {"absent", absent},
        {"await", [](const Step& step) { step.driver.waitFor(step.argument); }},
        {"drag", drag},
        {"erase", [](const Step& step) { step.driver.eraseText(); }},
        {"fight", fightCommand},
        {"framing", framingCommand},
        {"key", key},
        {"lookup", lookupCommand},
        {"monkey", monkey},
        {"push", push},
        {"restart", [](const Step& step) { step.driver.restart(); }},
        {"resume", resume},
        {"reveal", [](const Step& step) { step.driver.reveal(step.argument); }},
        {"sandbox", steerSandbox},
        {"search", searchCommand},
        {"see", [](const Step& step) { step.driver.see(step.argument); }},
        {"shot", [](const Step& step) { step.driver.shot(step.argument); }},
        {"soak", soakCommand},
        {"suspend", [](const Step& step) { step.driver.suspend(); }},
        {"tap", tap},
        {"texts", texts},
        {"type", [](const Step& step) { step.driver.type(step.argument); }},
        {"type-token", [](const Step& step) { step.driver.type(step.driver.sandbox().emailToken()); }},
        {"wait", [](const Step& step) { step.driver.wait(step.numbers(1)[0]); }},
        {"wheel", wheel},
    };
    return table;
}

}  // namespace vl
