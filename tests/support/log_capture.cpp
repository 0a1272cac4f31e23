/*
 * Takes over Qt's log for the tests. Each line from the main thread goes to a short history, shown
 * if the test fails, and to a LogCapture if one lives. Without a capture, a line of the resource
 * category fails the running test.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include "engine/base/log.h"

namespace vl {
namespace {

constexpr int kLinesShownOnFailure = 30;

class RecentLog : public testing::EmptyTestEventListener, public Current<RecentLog> {
public:
    void add(const QString& line) {
        lines_ << line;
        if (lines_.size() > kLinesShownOnFailure)
            lines_.removeFirst();
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        if (test.result()->Failed() && !lines_.isEmpty())
            std::cout << "Last lines of the log:\n" << lines_.join('\n').toStdString() << '\n';
        // Cleared after passed tests too, so that a failure shows only its own test's lines.
        lines_.clear();
    }

private:
    QStringList lines_;
};

void handle(QtMsgType type, const QMessageLogContext& context, const QString& line) {
    // Qt ends the program after a fatal message, so OnTestEnd would come too late to print it.
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("VISTALOOM_LOG"))
        std::cerr << line.toStdString() << '\n';
    // The lists have no lock, so lines from other threads stop here.
    if (!qApp || QThread::currentThread() != qApp->thread())
        return;
    RecentLog::current().add(line);
    if (LogCapture::exists())
        LogCapture::current().lines << line;
    else if (qstrcmp(context.category, kResourceLog) == 0)
        ADD_FAILURE() << line.toStdString();
}

}  // namespace

void LogCapture::install() {
    // googletest takes ownership of the listener. It must exist before the handler is installed,
    // which looks it up for each line.
    testing::UnitTest::GetInstance()->listeners().Append(new RecentLog);
    qInstallMessageHandler(handle);
}

}  // namespace vl
