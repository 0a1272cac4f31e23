#pragma once

#include "engine/base/owner.h"

namespace vl {

/// What the text of a search bar stands for.
struct ParsedText {
    QString term;
    /// False when the text was an account's link, and `term` is its id or name.
    bool isSearch = true;

    /// Whether to look the term up rather than search for it. Channel ids and handles need no search either.
    bool isDirectLookup() const { return !isSearch || term.startsWith("UC") || term.startsWith('@'); }

    bool operator==(const ParsedText&) const = default;
};

using ParseCallback = std::function<void(const ParsedText&)>;

/// Turns a typed name or a pasted link into an account or a search term. The callback runs before this
/// returns, unless the linked page has to be read or a short link expanded first.
Task parseUserIDorURL(Owner& owner, const QString& text, ParseCallback callback);

/// Finds the channel behind any link to YouTube by reading its page. A link that cannot be fetched becomes a
/// search term. Does nothing in the other editions.
Task getChannelIdFromLink(Owner& owner, const QString& link, ParseCallback callback);

/// Has the backend expand a short link, and gives the result as a search term.
Task unshortenURL(Owner& owner, const QString& url, ParseCallback callback);

}  // namespace vl
