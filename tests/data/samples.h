/*
 * Holds page samples that the reader and search tests share, and small functions that wrap them in
 * the script tags the readers look for. The JSON constants are kept apart from their wrappers, so
 * a test can alter or replace one piece and still build a whole page. The wrappers turn
 * apostrophes into quotes, but the constants do not, so a test that uses one without a wrapper has
 * to convert it first. Many entries are incomplete or out of place on purpose: they check what a
 * reader skips.
 */
#pragma once

#include <QByteArray>

/// Small pages of our own in the services' layouts. In their JSON ' stands for ".

namespace vl::samples {

// Takes the data by value because replace works in place, which leaves the caller's sample as it
// was. Every apostrophe becomes a quote, so a text inside the sample cannot contain one.
inline QByteArray youtubePage(QByteArray data) {
    return "<html><script>var ytInitialData = " + data.replace('\'', '"') + ";</script></html>";
}

// The id in the tag is how the page's data is found; the script tag of the module layout has a
// different one.
inline QByteArray tikTokPage(QByteArray data) {
    return R"(<script id="__NEXT_DATA__" type="application/json">)" + data.replace('\'', '"') + "</script>";
}

// Several values need more than a plain lookup. The picture's address has no scheme, the verifying
// badge comes second, the first tab is empty, and the view count is split into text runs with the
// number in the second. The tests also derive broken pages from this text by replacing keys, so
// renaming one here can leave such a replacement without effect.
inline const QByteArray kChannel = R"({
  'header': {'c4TabbedHeaderRenderer': {
    'channelId': 'UCowl', 'avatar': {'thumbnails': [{'url': '//pictures.test/owl.png'}]},
    'badges': [{'metadataBadgeRenderer': {'style': 'OTHER'}},
               {'metadataBadgeRenderer': {'style': 'BADGE_STYLE_TYPE_VERIFIED_ARTIST'}}],
    'navigationEndpoint': {'browseEndpoint': {'canonicalBaseUrl': '/c/owl'}},
    'subscriberCountText': {'simpleText': '4.1M subscribers'}}},
  'metadata': {'channelMetadataRenderer': {'title': 'Night Owl', 'description': 'Hoots', 'isFamilySafe': true,
    'rssUrl': 'https://www.youtube.com/feeds/videos.xml?own=1'}},
  'contents': {'twoColumnBrowseResultsRenderer': {'tabs': [{'tabRenderer': {}}, {'tabRenderer': {'content':
    {'sectionListRenderer': {'contents': [{'itemSectionRenderer': {'contents': [{
      'channelAboutFullMetadataRenderer': {
        'viewCountText': {'runs': [{'text': 'Seen '}, {'text': '5,000,000,000', 'bold': true}]}}}]}}]}}}}]}}})";

/// The first video is two days older than the virtual clock's start, a Monday at 10:30 UTC.
inline const QByteArray kFeed = R"(<?xml version="1.0" encoding="UTF-8"?>
<feed xmlns:yt="urn:yt" xmlns:media="urn:media" xmlns="urn:atom">
 <title>Night Owl</title><published>2020-01-01T00:00:00+00:00</published>
 <entry><yt:videoId>one</yt:videoId><title>Mice &amp; #Owls</title>
  <link rel="alternate" href="https://www.youtube.com/watch?v=one"/>
  <author><name>Night Owl</name></author><published>2024-06-10T12:30:00+02:00</published>
  <media:group><media:thumbnail url="https://pictures.test/one.jpg"/>
   <media:description>#night #owls</media:description>
   <media:community><media:starRating count="200" average="4.5"/><media:statistics views="15300"/>
   </media:community></media:group></entry>
 <entry><yt:videoId>timeless</yt:videoId><published>soon</published></entry>
 <entry><yt:videoId>bare</yt:videoId><title>#dawn</title><published>2024-06-02T23:00:00Z</published></entry>
</feed>)";

// The "};" in the title looks like the end of the script's assignment and tests where the data is
// cut. The length is a string of digits, as opposed to a number.
inline const QByteArray kWatchPlayer = R"({
  'playabilityStatus': {'status': 'OK'},
  'videoDetails': {'videoId': 'one', 'title': 'Mice };', 'lengthSeconds': '5', 'channelId': 'UCowl',
                   'author': 'Night Owl'},
  'microformat': {'playerMicroformatRenderer': {'publishDate': '2024-06-10', 'isUnlisted': true}}})";

// The first entry of the contents is of another kind, so the video's data has to be searched for
// and not taken from index 0. Likes and dislikes differ by their icon type.
inline const QByteArray kWatchData = R"({'contents': {'twoColumnWatchNextResults': {'results': {'results': {
  'contents': [{'other': 1}, {'videoPrimaryInfoRenderer': {
    'viewCount': {'videoViewCountRenderer': {'viewCount': {'runs': [{'text': '1,234 watching now'}]}}},
    'videoActions': {'menuRenderer': {'topLevelButtons': [
      {'toggleButtonRenderer': {'defaultIcon': {'iconType': 'LIKE'}, 'defaultText': {'simpleText': '1.2K'}}},
      {'toggleButtonRenderer': {'defaultIcon': {'iconType': 'DISLIKE'}, 'defaultText': {'simpleText': '30'}}}
    ]}}}}]}}}}})";

// Puts the player data before the page data, as two separate scripts. Only the player's quotes are
// converted here, since youtubePage converts those of the data. A test that passes its own player
// still gets the counts in kWatchData unless it replaces them too.
inline QByteArray watchPage(QByteArray player = kWatchPlayer, const QByteArray& data = kWatchData) {
    return "<script>var ytInitialPlayerResponse = " + player.replace('\'', '"') + "; var meta;</script>" +
           youtubePage(data);
}

// The first section has only a video and must be passed over; the second has three channels with a
// shelf between them, and the channel in the last section is not expected as a row. The first
// channel has subscribers and videos in their own fields. The second has a handle in the
// subscriber field and its subscribers in the video field, and the third has a handle and no
// count.
inline const QByteArray kYoutubeSearch = R"({'estimatedResults': '4', 'contents': {
  'twoColumnSearchResultsRenderer': {'primaryContents': {'sectionListRenderer': {'contents': [
    {'itemSectionRenderer': {'contents': [{'videoRenderer': {}}]}},
    {'itemSectionRenderer': {'contents': [
      {'channelRenderer': {'channelId': 'UCa', 'title': {'simpleText': 'Old layout'},
        'thumbnail': {'thumbnails': [{'url': '//pictures.test/a'}]},
        'descriptionSnippet': {'runs': [{'text': 'About'}]},
        'subscriberCountText': {'simpleText': '1,234 subscribers'}, 'videoCountText': {'runs': [{'text': '2,001'}]},
        'ownerBadges': [{'metadataBadgeRenderer': {'style': 'BADGE_STYLE_TYPE_VERIFIED'}},
                        {'metadataBadgeRenderer': {'style': 'BADGE_STYLE_TYPE_VERIFIED_ARTIST'}}]}},
      {'shelfRenderer': {}},
      {'channelRenderer': {'channelId': 'UCb', 'thumbnail': {'thumbnails': [{'url': 'http://pictures.test/b'}]},
        'subscriberCountText': {'simpleText': '@bee'}, 'videoCountText': {'simpleText': '234K subscribers'}}},
      {'channelRenderer': {'channelId': 'UCc', 'subscriberCountText': {'simpleText': '@sea'}}}]}},
    {'itemSectionRenderer': {'contents': [{'channelRenderer': {'channelId': 'UClater'}}]}}]}}}}})";

// The two dated posts are exactly one and two days older than the virtual clock. The first has two
// captions and two different like counts, 100 and 90, so that a mix-up of either pair shows. The
// second dated post has likes only and no caption.
inline const QByteArray kInstagramProfile = R"({'graphql': {'user': {
  'id': '17', 'username': 'fern', 'full_name': 'Fern', 'is_verified': true, 'is_private': false,
  'edge_followed_by': {'count': 900}, 'edge_follow': {'count': 12},
  'edge_owner_to_timeline_media': {'count': 40, 'edges': [
    {'node': {'shortcode': 'a1', 'taken_at_timestamp': 1718107200, 'video_view_count': 1000,
      'edge_media_to_caption': {'edges': [{'node': {'text': 'Hi #Moss'}}, {'node': {'text': '#bark #moss'}}]},
      'edge_media_preview_like': {'count': 100}, 'edge_liked_by': {'count': 90},
      'edge_media_to_comment': {'count': 2}, 'location': {'name': 'Woods'}}},
    {'node': {'shortcode': 'timeless'}},
    {'node': {'shortcode': 'a2', 'taken_at_timestamp': 1718020800, 'edge_media_preview_like': {'count': 11}}}]}}}})";

inline const QByteArray kTikTokModules = R"({
  'UserPage': {'uniqueId': 'kit'},
  'UserModule': {'users': {'kit': {'userId': '7', 'uniqueId': 'kit', 'nickName': 'Kit', 'createTime': 5}},
                 'stats': {'kit': {'followerCount': 300, 'heartCount': 8}}},
  'ItemModule': {
    '1': {'id': '1', 'desc': '#Spin', 'createTime': '1718000000', 'video': {'originCover': 'a\\u002Fb'},
          'stats': {'diggCount': 400, 'commentCount': 1, 'playCount': 500, 'shareCount': 3}},
    '2': {'id': '2', 'createTime': 1718100000},
    '3': {'id': '3'}}})";

}  // namespace vl::samples
