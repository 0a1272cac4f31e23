// The yardstick for start time and memory: a Qt window that draws one line of text.

#include <QApplication>
#include <QLabel>

#include "probe_report.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QLabel window("One line of text");
    window.resize(640, 1385);
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
    vl::reportAndExit();
}
