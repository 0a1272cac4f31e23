/*
 * Finds the hashtags in captions and posts, counts them and ranks them. The extractors keep the
 * spelling as written and keep repeats; countTags then folds the case and adds up, and topTags
 * sorts and cuts the result.
 */
#include "data/pages/hashtags.h"

namespace vl {
namespace {

constexpr size_t kMostTags = 50;
// These end a tag although they are not ASCII. Other non-ASCII characters, apart from spaces, stay
// part of it.
constexpr QStringView delimiters = u"\u2022\u2301\u0FCA\u0FC2\u21AD";

bool endsTag(QChar character) {
    const bool isAsciiMark = character.unicode() < 0x80 && (character.isPunct() || character.isSymbol());
    return character.isSpace() || isAsciiMark || delimiters.contains(character);
}

// The hash maps a tag to its index in the vector, which keeps the order of first appearance that
// topTags relies on for ties. "Sun", "sea", "sun" become sun 2, sea 1.
TagCounts countTags(const QStringList& tags) {
    TagCounts counts;
    QHash<QString, size_t> positions;
    for (const QString& written : tags) {
        const QString tag = written.toLower();
        if (!positions.contains(tag)) {
            positions.insert(tag, counts.size());
            counts.push_back({tag});
        }
        ++counts[positions[tag]].count;
    }
    return counts;
}

}  // namespace

QStringList extract_hashtags(const QString& text) {
    const qsizetype first = text.indexOf('#');
    if (first < 0)
        return {};
    QStringList tags;
    // Starting at the first "#" keeps the words before it from passing as a tag. "hi #a #b!"
    // splits into "", "a " and "b!", which gives a and b.
    for (QStringView piece : QStringView(text).sliced(first).split('#')) {
        piece = piece.trimmed();
        piece.truncate(std::ranges::find_if(piece, endsTag) - piece.begin());
        if (!piece.isEmpty())
            tags += piece.toString();
    }
    return tags;
}

QStringList extract_igtags(const QJsonValue& node) {
    QStringList tags;
    for (const QJsonValue caption : node["edge_media_to_caption"]["edges"].toArray())
        tags += extract_hashtags(caption["node"]["text"].toString());
    return tags;
}

QStringList extract_post_tags(const PostRecord& post) {
    return extract_hashtags(post.text().value_or(QString())) +
           extract_hashtags(post.description().value_or(QString()));
}

TagCounts compile_top_tags(const QJsonArray& items, ItemForm form) {
    QStringList tags;
    for (const QJsonValue item : items)
        tags += form == ItemForm::TikTok ? extract_hashtags(item["desc"].toString())
                                         : extract_igtags(item["node"]);
    return countTags(tags);
}

TagCounts compile_post_top_tags(const std::vector<PostRecord>& posts) {
    QStringList tags;
    for (const PostRecord& post : posts)
        tags += extract_post_tags(post);
    return countTags(tags);
}

Json topTags(TagCounts counts) {
    // The sort must be stable, or equally frequent tags would lose their order.
    std::ranges::stable_sort(counts, std::greater(), &TagCount::count);
    // The minimum matters: resizing a shorter list to 50 would append blank tags.
    counts.resize(std::min(counts.size(), kMostTags));
    const Json list = Json::array();
    for (const TagCount& entry : counts)
        list.append(entry.tag);
    return list;
}

}  // namespace vl
