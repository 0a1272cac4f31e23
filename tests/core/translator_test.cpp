/*
 * Compares the translation files with the English one and tests the lookup that reads them. A
 * helper reduces a language file to its keys and their placeholders, so two languages agree when
 * their maps are equal, whatever the words. The lookup needs a running core; filling placeholders
 * does not.
 */
#include <QRegularExpression>

#include "engine/base/resources.h"
#include "support/log_capture.h"
#include "support/test_core.h"

namespace vl {
namespace {

/// Each key of a language file with the placeholders of its text, in order.
std::map<QString, QString> placeholdersByKey(const QString& language) {
    const Json file = Json::parse(readResource("translations/" + language + ".lang").value_or(""));
    EXPECT_TRUE(file["name"].text()) << language;
    std::map<QString, QString> keys;
    for (const auto& [key, value] : file["strings"].members()) {
        const QString text = value.text().value_or("");
        EXPECT_FALSE(text.isEmpty()) << language << ": " << key;
        // Entered before the search, so a key whose text has no placeholders still takes part in
        // the comparison.
        keys[key] = "";
        for (const auto& match : QRegularExpression("%[sd]").globalMatch(text))
            keys[key] += match.captured();
    }
    return keys;
}

TEST(Translations, EveryLanguageHasTheKeysAndPlaceholdersOfEnglish) {
    const auto english = placeholdersByKey("english");
    EXPECT_EQ(english.at("post_value_subtitle_yt"), "%s%s");
    for (const char* language :
         {"arabic", "spanish", "german", "portuguese", "korean", "japanese", "chinese"})
        EXPECT_THAT(placeholdersByKey(language), testing::ContainerEq(english)) << language;
}

TEST(Translator, AnswersInTheLanguageOrWithTheKey) {
    const TestCore app({.language = "de"});
    const LogCapture log;
    QVG().translator.setLanguage("klingon");

    EXPECT_EQ(translate("yes"), "Ja");
    EXPECT_EQ(translate("yes", true), "Yes");
    EXPECT_EQ(translate("no_such_key"), "no_such_key");
    EXPECT_TRUE(log.contains("WARNING: Translation not found: no_such_key"));
}

TEST(Translator, FillsPlaceholdersWithoutReadingTheValues) {
    // An inserted value is not searched again: the %s inside the first value stays, and 2 goes to
    // the second placeholder.
    EXPECT_EQ(fillIn("$%s to $%s", {"%s", "2"}), "$%s to $2");
    // %d takes the 5 and %% becomes one sign; %n, the %s left without a value and the lone % stay.
    EXPECT_EQ(fillIn("%d%% of %n, %s %", {"5"}), "5% of %n, %s %");
}

}  // namespace
}  // namespace vl
