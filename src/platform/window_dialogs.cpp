#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "engine/widgets/indicators.h"
#include "engine/widgets/scroll_view.h"
#include "platform/dialogs.h"
#include "platform/scroll_thumb.h"
#include "platform/shell.h"

namespace vl {
namespace {

constexpr double kPanelWidth = 540;
constexpr double kPadding = 32;
constexpr double kButtonHeight = 84;
constexpr double kCornerRadius = 28;
// A long message scrolls between the title and the buttons, and leaves this much of the screen free above and
// below the alert. It always shows a few lines, even where a picture takes most of the room.
constexpr double kScreenMargin = 80;
constexpr double kShortestMessage = 120;
constexpr double kScrollBarWidth = 6;
constexpr QSizeF kPreviewSize{kPanelWidth - 2 * kPadding, 420};
constexpr double kAppearMs = 120;
constexpr double kAppearScale = 1.08;
constexpr Color kPanel = Color::rgb(246, 246, 248);
constexpr Color kInk = Color::rgb(24, 24, 28);
constexpr Color kRule = Color::rgb(205, 205, 212);
constexpr Color kScrollBar = Color::rgb(150, 150, 160);
constexpr Color kAction = Color::rgb(16, 112, 224);

TextStyle messageStyle() {
    return {.size = 25, .color = kInk};
}

/// Dims the screen and takes every touch, whatever size the window gets.
class Veil : public Group {
public:
    explicit Veil(double alpha) {
        setPosition(stage().visibleArea().center());
        auto& shade = add<Rect>(stage().screen().size, kBlack.withAlpha(alpha));
        shade.swallowTouches();
        listen(stage().resized, [&shade] { shade.setSize(stage().screen().size); });
    }
};

/// A panel with a title, perhaps a picture, a message and a column of buttons.
class Sheet : public Veil {
public:
    Sheet(const NativeAlert& content, const Picture& preview, Dialogs::AlertListener onChoice)
        : Veil(0.5), onChoice_(std::move(onChoice)), panel_(add<Group>()) {
        auto& background =
            panel_.add<RoundedRect>(kPanelWidth, 0, kCornerRadius, kPanel).anchored(anchor::top);
        addText(content.title, {.font = "Comfortaa-Bold", .size = 32, .color = kInk});
        if (preview) {
            const QSizeF size = preview.size().scaled(kPreviewSize, Qt::KeepAspectRatio);
            bottom_ = panel_.add<Image>(preview, size).topAt(bottom_).bottom() + kPadding / 2;
        }
        addMessage(content.message, messageRoom(int(content.buttons.size())));
        bottom_ += kPadding / 2;
        for (int i = 0; i < content.buttons.size(); ++i)
            addButton(content.buttons[i], i + 1);
        background.setHeight(bottom_);
        panel_.setAnchorsChildren(true);
        // With a picture, the sheet is taller than the shortest screens.
        const double scale = std::min(1.0, (stage().screen().size.height() - kPadding) / bottom_);
        panel_.setScale(kAppearScale * scale);
        animate(panel_, {.scale = scale, .time = kAppearMs, .easing = Ease::OutQuad});
    }

    void choose(std::optional<int> index) {
        clean();
        call(onChoice_, index);
    }

private:
    static constexpr double kTextWidth = kPanelWidth - 2 * kPadding;

    void addText(const QString& text, const TextStyle& style) {
        if (text.isEmpty())
            return;
        bottom_ = panel_.add<Text>(text, style, TextFrame{kTextWidth}).topAt(bottom_).bottom() + kPadding / 2;
    }

    /// How tall the message may be for the whole alert to fit on the screen with the buttons below it.
    double messageRoom(int buttonCount) const {
        const double below = kPadding + buttonCount * kButtonHeight;
        return std::max(kShortestMessage,
                        stage().screen().size.height() - 2 * kScreenMargin - bottom_ - below);
    }

    /// A message taller than the room scrolls in a window of that height, so that every line can be read.
    void addMessage(const QString& text, double room) {
        if (text.isEmpty())
            return;
        if (measureText(text, messageStyle(), kTextWidth).height() <= room)
            return addText(text, messageStyle());
        auto& window = panel_.add<ScrollView>({.size = {kTextWidth, room}}).topAt(bottom_);
        window.add<Text>(text, messageStyle(), TextFrame{kTextWidth}).leftAt(0).topAt(0);
        addScrollBar(window);
        bottom_ = window.bottom() + kPadding / 2;
    }

    /// A thumb in the margin beside the message shows that there is more of it and how much, and a finger
    /// drags it to scroll. Its grip is as wide as the margin, so that the thin bar is easy to take.
    void addScrollBar(ScrollView& window) {
        const ScrollThumb thumb{window.height(), window.scrollSize().height()};
        const double x = window.right() + kPadding / 2;
        auto& grip = panel_.add<Rect>(kPadding, thumb.length(), kClear).atX(x);
        auto& bar = panel_.add<RoundedRect>(kScrollBarWidth, thumb.length(), qInf(), kScrollBar).atX(x);
        const auto follow = [&grip, &bar, &window, thumb] {
            const double start = thumb.start(window.offset().y(), window.largestOffset().y());
            grip.topAt(window.top() + start);
            bar.topAt(window.top() + start);
        };
        follow();
        listen(window.moved, follow);
        grip.onTouch([this, &grip, &window, thumb, grabbed = 0.0](const Touch& touch) mutable {
            // Measured in the panel, which may be scaled down to fit the screen.
            const double along = panel_.contentToLocal(touch.position).y() - window.top();
            if (touch.phase == Phase::Began) {
                stage().input().setFocus(grip);
                grabbed = along - thumb.start(window.offset().y(), window.largestOffset().y());
            } else if (touch.phase == Phase::Moved) {
                window.scrollTo({0, thumb.offsetAt(along - grabbed, window.largestOffset().y())});
            }
            return true;
        });
    }

    void addButton(const QString& label, int index) {
        panel_.add<Rect>(kPanelWidth, 1, kRule).atY(bottom_);
        auto& face = panel_.add<Rect>(kPanelWidth, kButtonHeight, kClear).topAt(bottom_);
        panel_.add<Text>(label, TextStyle{.font = "Comfortaa-Bold", .size = 28, .color = kAction})
            .inside(face);
        face.onTap([this, index] { choose(index); });
        bottom_ += kButtonHeight;
    }

    Dialogs::AlertListener onChoice_;
    Group& panel_;
    double bottom_ = kPadding;
};

class WindowDialogs : public Dialogs, private Owner {
public:
    WindowDialogs(const Files& files, Shell& shell) : files_(files), shell_(shell) {
        listen(stage().input().systemKey, [this](Key& key) {
            key.handled = sheet_ || busy_;
            if (sheet_ && !key.isDown && key.name == "back")
                sheet_->choose(std::nullopt);
        });
    }

    ~WindowDialogs() override { stage().systemLayer().clear(); }

    void showAlert(NativeAlert alert, AlertListener listener) override {
        if (alert.buttons.isEmpty())
            alert.buttons << "OK";
        const auto twin = std::ranges::find_if(
            queue_, [&](const Waiting& waiting) { return !waiting.preview && waiting.content == alert; });
        if (twin != queue_.end())
            twin->listeners.push_back(std::move(listener));
        else
            enqueue({std::move(alert), {}, {std::move(listener)}});
    }

    void setBusy(bool busy) override {
        if (!busy)
            return busy_.clean();
        if (busy_)
            return;
        auto& veil = stage().systemLayer().add<Veil>(0.35);
        veil.add<RoundedRect>(150, 150, kCornerRadius, kBlack.withAlpha(0.7));
        veil.add<Spinner>(80);
        veil.toBack();  // An alert that the awaited call raises must stay answerable.
        busy_ = veil;
    }

    bool isBusy() const override { return bool(busy_); }

    void share(const File& picture, const QString& message, Callback onClose) override {
        const QByteArray bytes = files_.read(picture).value_or(QByteArray());
        const auto act = [=, this](std::optional<int> index) {
            if (index == 3)
                return shell_.saveAs(
                    picture.name, bytes,
                    guarded([this, onClose](const SaveOutcome& outcome) { reportSave(outcome, onClose); }));
            if (index == 1)
                shell_.copyPicture(bytes);
            else if (index == 2)
                shell_.copyText(message);
            call(onClose);
        };
        enqueue({{"Share", message, {"Copy picture", "Copy text", "Save picture as…", "Close"}},
                 Picture::fromBytes(bytes, picture.name),
                 {act}});
    }

private:
    /// A save that failed says so, in the system's words, and the share ends when that is read.
    void reportSave(const SaveOutcome& outcome, const Callback& onClose) {
        if (outcome.status != SaveOutcome::Status::Failed)
            return call(onClose);
        showAlert({"Picture not saved", "The picture was not saved: " + outcome.reason},
                  [onClose](std::optional<int>) { call(onClose); });
    }

    struct Waiting {
        NativeAlert content;
        Picture preview;
        std::vector<AlertListener> listeners;
    };

    void enqueue(Waiting waiting) {
        queue_.push_back(std::move(waiting));
        showNext();
    }

    void showNext() {
        if (sheet_ || queue_.empty())
            return;
        const auto answer = [this](std::optional<int> index) {
            const std::vector<AlertListener> listeners = std::move(queue_.front().listeners);
            queue_.pop_front();
            for (const AlertListener& listener : listeners)
                call(listener, index);
            showNext();
        };
        sheet_ = stage().systemLayer().add<Sheet>(queue_.front().content, queue_.front().preview, answer);
    }

    const Files& files_;
    Shell& shell_;
    std::deque<Waiting> queue_;  // The front one is showing.
    Weak<Sheet> sheet_;
    Weak<Node> busy_;
};

}  // namespace

std::unique_ptr<Dialogs> makeWindowDialogs(const Files& files, Shell& shell) {
    return std::make_unique<WindowDialogs>(files, shell);
}

}  // namespace vl
