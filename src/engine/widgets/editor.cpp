/*
 * Wraps an off-screen Qt text widget in a display node. The widget holds the text, the caret
 * position and the selection; the node paints it into the canvas, draws a caret bar of its own and
 * turns touches, keys and input-method events into Qt events for it. After such an event the look
 * is marked as changed, and `edited` reports a change of text, a submission or a change of focus.
 * The single-line and the multi-line subclass each set up their widget first and then call
 * `configure`, which applies the shared options.
 */
#include "engine/widgets/editor.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTextEdit>

#include "engine/display/canvas.h"
#include "engine/display/stage.h"
#include "engine/display/text_layout.h"

namespace vl {
namespace {

constexpr int kPadding = 8;
constexpr double kCaretWidth = 2.5;
constexpr double kPlaceholderAlpha = 0.45;
constexpr Color kSelection = Color::rgb(56, 151, 240);

Qt::Alignment alignmentOf(Align align) {
    // Without `AlignAbsolute`, Qt swaps left and right in a right-to-left layout.
    return Qt::AlignAbsolute | (align == Align::Left     ? Qt::AlignLeft
                                : align == Align::Center ? Qt::AlignHCenter
                                                         : Qt::AlignRight);
}

Qt::InputMethodHints hintsFor(Keyboard keyboard) {
    switch (keyboard) {
    case Keyboard::Number: return Qt::ImhDigitsOnly;
    case Keyboard::Decimal: return Qt::ImhFormattedNumbersOnly;
    case Keyboard::Email: return Qt::ImhEmailCharactersOnly;
    default: return Qt::ImhNone;
    }
}

// Only the press counts, of either the main Return key or the keypad's Enter.
bool isReturnKey(const QEvent& event) {
    const auto* key = event.type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(&event) : nullptr;
    return key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

/// Qt centres the line box of a fallback font, which in Arabic is twice as high as the main font's, but then
/// measures the baseline from its top by the main font. Room below the field's edge makes up for that.
void keepBaseline(QLineEdit& line) {
    const QFontMetrics font = line.fontMetrics();
    // If the main font is 20 high and the text's bounds are 34, the excess is 14 and the bottom
    // margin becomes -14. Text no higher than the main font gives 0.
    const int excess = std::max(font.boundingRect(line.text()).height() - font.height(), 0);
    line.setTextMargins(kPadding, 0, kPadding, -excess);
}

/// Qt draws a caret of its own, and beside it, in right-to-left text, an arrow, which the editor's own bar
/// does not cover. An input method may ask Qt to hide its caret; every event this sends asks for it, keeping
/// where the caret stands.
bool sendHidingQtCaret(QWidget& widget, const QInputMethodEvent& event) {
    QList<QInputMethodEvent::Attribute> attributes = event.attributes();
    bool placed = false;
    for (QInputMethodEvent::Attribute& attribute : attributes) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            // A cursor attribute with a length of 0 tells Qt not to draw the caret; its `start`
            // still says where the caret is.
            attribute.length = 0;
            placed = true;
        }
    }
    // An event that says nothing about the caret gets one at the end of the text being composed.
    if (!placed)
        attributes.append({QInputMethodEvent::Cursor, int(event.preeditString().size()), 0, {}});
    // An event's attributes can be given only when it is made, so a second one is built and the
    // commit text with its replacement range copied over. The caller gets the copy's acceptance,
    // as the original is not the one delivered.
    QInputMethodEvent hiding(event.preeditString(), attributes);
    hiding.setCommitString(event.commitString(), event.replacementStart(), event.replacementLength());
    QCoreApplication::sendEvent(&widget, &hiding);
    return hiding.isAccepted();
}

}  // namespace

Editor::Editor(Options options, std::unique_ptr<QWidget> widget)
    : options_(std::move(options)), widget_(std::move(widget)) {
    onTouch([this](const Touch& touch) { return follow(touch); });
}

Editor::~Editor() = default;

// Called at the end of a subclass's constructor and not from `Editor`'s own, because
// `setPlaceholder` and `setText` lead to the subclass's `showPlaceholder` and `replaceText`, which
// a base constructor cannot reach.
void Editor::configure() {
    // A caret that does not blink lets an idle screen go unpainted.
    QApplication::setCursorFlashTime(0);
    // Qt then treats the widget as visible once `show` is called, and lays it out, without a
    // window appearing. The next attribute keeps it from counting when Qt decides whether the last
    // window has closed.
    widget_->setAttribute(Qt::WA_DontShowOnScreen);
    widget_->setAttribute(Qt::WA_QuitOnClose, false);
    widget_->setFont(Typesetter::current().font(options_.style.font, options_.style.size));
    widget_->setInputMethodHints(hintsFor(options_.keyboard));
    setTextColor(options_.style.color);
    setSize(options_.size);
    widget_->show();
    setPlaceholder(options_.placeholder);
    setText(options_.text);
    // An empty event, sent only to hide Qt's caret before any real input arrives.
    sendHidingQtCaret(*widget_, QInputMethodEvent());
}

// Does not dispatch `edited` itself; that is left to input that comes through `receive`.
void Editor::setText(const QString& text) {
    replaceText(text);
    lookChanged();
}

void Editor::setPlaceholder(const QString& placeholder) {
    options_.placeholder = placeholder;
    showPlaceholder(placeholder);
    lookChanged();
}

void Editor::setTextColor(Color color) {
    QPalette palette;
    // Base and window are clear so that the background filled in by `draw` shows through the
    // widget's picture.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, toQColor(color));
    palette.setColor(QPalette::PlaceholderText, toQColor(color.withAlpha(kPlaceholderAlpha)));
    palette.setColor(QPalette::Highlight, toQColor(kSelection));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    widget_->setPalette(palette);
    lookChanged();
}

void Editor::focus() {
    stage().input().setKeyboardFocus(this);
}

void Editor::blur() {
    // Without this check, blurring one editor would take the keyboard from another that has it.
    if (hasFocus())
        stage().input().setKeyboardFocus(nullptr);
}

bool Editor::hasFocus() const {
    return stage().input().keyboardFocus() == this;
}

void Editor::setSize(QSizeF size) {
    // At least one unit each way, so that neither the widget nor its picture is ever empty. The
    // widget is laid out at one pixel to a unit, in whole pixels; `draw` brings in the screen's
    // density.
    options_.size = size.expandedTo({1, 1});
    widget_->resize(options_.size.toSize());
    boundsChanged();
}

QString Editor::description() const {
    return text().isEmpty() ? options_.placeholder : text();
}

QVariant Editor::inputMethodQuery(Qt::InputMethodQuery query) const {
    const QVariant answer = widget_->inputMethodQuery(query);
    if (query != Qt::ImCursorRectangle)
        return answer;
    // The widget measures from its own top left corner, so the corner of the local bounds is added
    // before the point is converted.
    const QRectF caret = answer.toRectF();
    return QRectF(localToContent(caret.topLeft() + localBounds().topLeft()), caret.size());
}

void Editor::draw(Canvas& canvas) const {
    const Canvas::Clip clip(canvas, localBounds());
    QPainter& painter = canvas.begin(Edges::Hard);
    painter.fillRect(localBounds(), toQColor(options_.background));

    // Qt paints a widget well only onto an upright, unclipped painter, so it gets a picture of its own.
    const double density = std::max(canvas.pixelsPerUnit(), 0.1);
    // Drawn at the canvas's density so that text stays sharp: 200 by 40 units at a density of 2
    // make a picture of 400 by 80 pixels, which is then drawn back into the local bounds.
    QImage image((options_.size * density).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter own(&image);
    own.scale(density, density);
    widget_->render(&own, {}, {}, QWidget::DrawChildren);
    // The painter has to let go of the picture before it is drawn.
    own.end();
    painter.drawImage(localBounds(), image);

    // Qt's own caret inverts what lies under it, which on a clear picture is nothing.
    if (hasFocus() && !options_.readOnly) {
        const QRectF caret = widget_->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        // A fallback font can make Qt's caret much taller than the main font, so the bar is held
        // to the main font's height and centred on Qt's caret.
        const double height = std::min<double>(caret.height(), widget_->fontMetrics().height());
        const QRectF bar = centred({kCaretWidth, height}).translated(caret.center());
        canvas.begin(Edges::Smooth).fillRect(bar.translated(localBounds().topLeft()), toQColor(kSelection));
    }
}

void Editor::focusChanged(bool hasFocus) {
    // The stage decides who has the keyboard, so the widget learns of it through a focus event
    // made here.
    QFocusEvent event(hasFocus ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(widget_.get(), &event);
    lookChanged();
    edited.dispatch(hasFocus ? EditPhase::Began : EditPhase::Ended);
}

void Editor::receive(QEvent& event) {
    // The key is not passed on, so a submitting Return never reaches the widget as a line break.
    if (submitsOnReturn() && isReturnKey(event))
        return edited.dispatch(EditPhase::Submitted);
    // Many events only move the caret or the selection; comparing the text before and after keeps
    // those from being reported as edits.
    const QString before = text();
    if (event.type() == QEvent::InputMethod)
        event.setAccepted(sendHidingQtCaret(*widget_, static_cast<const QInputMethodEvent&>(event)));
    else
        QCoreApplication::sendEvent(widget_.get(), &event);
    lookChanged();
    if (text() != before)
        edited.dispatch(EditPhase::Editing);
}

bool Editor::follow(const Touch& touch) {
    Input& input = stage().input();
    // The first touch claims the input focus, and later phases are followed only while this editor
    // still holds it.
    if (touch.phase == Phase::Began)
        input.setFocus(*this);
    else if (input.focus() != this)
        return false;

    const QEvent::Type type = touch.phase == Phase::Began ? QEvent::MouseButtonPress
                              : touch.isOver()            ? QEvent::MouseButtonRelease
                                                          : QEvent::MouseMove;
    const QPointF point = contentToLocal(touch.position) - localBounds().topLeft();
    // Qt wants first the button that caused the event, which a move lacks, and then the buttons
    // still held after it, which a release lacks.
    QMouseEvent event(type, point, point, touch.phase == Phase::Moved ? Qt::NoButton : Qt::LeftButton,
                      touch.isOver() ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&pointerTarget(), &event);
    lookChanged();
    // Comes after the press has been delivered, so the caret already stands where the touch fell
    // when the keyboard focus changes.
    if (touch.phase == Phase::Began)
        focus();
    return true;
}

TextField::TextField(Options wanted) : Editor(std::move(wanted), std::make_unique<QLineEdit>()) {
    auto& line = static_cast<QLineEdit&>(widget());
    line.setFrame(false);
    keepBaseline(line);
    // The margins depend on the text, so they are worked out anew at each change. Connected before
    // `configure` sets the first text, and with the line as context, so the connection ends with
    // it.
    QObject::connect(&line, &QLineEdit::textChanged, &line, [&line] { keepBaseline(line); });
    line.setAlignment(alignmentOf(options().style.align) | Qt::AlignVCenter);
    line.setReadOnly(options().readOnly);
    // A desktop has no number pad to show, so it refuses the keys that the pad lacks.
    if (options().keyboard == Keyboard::Number || options().keyboard == Keyboard::Decimal) {
        // The patterns check characters and not the shape of a number, so a lone "-" can stand
        // while more is typed. Qt applies a validator to typed input but not to `setText`.
        const QRegularExpression keys(options().keyboard == Keyboard::Number ? "[0-9]*" : "[0-9.-]*");
        line.setValidator(new QRegularExpressionValidator(keys, &line));
    }
    configure();
}

QString TextField::text() const {
    return static_cast<QLineEdit&>(widget()).text();
}

void TextField::replaceText(const QString& text) {
    static_cast<QLineEdit&>(widget()).setText(text);
}

void TextField::showPlaceholder(const QString& placeholder) {
    static_cast<QLineEdit&>(widget()).setPlaceholderText(placeholder);
}

TextBox::TextBox(Options wanted) : Editor(std::move(wanted), std::make_unique<QTextEdit>()) {
    auto& box = static_cast<QTextEdit&>(widget());
    box.setFrameShape(QFrame::NoFrame);
    box.setAcceptRichText(false);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setReadOnly(options().readOnly);
    box.document()->setDocumentMargin(kPadding);
    // Set on the document's default option so that it holds for every paragraph;
    // `QTextEdit::setAlignment` would change only the current one.
    QTextOption option = box.document()->defaultTextOption();
    option.setAlignment(alignmentOf(options().style.align));
    box.document()->setDefaultTextOption(option);
    configure();
}

QString TextBox::text() const {
    return static_cast<QTextEdit&>(widget()).toPlainText();
}

void TextBox::replaceText(const QString& text) {
    auto& box = static_cast<QTextEdit&>(widget());
    box.setPlainText(text);
    // `setPlainText` leaves the cursor at the start. An editable box goes on from the end, while a
    // read-only one stays at its top.
    if (!options().readOnly)
        box.moveCursor(QTextCursor::End);
}

void TextBox::showPlaceholder(const QString& placeholder) {
    static_cast<QTextEdit&>(widget()).setPlaceholderText(placeholder);
}

// A `QTextEdit` is a scroll area, whose mouse events arrive at its viewport and not at the widget
// itself.
QWidget& TextBox::pointerTarget() const {
    return *static_cast<QTextEdit&>(widget()).viewport();
}

// The hidden scroll bar still keeps the position, and `setValue` holds it within its range. The
// result says whether the text is taller than the box, so it is true even at an end where nothing
// moves.
bool TextBox::scrollByWheel(QPointF distance) {
    QScrollBar& bar = *static_cast<QTextEdit&>(widget()).verticalScrollBar();
    bar.setValue(bar.value() + qRound(distance.y()));
    lookChanged();
    return bar.maximum() > 0;
}

}  // namespace vl
