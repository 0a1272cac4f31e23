#pragma once

#include <QString>

/// The forms of each service's links. The tests look for plain substrings. An extractor gives the whole text
/// when its form does not occur.

namespace vl {

bool isChannelURL(const QString& text);
QString getChannelURL(const QString& text);
bool isYTUserURL(const QString& text);
QString getYTUserURL(const QString& text);
bool isYTShortURL(const QString& text);
bool isYTVideoURL(const QString& text);
bool isYTSpecialURL(const QString& text);

bool isFBUserURL(const QString& text);
QString getFBUserURL(const QString& text);

bool isTWTUserURL(const QString& text);
QString getTWTUserURL(const QString& text);

bool isSCUserURL(const QString& text);
QString getSCUserURL(const QString& text);

bool isTikTokUserURL(const QString& text);
QString getTikTokUserURL(const QString& text);

bool isIGUserURL(const QString& text);
QString getIGUserID(const QString& text);
bool isIGVideoURL(const QString& text);

/// These two also hold for a text that is no link at all.
bool isVimeoUserID(const QString& text);
bool isDailymotionUserID(const QString& text);
QString getVimeoUserID(const QString& text);
QString getDailymotionUserID(const QString& text);

bool isPinterestShortURL(const QString& text);

}  // namespace vl
