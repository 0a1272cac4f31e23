/*
 * Runs a search bar that is closed, with a label, or open, with a text field. The visibility of
 * `field_` is what tells the two apart, and open() and close() carry the text across. While it is
 * open, edited() passes on what the keyboard does and slides the field aside for the "Search"
 * button, with `slide_` letting a new slide start only when the last has ended. Submitting, the
 * end of editing and a touch elsewhere all lead to close(), but only submit() goes on to
 * `goSearch`.
 */
#include "screens/lookup/card_searchBar.h"

#include "core/globals.h"
#include "core/logger.h"
#include "core/setup.h"
#include "core/texts.h"
#include "data/parse_utils.h"
#include "engine/display/stage.h"
#include "engine/widgets/editor.h"

namespace vl {
namespace {

constexpr double kFieldShare = 0.7;
constexpr double kFontSize = 28;
constexpr double kIconSide = 40;
constexpr double kGap = 10;
/// What an editor keeps free around its text; the label stands in by as much, so that the text stays put.
constexpr double kFieldPadding = 10;
constexpr double kRightInset = 30;
constexpr double kLogoMarkSide = 60;
constexpr QSizeF kWordMarkSize{130, 60};
constexpr double kSlideDistance = 50;
constexpr double kSlideMs = 200;
constexpr double kUnseen = 0.01;
constexpr char kSlideTag[] = "slide";

/// Lies unseen over the whole stage and notices the user turning elsewhere, without taking their touch.
class TouchCatcher : public Rect {
public:
    // The spared node is held by reference and must outlive the catcher.
    TouchCatcher(const Node& spared, Callback onTouched)
        : Rect(metrics().screenSize(), kClear), onTouched_(std::move(onTouched)) {
        setPosition(metrics().centre());
        onTouch([this, &spared](const Touch& touch) {
            // The node is spared only while it can be seen; when it is hidden, a touch on its
            // place counts as one elsewhere.
            const bool isSpared = spared.isVisible() && spared.contentBounds().contains(touch.position);
            if (touch.phase == Phase::Began && !isSpared)
                call(onTouched_);
            return false;
        });
    }

private:
    bool scrollByWheel(QPointF) override {
        call(onTouched_);
        return true;
    }

    Callback onTouched_;
};

void log(const QStringList& values) {
    debugLine("overlay_searchBar", values, DebugFlag::On);
}

// Phases without a case of their own are reported as ended.
KeyboardEvent::Phase keyboardPhase(EditPhase phase) {
    switch (phase) {
    case EditPhase::Began: return KeyboardEvent::Phase::began;
    case EditPhase::Editing: return KeyboardEvent::Phase::editing;
    case EditPhase::Submitted: return KeyboardEvent::Phase::submitted;
    default: return KeyboardEvent::Phase::ended;
    }
}

}  // namespace

card_searchBar::card_searchBar(Options options)
    : View("overlay_searchBar", identityFor(options.unique_object)), options_(std::move(options)) {
    if (!options_.goSearch)
        options_.goSearch = [](const QString& text) { log({"goSearch", text}); };
    auto& background = add<Rect>(options_.width, options_.height, setup().COLOR_SECONDARY);
    onPress(
        background, [this] { open(); }, Feedback::None);
    // The logo has to come first, since addField() measures the label's room up to its left edge.
    addLogo(background.bounds());
    addField(background.bounds());
    addSearchButton(background.bounds());
    showLogoOrShare();
}

void card_searchBar::addLogo(const QRectF& box) {
    auto& logo = add<Group>();
    const Node& mark = logo.add<Image>(iconImage("logo_color_mini.png"), kLogoMarkSide);
    logo.add<Image>(iconImage("logo_text_white.png"), kWordMarkSize).tinted(setup().COLOR_TEXT).rightOf(mark);
    logo_ = &logo.rightAt(box.right() - kRightInset);
    shareIcon_ = &add<Image>(iconImage("Share.png"), kIconSide)
                      .tinted(setup().COLOR_SUBTEXT)
                      .rightAt(box.right() - 2 * kRightInset);
}

void card_searchBar::addField(const QRectF& box) {
    const TextStyle style = titleFont(kFontSize).in(setup().COLOR_SUBTEXT).aligned(Align::Left);
    sliding_ = &add<Group>();
    icon_ = &sliding_->add<Image>(iconImage("Search.png"), kIconSide)
                 .tinted(style.color)
                 .leftAt(box.left() + kGap);
    field_ =
        &sliding_
             ->add<TextField>(
                 {.size = {kFieldShare * box.width(), box.height()}, .style = style, .background = kClear})
             .rightOf(*icon_)
             .hidden();
    listen(field_->edited, [this](EditPhase phase) { edited(phase); });

    const double left = field_->left() + kFieldPadding;
    label_ = &addText(options_.placeholder, style, oneLine(logo_->left() - kGap - left))
                  .anchored(anchor::left)
                  .atX(left);
}

void card_searchBar::addSearchButton(const QRectF& box) {
    // In a bar 600 wide the field takes 420 and this button 180, of which 120 are left for the
    // word between the insets.
    const QSizeF size((1 - kFieldShare) * box.width(), box.height());
    auto& button = add<Group>().hidden();
    const Node& panel = button.add<Rect>(size, setup().COLOR_SECONDARY).rightAt(box.right());
    button
        .add<QV_Text>("Search", titleFont(kFontSize).in(setup().COLOR_ACCENT),
                      oneLine(size.width() - 2 * kRightInset))
        .rightAt(panel.right() - kRightInset);
    searchButton_ = &button;

    // What a press here means is settled when the finger lands, however long it then stays.
    auto& area = add<Rect>(size, kClear).rightAt(box.right());
    // Both handlers hold the same flag. Should the bar close while the finger is down, the button
    // is hidden by the time it lifts, yet the press still submits and does not share.
    const auto meansSearch = std::make_shared<bool>();
    area.onTap([] {});
    touch_handler(area, {.touchStart = [=, this](const Touch&) { *meansSearch = searchButton_->isVisible(); },
                         .touchEnd = [=, this](const Touch&) { *meansSearch ? submit() : call(share_); }});
}

void card_searchBar::setOnShare(Callback action) {
    share_ = std::move(action);
    showLogoOrShare();
}

// A share action takes the logo's place for good, whether the bar is open or closed; without one,
// the logo gives way only while the bar is open.
void card_searchBar::showLogoOrShare() {
    shareIcon_->setVisible(bool(share_));
    logo_->setVisible(!share_ && !isOpen());
}

// While the bar is closed this is the label's text, which is the placeholder if nothing was
// entered.
QString card_searchBar::getText() const {
    return isOpen() ? field_->text() : label_->getText();
}

void card_searchBar::setText(const QString& text) {
    if (isOpen())
        field_->setText(text);
    else
        label_->setText(text);
}

// Blank text ends here without a call to `callback`. Otherwise its second argument is true when
// the term is to be searched for and false when it can be looked up directly.
void card_searchBar::resolve(const QString& text, TermCallback callback) {
    const QString trimmed = string_trim(text);
    if (trimmed.isEmpty())
        return;
    parseUserIDorURL(*this, trimmed, [this, callback = std::move(callback)](const ParsedText& parsed) {
        setText(parsed.term);
        call(callback, parsed.term, !parsed.isDirectLookup());
    });
}

bool card_searchBar::isOpen() const {
    // The field is still null while the constructor is building the bar.
    return field_ && field_->isVisible();
}

void card_searchBar::open() {
    if (isOpen())
        return;
    // The placeholder is known only by its wording, so a term that reads the same also opens as an
    // empty field.
    field_->setText(label_->getText() == options_.placeholder ? QString() : label_->getText());
    field_->setVisible(true);
    label_->setVisible(false);
    showLogoOrShare();
    catcher_ = stage().add<TouchCatcher>(*searchButton_, [this] { close(); });
    keep(*catcher_);
    logEvent("touchSearchBar");
    // Comes last, so that a phase the field reports on taking the focus finds the bar fully open.
    field_->focus();
}

void card_searchBar::close() {
    // blur() at the end can lead back here through edited(); the field is hidden by then, so the
    // second call stops at this test.
    if (!isOpen())
        return;
    field_->setVisible(false);
    label_->setText(field_->text().isEmpty() ? options_.placeholder : field_->text());
    label_->setVisible(true);
    showLogoOrShare();
    catcher_.clean();
    // A closed bar is always at rest, even when it closes within the opening slide (a pasted link sent at
    // once): else it would keep the "Search" button over the logo until the next input event.
    if (slide_ == Slide::Moving)
        stopSliding();
    collapse();
    field_->blur();
}

void card_searchBar::hide() {
    log({"hide"});
}

void card_searchBar::submit() {
    const QString text = field_->text();
    // Closing first means that `goSearch` finds the bar closed, and that a setText() from within
    // it reaches the label.
    close();
    call(options_.goSearch, text);
}

void card_searchBar::edited(EditPhase phase) {
    // The text is copied before anyone is told, so the tests below judge what was there when the
    // phase came, even if a listener changes the field.
    const KeyboardEvent event{keyboardPhase(phase), field_->text()};
    QVG().QV_Event_keyboard.dispatch(event);
    call(options_.onKeyboard, event);
    // A listener may have ended the bar, and then nothing more may be done with it.
    if (hasEnded())
        return;
    // The length is tested ahead of `Editing`, so a field that opens with a longer term expands at
    // once. Typing "ab" brings the button, and deleting down to "a" takes it away; a field that
    // opens with one character or none stays as it is.
    if (phase == EditPhase::Submitted)
        submit();
    else if (phase == EditPhase::Ended)
        close();
    else if (characterCount(event.text) > 1)
        expand();
    else if (phase == EditPhase::Editing)
        collapse();
}

void card_searchBar::expand() {
    // A call during a slide is dropped and not queued; the next edit decides anew.
    if (slide_ != Slide::AtRest)
        return;
    searchButton_->setVisible(true);
    searchButton_->setAlpha(kUnseen);
    animate(*searchButton_, {.alpha = 1, .time = kSlideMs, .easing = Ease::InQuint, .tag = kSlideTag});
    slideTo(Slide::Expanded);
    logEvent("typeSearchBar");
}

void card_searchBar::collapse() {
    if (slide_ != Slide::Expanded)
        return;
    // The button goes at once, while the field still slides back, so a finger landing there no
    // longer submits.
    searchButton_->setVisible(false);
    slideTo(Slide::AtRest);
}

void card_searchBar::slideTo(Slide end) {
    const bool expands = end == Slide::Expanded;
    // Stays so until `onComplete` sets the end state, which keeps expand() and collapse() from
    // starting a second slide against this one.
    slide_ = Slide::Moving;
    animate(*icon_, {.alpha = expands ? 0 : 1, .time = kSlideMs, .tag = kSlideTag});
    // The icon's fade, this move and the button's fade in expand() share one tag, so that
    // stopSliding() halts them together.
    animate(*sliding_, {.x = expands ? -kSlideDistance : 0,
                        .time = kSlideMs,
                        .easing = Ease::OutQuad,
                        .tag = kSlideTag,
                        .onComplete = [this, end] { slide_ = end; }});
}

void card_searchBar::stopSliding() {
    cancel(kSlideTag);
    // Set to `Expanded` although the slide was cut short, because collapse() works only from
    // there, and it is what hides the button and brings the icon and the field back.
    slide_ = Slide::Expanded;
}

}  // namespace vl
