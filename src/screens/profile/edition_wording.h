#pragma once

#include "core/edition.h"
#include "data/records/metrics.h"

namespace vl {

/// What the account screen's cards say and assume in one edition.
struct EditionWording {
    /// The post metric whose growth is today's gain, and the word for a post in its explanation.
    QString gainMetric = metric::kLikes;
    QString gainPost = "post";

    /// Translation keys.
    QString valueLabel = "Post Value";
    QString valueTitle = "post_value_title";
    QString valueRange = "post_value_subtitle";
    QString scoreLabel = "Social Score";

    QString scoreCaption = "social strength";

    /// The share of an account's posts that is taken to earn money, and the footnote that says so.
    double earningShare = 0.25;
    QString earningNote = "*assuming 25% of posts are sponsored posts";

    bool hasLiveCount = true;
};

EditionWording wordingOf(Network network);

/// That of the running edition.
EditionWording wording();

}  // namespace vl
