/*
 * Writes diagnostics to the log: debug lines, levelled messages, dumps of JSON values, timings and
 * generated option code. `Logger` first filters by level and then thins out by count, while errors
 * pass both.
 */
#include "core/logger.h"

#include <QElapsedTimer>

#include "core/globals.h"
#include "engine/base/log.h"

namespace vl {
namespace {

// `seen` is shared by the whole dump and never shrinks, so a table met a second time prints as "*"
// even where there is no cycle.
QString dump(const Json& value, const QString& indent, Json::Items& seen) {
    if (const auto text = value.text())
        return '"' + *text + '"';
    if (!value.isTable())
        return value.asText().value_or("null");
    // Compares handles, not content: two separate tables with equal content are both printed.
    if (std::ranges::any_of(seen, [&](const Json& table) { return table.sharesWith(value); }))
        return "*";
    // Has to come before the fields are dumped, or a table that contains itself would recurse
    // without end.
    seen.push_back(value);

    QString lines = "{\n";
    const auto addLine = [&](const QString& key, const Json& field) {
        lines += indent + "  [" + key + "] => " + dump(field, indent + "  ", seen) + '\n';
    };
    // Items are numbered from 1, so `at(0)` is shown as [1].
    for (size_t index = 0; index < value.items().size(); ++index)
        addLine(QString::number(index + 1), value.at(index));
    for (const auto& [key, member] : value.members())
        addLine(key, member);
    return lines + indent + '}';
}

}  // namespace

void debugLine(const QString& className, const QStringList& values, DebugFlag flag) {
    if (flag == DebugFlag::On || QVG().DEBUG)
        logLine(className + ": " + values.join('\t'));
}

void Logger::info(const QStringList& values) {
    if (lvl >= Level::Info)
        log("INFO", values, false);
}

void Logger::warning(const QStringList& values) {
    if (lvl >= Level::Warnings)
        log("WARNING", values, false);
}

void Logger::error(const QStringList& values) {
    log("ERROR", values, true);
}

void Logger::log(const QString& level, const QStringList& values, bool force) {
    // With an interval of 3, two messages are dropped and the third is written. Messages stopped
    // by their level never get here and do not count. A forced one is written at once and restarts
    // the count.
    if (++count_ < interval_ && !force)
        return;
    count_ = 0;
    logLine(level + ": " + className_ + ": " + values.join('\t'));
}

void print_table(const Json& value) {
    Json::Items seen;
    logLine(dump(value, {}, seen));
}

// Runs the operation once, in place, and measures elapsed time rather than processor time.
void profile_func(const Callback& operation) {
    QElapsedTimer timer;
    timer.start();
    operation();
    const QString elapsed = QString::number(timer.elapsed());
    debugLine("QV_Utils", {"-- Profile"});
    debugLine("QV_Utils", {"-- Time spent on function: " + elapsed + " (milliseconds)"});
}

void print_options(const QStringList& names) {
    constexpr int kPrefixLength = 2;
    const QString banner = "// ---- options ----";
    QStringList lines{banner};
    for (const QString& name : names)
        lines << "Json " + name + ';';
    // The key is the name without its first two characters: "o_width" gives a line that sets
    // o_width from options["width"]. A name therefore needs a prefix of that length.
    for (const QString& name : names)
        lines << QString(R"(if (options.contains("%2")) %1 = options["%2"];)")
                     .arg(name, name.mid(kPrefixLength));
    logLine((lines << banner).join('\n'));
}

}  // namespace vl
