#include "screens/compare/fighter_names.h"

#include "engine/display/shapes.h"
#include "fight/match/game.h"
#include "kit/base/QV_Text.h"
#include "kit/base/styles.h"
#include "screens/common/account_names.h"

namespace vl {
namespace {

constexpr double kNameSize = 15;
constexpr double kNameWidth = 220;
// As the collection lists cut them: a longer name would shrink past reading.
constexpr int kLongestName = 17;
constexpr int kCutName = 15;
constexpr QSizeF kNamePadding{18, 8};
constexpr double kNameGap = 6;

/// The match shows it once play begins, and moves the label; the plate inside it can step aside.
Group& addNameLabel(Group& parent, const QString& name) {
    auto& label = parent.add<Group>().hidden();
    auto& plate = label.add<Group>();
    const Node& text = plate.add<QV_Text>(cutName(name, kLongestName, kCutName).toUpper(),
                                          bold(kNameSize).in(kWhite), oneLine(kNameWidth));
    plate.add<RoundedRect>(text.size() + kNamePadding, qInf(), kBlack.withAlpha(0.75)).toBack();
    return label;
}

/// How far a box moves sideways to lie on the page.
double intoPage(const QRectF& box, const QRectF& page) {
    return std::max(page.left() - box.left(), 0.0) + std::min(page.right() - box.right(), 0.0);
}

/// How far each of the two name plates moves sideways to lie on the page and, when both are shown, apart:
/// where they meet, each gives way by half.
std::array<double, 2> namePlateShifts(const std::array<QRectF, 2>& plates, const QRectF& page,
                                      bool areBothShown) {
    std::array shifts{intoPage(plates[0], page), intoPage(plates[1], page)};
    const auto placed = [&](size_t side) { return plates[side].translated(shifts[side], 0); };
    const QMarginsF gap(kNameGap / 2, 0, kNameGap / 2, 0);
    if (!areBothShown || !(placed(0) + gap).intersects(placed(1) + gap))
        return shifts;
    const size_t left = placed(0).center().x() <= placed(1).center().x() ? 0 : 1;
    const size_t right = 1 - left;
    const double overlap = placed(left).right() + kNameGap - placed(right).left();
    shifts[left] -= overlap / 2;
    shifts[right] += overlap / 2;
    // A plate pushed off the page takes the other one with it.
    const double back = std::max(page.left() - placed(left).left(), 0.0) +
                        std::min(page.right() - placed(right).right(), 0.0);
    shifts[left] += back;
    shifts[right] += back;
    return shifts;
}

}  // namespace

FighterNames::FighterNames(QRectF page) : page_(page) {}

void FighterNames::attach(fight::FightShow& match, const std::array<QString, 2>& names,
                          const std::array<Node*, 2>& hudPictures) {
    for (const Weak<Group>& label : labels_)
        label.clean();
    labels_.clear();
    for (const int side : {1, 2}) {
        Group& label = addNameLabel(*this, names[side - 1]);
        labels_.push_back(&label);
        if (Node* picture = hudPictures[side - 1])
            label.keep(*picture);
        match.attachNameToPlayer(side, label, hudPictures[side - 1]);
    }
    // Each time the match has put the labels over the heads.
    match.onNamesPlaced(guarded([this](const QRectF& box) { keepOn(box); }));
}

/// A fighter at the wall has its head near the page's edge, and half its name would be cut off; two fighters
/// close together would have their names one over the other. The plates step aside each time the labels are
/// placed, and not once a frame: the share picture widens the view at once and lays itself out for its own
/// square, and a plate moved for the last frame's view would stand far from its head there.
void FighterNames::keepOn(const QRectF& box) {
    if (labels_.size() != 2 || !labels_[0] || !labels_[1])
        return;
    const QRectF within = box & page_;
    const QRectF page(contentToLocal(within.topLeft()), contentToLocal(within.bottomRight()));
    std::array<QRectF, 2> plates;
    for (size_t side = 0; side < 2; ++side) {
        const Node& plate = labels_[side]->child(0);
        plates[side] = plate.bounds().translated(labels_[side]->position() - QPointF(plate.x(), 0));
    }
    const bool areBothShown = labels_[0]->isVisible() && labels_[1]->isVisible();
    const std::array shifts = namePlateShifts(plates, page, areBothShown);
    for (size_t side = 0; side < 2; ++side) {
        Node& plate = labels_[side]->child(0);
        if (plate.x() != shifts[side])
            plate.setX(shifts[side]);
    }
}

}  // namespace vl
