#pragma once

#include <QJsonArray>

#include "data/records/post_record.h"

namespace vl {

struct TagCount {
    QString tag;
    int count = 0;
};

/// Lower-cased tags, in the order in which they were first seen.
using TagCounts = std::vector<TagCount>;

/// The tags of a text in their order, without "#".
QStringList extract_hashtags(const QString& text);

/// The tags of all captions of an Instagram media node.
QStringList extract_igtags(const QJsonValue& node);

/// The tags of a post's text and then of its description.
QStringList extract_post_tags(const PostRecord& post);

enum class ItemForm { Instagram, TikTok };

TagCounts compile_top_tags(const QJsonArray& items, ItemForm form);
TagCounts compile_post_top_tags(const std::vector<PostRecord>& posts);

/// The 50 most used tags as a list; of two that are used equally often, the one seen first leads.
Json topTags(TagCounts counts);

}  // namespace vl
