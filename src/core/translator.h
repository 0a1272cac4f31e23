#pragma once

#include <QStringList>

#include "core/json.h"

namespace vl {

/// Looks texts up in one language. There is no fallback between languages.
class Translator {
public:
    /// Loads English, for the lookups that ask for it.
    Translator();

    /// Takes a name such as "german". One without a readable file leaves the language as it was.
    void setLanguage(const QString& name);

    /// The display name of the language that was set.
    const QString& language() const { return language_; }

    /// A key that the language lacks gives the key itself, and a warning.
    QString translate(const QString& key, bool forceEnglish = false) const;

private:
    QString language_;
    Json english_;
    Json strings_;
};

/// The text of that key in the user's language.
QString translate(const QString& key, bool forceEnglish = false);

/// Puts the values in place of the text's "%s" and "%d", in order, and "%" in place of "%%". Whatever else
/// the text or the values hold stays as it is.
QString fillIn(const QString& text, const QStringList& values);

}  // namespace vl
