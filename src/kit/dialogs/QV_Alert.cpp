/*
 * Builds a modal box with a title, a message and buttons, and reports one answer to onClose.
 * Buttons, the game pad and the back button all end in hide, which slides the view out, reports
 * and cleans. Everything drawn in the box is a child of front_, beside padMenu_, which survives
 * when createContent draws the box again. The pad menu and the back action are made in the
 * constructor and given up at the start of hide.
 */
#include "kit/dialogs/QV_Alert.h"

#include "core/globals.h"
#include "core/logger.h"
#include "kit/base/screen_cover.h"
#include "kit/buttons/QV_Button.h"
#include "kit/controls/controller_menu.h"
#include "kit/dialogs/pop_in.h"
#include "kit/texts/QV_Label.h"

namespace vl {
namespace {

constexpr Color kBoxColor = Color::rgb(246, 247, 249);
constexpr double kBoxRadius = 10;
constexpr double kMargin = 10;
constexpr double kButtonGap = 3;
constexpr double kButtonLift = 5;
constexpr double kPopInMs = 250;
constexpr double kSlideOutMs = 100;

QSizeF boxSize() {
    // The box is sized by the shorter and longer side, so it is the same in both orientations: a
    // screen of 640 by 1136 gives 560 by about 477, either way round.
    const auto [shortSide, longSide] = std::minmax(metrics().ScreenWidth, metrics().ScreenHeight);
    return {shortSide - 80, 0.42 * longSide};
}

}  // namespace

QV_Alert::QV_Alert(Options options) : View("QV_Alert"), options_(std::move(options)) {
    cover_ = &add<QV_ScreenCover>();
    front_ = &add<Group>();
    padMenu_ = &front_->add<ControllerMenu>(
        {.onChoose = [this](int item) { hide({item + 1}); }, .onCancel = [this] { hide(); }});
    createContent();
    update();
    listen(metrics().resized, [this](QPointF) { update(); });
    backAction_ = QVG().android_button_handler->register_action(*this, [this] { hide(); });
    show();
}

void QV_Alert::createContent() {
    cleanContent();
    const QV_Defaults& screen = metrics();
    auto& box = front_->add<RoundedRect>(boxSize(), kBoxRadius, kBoxColor);
    const double textWidth = box.width() - 2 * kMargin;
    auto& title = front_
                      ->add<QV_Label>({.text = options_.title,
                                       .fontSize = screen.standardizeSize(44),
                                       .align = Align::Center,
                                       .color = kBlack,
                                       .text_width = textWidth})
                      .inside(box, anchor::top, 2 * kMargin);
    auto& separator = front_->add<Rect>(box.width(), 2, Color::grey(0.5)).below(title, kMargin);

    const double buttonHeight = screen.standardizeSize(100);
    addButtons(box, buttonHeight);

    // The message's room ends above the buttons, not at their middle, so a long one never runs under them.
    const double top = separator.bottom() + kMargin;
    const double bottom = box.bottom() - kButtonLift - buttonHeight - kMargin;
    auto& message = front_->add<QV_Label>({.text = options_.message,
                                           .fontSize = screen.standardizeSize(34),
                                           .align = Align::Center,
                                           .color = kBlack,
                                           .width = textWidth,
                                           .text_height = bottom - top});
    // The message is centred at -10, rises if its lower edge would pass bottom, and never starts
    // above top, which wins if both cannot hold. With top -150, bottom 100 and a height of 240,
    // the middle goes to -20 and the text spans -140 to 100.
    message.setY(std::max(std::min(-kMargin, bottom - message.height() / 2), top + message.height() / 2));
}

void QV_Alert::cleanContent() {
    // The menu keeps plain pointers to the buttons, so it must forget them before they are
    // cleaned.
    padMenu_->setItems({});
    for (Node* node : front_->children()) {
        if (node != padMenu_)
            node->clean();
    }
}

void QV_Alert::addButtons(const Node& box, double buttonHeight) {
    const int count = int(options_.buttons.size());
    std::vector<Node*> buttons;
    for (int index = 1; index <= count; ++index) {
        // Each button gets an equal slot: two in a box 560 wide have slots of 280, are 277 wide
        // and are centred at -140 and 140. Without buttons the loop does not run, so count is
        // never 0 here.
        const double slot = box.width() / count;
        auto& button = front_->add<QV_Button>({.width = slot - kButtonGap,
                                               .height = buttonHeight,
                                               .line = {.text = options_.buttons[index - 1],
                                                        .fontSize = metrics().standardizeSize(32),
                                                        .textColor = kBlack},
                                               .imageSelected = kitImage("button_slice.png"),
                                               .backgroundColor = kBlack.withAlpha(0.1),
                                               .callBack = [this, index] { hide({index}); }});
        button.at(box.left() + (index - 0.5) * slot, box.bottom() - kButtonLift - buttonHeight / 2);
        buttons.push_back(&button);
    }
    // Handed over after the buttons are added, since setItems also brings the menu in front of
    // them.
    padMenu_->setItems(std::move(buttons));
}

void QV_Alert::update() {
    cover_->setSize(metrics().screenSize());
    cover_->setPosition(metrics().centre());
    front_->setPosition(metrics().centre());
}

void QV_Alert::show() {
    // The back button is unblocked from the callback of the pop-in, not when the action is
    // registered.
    popIn(*front_, kPopInMs, [this] { backAction_.block_back_button(false); });
}

void QV_Alert::hide(KitAlert::Result result) {
    // isHiding_ is never reset, so the first result stands and later calls during the slide are
    // ignored.
    if (hasEnded() || std::exchange(isHiding_, true))
        return;
    // Pad and back button are given up before the slide begins; the pad's earlier listening is
    // restored only in report.
    padMenu_->leave();
    backAction_.clean();
    const auto report = [this, result] {
        call(QVG().showNative);
        setVisible(false);
        // Precedes onClose, so that a callback which opens another alert finds the pad as it was
        // before this one. The handBack that comes with cleaning then starts nothing.
        padMenu_->handBack();
        if (options_.onClose)
            options_.onClose(result);
        else
            debugLine("QV_Alert", {"Window Closed"});
        clean();
    };
    // The whole view moves, cover included, while the pop-in works on front_ alone.
    animate(*this,
            {.x = -metrics().ScreenWidth, .time = kSlideOutMs, .easing = Ease::InSine, .onComplete = report});
}

}  // namespace vl
