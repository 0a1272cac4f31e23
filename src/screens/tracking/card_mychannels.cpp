/*
 * Draws a bar that opens a list of claimed accounts beneath it and reports the one that is picked.
 * Each opening reads the tracked accounts afresh, so the list follows what has been claimed since.
 * The bar turns red while the list is open, and scroll() both removes the list and restores the
 * colours. The card doesn't close the list on a pick, which leaves that to the owner.
 */
#include "screens/tracking/card_mychannels.h"

#include "core/globals.h"
#include "core/setup.h"
#include "core/texts.h"
#include "data/records/shown_profile.h"
#include "data/records/tracked_list.h"
#include "engine/widgets/scroll_view.h"
#include "kit/buttons/QV_BackButton.h"

namespace vl {
namespace {

constexpr double kMargin = 15;
constexpr double kDropDownShare = 0.6;
constexpr double kDropDownRadius = 10;
constexpr double kLineHeight = 45;
constexpr int kLongestName = 24;
/// The light scheme's red is too dark for its own text colour.
constexpr Color kOnRed = kWhite;

// With no saved profile to compare, no account counts as current, and every line can be tapped.
bool isOnProfileTab(const PromotionRecord& account) {
    const auto shown = ShownProfile::from(saveFile().lastGoalProfile());
    return shown && shown->profile().username() == account.id();
}

}  // namespace

card_mychannels::card_mychannels(Options options) : Card("card_mychannels"), options_(std::move(options)) {
    rebuild();
}

void card_mychannels::createContent() {
    bar_ = &add<Rect>(options_.width, options_.height, setup().COLOR_PRIMARY);
    title_ = &addText("MY ACCOUNTS", bold(28)).inside(*bar_, anchor::left, kMargin);
    add<QV_BackButton>({.color = setup().COLOR_SUBTEXT,
                        .width = options_.width - 2 * kMargin,
                        .height = options_.height,
                        .rotation = 90,
                        .iconLeftOriented = false,
                        .touchDown = false,
                        .callBack = [this] { openDropDown(); }});
}

void card_mychannels::openDropDown() {
    // Removes a list that is still open, so that two never overlap. It also resets the colours, so
    // it must come before the bar turns red.
    scroll();
    bar_->setFill(setup().COLOR_RED);
    title_->setColor(kOnRed);
    auto accounts = trackedList().all();
    std::erase_if(accounts, std::not_fn(&PromotionRecord::claimed));

    // Four accounts want 4 * 45 + 15 = 195. The room is what the window leaves below the bar, less
    // a margin above and below the panel.
    const double wanted = double(accounts.size()) * kLineHeight + kMargin;
    const double room = options_.window_height - options_.height - 2 * kMargin;
    auto& dropDown = add<Group>();
    auto& panel = dropDown.add<RoundedRect>(kDropDownShare * options_.width, std::min(wanted, room),
                                            kDropDownRadius, setup().COLOR_RED);
    // Keeps touches on the panel's edges from reaching what lies behind it.
    panel.swallowTouches();
    // When everything fits, the list gets exactly its lines' height, 195 - 15 = 180 for four, and
    // doesn't bounce. Otherwise the panel is cut to the room, and the list keeps a full margin at
    // top and bottom and bounces.
    const QSizeF inset(2 * kMargin, wanted > room ? 2 * kMargin : kMargin);
    auto& list = dropDown.add<ScrollView>({.size = panel.size() - inset, .bounces = wanted > room});
    for (size_t index = 0; index < accounts.size(); ++index)
        addAccount(list, accounts[index], double(index) * kLineHeight);
    dropDown.rightAt(bar_->right() - kMargin).topAt(bar_->bottom() + kMargin).toBack();
    dropDown_ = dropDown;
}

void card_mychannels::addAccount(Group& list, const PromotionRecord& account, double top) {
    const bool isCurrent = isOnProfileTab(account);
    auto& line = list.add<Rect>(list.width(), kLineHeight, kClear).leftAt(0).topAt(top);
    list.add<QV_Text>(ellipsized(account.displayName(), kLongestName),
                      titleFont(26).in(isCurrent ? setup().COLOR_ACCENT : kOnRed), oneLine(line.width()))
        .inside(line, anchor::left);
    // The id is copied because `accounts` is gone once openDropDown() returns.
    if (!isCurrent)
        line.onTap([this, id = account.id()] { call(options_.callBack, id); });
}

void card_mychannels::scroll() {
    dropDown_.clean();
    bar_->setFill(setup().COLOR_PRIMARY);
    title_->setColor(setup().COLOR_TEXT);
}

}  // namespace vl
