/*
 * Draws an account as a tappable tile and hands the account's names to the owner's callback. The
 * constructor stores the options before it builds anything, because createContent and the press
 * handler both read them from there. Content is stacked from the picture downwards, with both text
 * lines measured from the picture's bottom edge.
 */
#include "screens/common/card_history.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "screens/common/account_badges.h"
#include "screens/common/account_names.h"

namespace vl {
namespace {

constexpr int kLongestName = 10;
constexpr int kCutName = 9;
constexpr double kInset = 5;
constexpr double kContentHeight = 130;
constexpr double kFontSize = 18;
/// From the picture's bottom to the middle of each line, so that a name in a smaller size keeps its place.
constexpr double kNameLine = 17;
constexpr double kFollowersLine = 39;

}  // namespace

card_history::card_history(Options options)
    : Card("card_history", Origin::Centre, identityFor(options.unique_object)), options_(std::move(options)) {
    // Whether there is a callback is looked up once, here, to choose the feedback: a tile without
    // one does not shrink under the finger.
    onPress(
        *this,
        [this] {
            call(options_.callBack, options_.account.username(), options_.account.nice_name().value_or(""));
        },
        options_.callBack ? Feedback::Shrink : Feedback::None);
    rebuild();
}

void card_history::createContent() {
    const AccountRecord& account = options_.account;
    // Kept for bg(), which dereferences it, so it must be set before an owner asks for the
    // background.
    background_ = &addBackground({options_.width, options_.height});
    background_->setFill(options_.backgroundColor.value_or(setup().COLOR_PRIMARY));
    // Centres the block of content in the tile's height: at the default 150 the picture starts
    // (150 - 130) / 2 = 10 below the top.
    const Node& picture = addAvatar(*this, {account.username(), account.profile_picture()})
                              .inside(*background_, anchor::top, (options_.height - kContentHeight) / 2);

    // A nice name that is absent and one that is empty both fall back to the username.
    const QString niceName = account.nice_name().value_or("");
    const QString name = cutName(niceName.isEmpty() ? account.username() : niceName, kLongestName, kCutName);
    const Fit line = oneLine(options_.width - 2 * kInset);
    addText(name.toUpper(), bold(kFontSize), line).atY(picture.bottom() + kNameLine);
    addText(pretty_number(account.metrics().count(metric::kFollowers)),
            bold(kFontSize).in(setup().COLOR_SUBTEXT), line)
        .atY(picture.bottom() + kFollowersLine);
}

}  // namespace vl
