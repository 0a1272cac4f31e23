/*
 * Starts googletest, the log handler and Qt, whose offscreen platform must be chosen before
 * QApplication is built.
 */
#include <gmock/gmock.h>

#include <QApplication>

#include "support/log_capture.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    vl::LogCapture::install();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
