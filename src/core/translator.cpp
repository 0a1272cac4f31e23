#include "core/translator.h"

#include "engine/base/log.h"
#include "engine/base/resources.h"

namespace vl {
namespace {

Json loadLanguage(const QString& name) {
    return Json::parse(readResource("translations/" + name + ".lang").value_or(QByteArray()));
}

}  // namespace

Translator::Translator() : english_(loadLanguage("english")["strings"]) {}

void Translator::setLanguage(const QString& name) {
    const Json file = loadLanguage(name);
    if (file.isAbsent())
        return;
    language_ = file["name"].text().value_or("");
    strings_ = file["strings"];
}

QString Translator::translate(const QString& key, bool forceEnglish) const {
    if (const auto text = (forceEnglish ? english_ : strings_)[key].text())
        return *text;
    logWarning("Translation not found: " + key);
    return key;
}

QString fillIn(const QString& text, const QStringList& values) {
    QString filled;
    qsizetype used = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QStringView pair = QStringView(text).mid(at, 2);
        const bool takesValue = (pair == u"%s" || pair == u"%d") && used < values.size();
        filled += takesValue ? values[used++] : QString(text[at]);
        if (takesValue || pair == u"%%")
            ++at;
    }
    return filled;
}

}  // namespace vl
