/*
 * Shows the stage in a desktop window and drives the app from Qt's event loop. A timer advances
 * the app's loop and asks for a repaint when the stage needs one; painting first tells the stage
 * its current scale. Mouse and wheel events travel the other way, mapped from widget to stage
 * coordinates, and keys go to the stage's input. The window exists before the start event is
 * dispatched and outlives the exit event.
 */
#include "platform/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <csignal>

#include "engine/base/loop.h"
#include "engine/display/bitmap.h"
#include "engine/widgets/editor.h"
#include "platform/device.h"

namespace vl {
namespace {

constexpr double kShareOfDesktop = 0.92;
constexpr QSize kSmallestWindow{240, 360};
constexpr double kUnitsPerWheelNotch = 140;
constexpr double kLongestFrameMs = 250;  // After a stall, motions go on rather than jump to their end.

// Set by the signal handler and polled by the frame timer, since a handler may do little more than
// set such a flag.
volatile std::sig_atomic_t stopRequested = 0;

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

/// The stage as a widget: the mouse is the finger and Escape the back key.
class Glass : public QWidget {
public:
    explicit Glass(QWidget* window) : QWidget(window) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_InputMethodEnabled);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        Screen screen = stage().screen();
        // Device pixels for each stage unit: a glass 300 wide at a device ratio of 2, on a stage
        // 400 wide, gives 1.5.
        screen.pixelScale = width() * devicePixelRatioF() / screen.size.width();
        stage().setScreen(screen);
        QPainter painter(this);
        stage().paint(painter);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::BackButton)
            stage().input().pressKey("back");
        else if (event->button() == Qt::LeftButton)
            touch(Phase::Began, *event);
    }

    void mouseMoveEvent(QMouseEvent* event) override { touch(Phase::Moved, *event); }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            touch(Phase::Ended, *event);
    }

    // A notch is 120 in Qt's units, positive away from the user, so one notch towards the user
    // gives a distance of +140.
    void wheelEvent(QWheelEvent* event) override {
        QPointF distance =
            -QPointF(event->angleDelta()) / QWheelEvent::DefaultDeltasPerStep * kUnitsPerWheelNotch;
        if (event->modifiers() & Qt::ShiftModifier)
            distance = distance.transposed();
        stage().input().wheel(toContent().map(event->position()), distance);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // A held Escape goes back once, while other keys repeat as edits.
        if (event->key() != Qt::Key_Escape)
            stage().input().edit(*event);
        else if (!event->isAutoRepeat())
            stage().input().pressKey("back");
    }

    void inputMethodEvent(QInputMethodEvent* event) override { stage().input().edit(*event); }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        const Editor* editor = stage().input().keyboardFocus();
        if (!editor)
            return QWidget::inputMethodQuery(query);
        // The input method wants the cursor in widget coordinates, so the mapping runs backwards
        // for it.
        const QVariant answer = editor->inputMethodQuery(query);
        return query == Qt::ImCursorRectangle ? toContent().inverted().mapRect(answer.toRectF()) : answer;
    }

private:
    // Points are scaled first and then shifted: with a visible area 400 wide that starts at x =
    // -20, on a glass 200 wide, x = 50 maps to 80.
    QTransform toContent() const {
        const QRectF area = stage().visibleArea();
        return QTransform::fromTranslate(area.x(), area.y())
            .scale(area.width() / width(), area.height() / height());
    }

    void touch(Phase phase, const QMouseEvent& event) {
        stage().input().touch(phase, toContent().map(event.position()));
    }
};

/// Runs the frames, and suspends the app while it is minimised. Like a phone's, the screen keeps its shape:
/// resizing the window scales it.
class PhoneWindow : public QWidget {
public:
    PhoneWindow() {
        setPalette(QPalette(Qt::black));
        setMinimumSize(kSmallestWindow);
        resize((stage().screen().size * stage().screen().pixelScale / devicePixelRatioF()).toSize());
        glass_.setFocus();
        frames_.setTimerType(Qt::PreciseTimer);
        frames_.callOnTimeout(this, [this] { runFrame(); });
        frames_.start(int(kFrameMs));
        sinceFrame_.start();
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        // A stage of shape 2:3 in a window of 600 by 600 gets 400 by 600, with 100 left black on
        // either side.
        QRect area({}, stage().screen().size.scaled(size(), Qt::KeepAspectRatio).toSize());
        area.moveCenter(rect().center());
        glass_.setGeometry(area);
    }

    void changeEvent(QEvent* event) override {
        // The exchange stores the new state and yields the old one, so a change such as
        // maximising, which leaves both equal, goes no further.
        if (event->type() != QEvent::WindowStateChange ||
            std::exchange(suspended_, isMinimized()) == isMinimized())
            return;
        stage().input().cancelTouch();
        device().system.dispatch(suspended_ ? SystemEvent::applicationSuspend
                                            : SystemEvent::applicationResume);
    }

private:
    void runFrame() {
        // Checked before the suspension, so that a signal also ends a minimised app.
        if (stopRequested)
            return QCoreApplication::quit();
        const double passedMs = double(sinceFrame_.nsecsElapsed()) / 1e6;
        // Restarted even while suspended, so that the time spent minimised does not count in the
        // first frame afterwards.
        sinceFrame_.restart();
        if (suspended_)
            return;
        loop().advance(std::min(passedMs, kLongestFrameMs));
        if (stage().needsPaint())
            glass_.update();
    }

    Glass glass_{this};
    QTimer frames_;
    QElapsedTimer sinceFrame_;
    bool suspended_ = false;
};

}  // namespace

struct Desktop::Private : QApplication {
    using QApplication::QApplication;
};

Desktop::Desktop(int& argc, char** argv, Display display) {
    // Has to be set before QApplication is built, which reads it; it also satisfies the check
    // below.
    if (display == Display::None)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!hasDisplay()) {
        std::fputs("Vistaloom needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
        std::exit(1);
    }
    private_ = std::make_unique<Private>(argc, argv);
    QGuiApplication::setDesktopFileName("vistaloom");
}

Desktop::~Desktop() = default;

Screen Desktop::phoneScreen() const {
    const QScreen& desktop = *QGuiApplication::primaryScreen();
    const QSizeF phone = Screen().size;
    // The phone is never enlarged: one of 400 by 800 on a wide desktop with 600 available in
    // height gets 552, a scale of 0.69, or 1.38 at a device ratio of 2.
    const QSizeF room = (QSizeF(desktop.availableSize()) * kShareOfDesktop).boundedTo(phone);
    const double scale = phone.scaled(room, Qt::KeepAspectRatio).width() / phone.width();
    return {.pixelScale = scale * desktop.devicePixelRatio()};
}

int Desktop::run(const QString& title, const QString& iconResource) {
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });

    PhoneWindow window;
    window.setWindowTitle(title);
    if (const Picture icon = Picture::resource(iconResource))
        window.setWindowIcon(QPixmap::fromImage(icon.bitmap().image));
    // The shell opens its dialogs over this window, which is a local, so the pointer is withdrawn
    // before the run returns.
    device().shell().setWindow(&window);
    device().system.dispatch(SystemEvent::applicationStart);
    window.show();
    const int status = QApplication::exec();
    device().system.dispatch(SystemEvent::applicationExit);
    device().shell().setWindow(nullptr);
    return status;
}

}  // namespace vl
