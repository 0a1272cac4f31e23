/*
 * Runs the account screen: a stack of cards over one record, with a top bar when it is not a tab.
 * update() merges arriving data into the record and refreshes through the callbacks in updates_. A
 * reply with promotions instead asks for a rebuild through reloadMe, but not before pages opened
 * from the screen have closed. place() and comeBackTo() describe the scroll position by card type,
 * so that it can be found again among other cards.
 */
#include "screens/profile/profile.h"

#include <algorithm>

#include "core/globals.h"
#include "core/setup.h"
#include "data/events/milestones.h"
#include "data/records/tracked_list.h"
#include "kit/base/card_stack.h"
#include "screens/common/bar_button.h"
#include "screens/profile/track_prompt.h"
#include "screens/tracking/achievements.h"
#include "services/review.h"

namespace vl {
namespace {

constexpr double kTopBarGap = 10;
constexpr double kTopBarRoom = 70;
constexpr QSizeF kShareArea{200, 60};
constexpr double kShareIconSide = 40;
/// How long the user is left alone with a screen that has just been shown.
constexpr double kUndisturbedMs = 2000;
/// How often a screen that waits to be rebuilt looks whether its pages have closed.
constexpr double kCoverCheckMs = 100;

bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* inner = &node; inner; inner = inner->parent()) {
        if (inner == &ancestor)
            return true;
    }
    return false;
}

/// Whether the node, or one inside it, keeps a page that it opened. Pages lie outside the screen; what a
/// card ties to itself within it, such as a tip's underline, is not one.
bool holdsAPage(const Node& node, const Node& screen) {
    if (node.keepsAny([&screen](const Node& kept) { return !isWithin(kept, screen); }))
        return true;
    const auto* group = dynamic_cast<const Group*>(&node);
    return group && std::ranges::any_of(group->children(),
                                        [&screen](const Node* child) { return holdsAPage(*child, screen); });
}

}  // namespace

profile::profile(Options options) : View("profile"), options_(std::move(options)) {
    // The name has to be set before readRecord(), which looks the account up by it. Tracking then
    // follows from whether that found a promotion.
    if (options_.parsed_username)
        record().setUsername(*options_.parsed_username);
    username_ = record().username();
    readRecord();
    record().setTracking(promotion_.has_value());

    auto& background = add<Rect>(options_.width, options_.height, setup().COLOR_PRIMARY);
    background.swallowTouches();
    // A tab has no bar and uses the full height. Otherwise a height of 1300 with an inset of 40
    // leaves 1300 - 70 - 40 = 1190.
    const double stackHeight = options_.height - (options_.isTab ? 0 : kTopBarRoom + metrics().topInset);
    stack_ = &add<CardStack>({.size = {options_.width, stackHeight}, .background = setup().COLOR_PRIMARY})
                  .inside(background, anchor::bottom);
    if (!options_.isTab)
        addTopBar(background);
    stackCards();
    startApiListener();
}

void profile::addTopBar(const Node& background) {
    const QRectF bar = background.bounds().adjusted(metrics().leftInset, metrics().topInset + kTopBarGap,
                                                    -metrics().rightInset, 0);
    auto& back = add<BarButton>(BarButton::back([this] { hide(); })).inside(bar, anchor::topLeft);

    auto& button = add<Group>();
    // In the background's colour, so it widens the touch area to 200 by 60 without being seen.
    const auto& area = button.add<Rect>(kShareArea, setup().COLOR_PRIMARY);
    button.add<Image>(iconImage("Share.png"), kShareIconSide)
        .tinted(setup().COLOR_SUBTEXT)
        .inside(area, anchor::right, kCardMargin);
    onPress(
        button.rightAt(bar.right()).atY(back.y()), [this] { share(); }, Feedback::Dim);
}

void profile::readRecord() {
    record().ensureUserPosts();
    // Overwritten even when nothing is found, whereas statistics_ keeps its last value if the
    // record has none.
    promotion_ = trackedList().find(record().username());
    if (const auto statistics = record().sentiments())
        statistics_ = statistics;
}

void profile::show() {
    // A second show() must not register again; hide() cleans the action.
    if (!record().tracking() && !backAction_.isRegistered()) {
        backAction_ = QVG().android_button_handler->register_action(*this, [this] { hide(); });
        backAction_.block_back_button(false);
    }
    setVisible(true);
    startApiListener();
    saveFile().setSearchcount(saveFile().searchcount() + 1);
    after(kUndisturbedMs, [] { QVG().review->prompt_review(); });
    // Showing the screen again within two seconds leaves one check, counted from the latest.
    milestoneCheck_.cancel();
    milestoneCheck_ = after(kUndisturbedMs, [this] { congratulate(); });
}

void profile::congratulate() {
    if (const auto key = setup().isYoutube() ? checkForAchievements(record()) : std::nullopt) {
        auto& popUp = add<card_achievements>(reportAchievement(record().username(), *key)).at(0, 0);
        popUp.show();
        // Keeps isCovered() true while the pop-up is there, which holds back a reload.
        milestone_ = popUp;
    }
}

void profile::hide() {
    milestoneCheck_.cancel();
    backAction_.clean();
    // A closed screen must not come back by itself. A hidden tab is only marked for rebuilding.
    if (!options_.isTab) {
        stopApiListener();
        reloadWait_.cancel();
    }
    setVisible(false);
    call(options_.callBack, record());
}

void profile::update(const AccountRecord& data) {
    // Falls back to the parsed name when the username is empty; data for another account is
    // dropped.
    const QString name = data.username().isEmpty() ? data.parsed_username().value_or("") : data.username();
    if (hasEnded() || name != record().username())
        return;
    record().merge(data);
    if (options_.parsed_username && data.parsed_username())
        record().setUsername(*data.parsed_username());
    readRecord();
    options_.fromLocal = false;
    for (const Callback& refresh : updates_)
        refresh();
}

void profile::startApiListener() {
    // Both the constructor and show() start listening; stopping first leaves one listener.
    stopApiListener();
    apiListener_ = listen(QVG().api, [this](const ApiReply& reply) {
        if (reply.apiName() == "get_promotions" && reply.promotions())
            reloadWhenUncovered();
    });
}

void profile::reloadWhenUncovered() {
    // Replies can come while a wait is running; cancelling keeps it to one chain of checks.
    reloadWait_.cancel();
    if (isCovered())
        reloadWait_ = after(kCoverCheckMs, [this] { reloadWhenUncovered(); });
    else
        call(options_.reloadMe);
}

bool profile::isCovered() const {
    return holdsAPage(*this, *this) || milestone_;
}

profile::Place profile::place() const {
    const double top = stack_->restingOffset().y();
    std::vector<Node*> cards = stack_->content().children();
    // The first card in view is looked for from the top down, so the children are put in that
    // order.
    std::ranges::sort(cards, {}, &Node::top);
    Place place;
    for (const Node* card : cards) {
        if (place.cards.empty()) {
            if (card->bottom() <= top)
                continue;
            // With the offset at 500 and a card from 310 to 800, the depth is 190. It is negative
            // when the offset lies in the gap above the card.
            place.depth = top - card->top();
        }
        place.cards.emplace_back(typeid(*card));
    }
    return place;
}

void profile::comeBackTo(const Place& place) {
    const std::vector<Node*> cards = stack_->content().children();
    const auto typeOf = [](const Node* card) { return std::type_index(typeid(*card)); };
    for (size_t i = 0; i < place.cards.size(); ++i) {
        // Of two cards of one type the first child is taken. If that card now starts at 400, a
        // saved depth of 190 scrolls to 590; if no type matches, the stack stays where it is.
        const auto found = std::ranges::find(cards, place.cards[i], typeOf);
        if (found == cards.end())
            continue;
        // When the card at the top is gone, the next one that is still there comes to the top, below the gap
        // that the stack leaves above every card.
        const double depth = i == 0 ? place.depth : -kCardMargin;
        return stack_->scrollTo({0, (*found)->top() + depth});
    }
}

void profile::trackAccountPopup() {
    promptTracking({.account = record(),
                    .screen = *this,
                    .onChange = options_.profileTrackingCallback,
                    .reload = options_.reloadMe});
}

}  // namespace vl
