/*
 * Tests how the settings JSON becomes a Settings object and how faults in it are reported. Each
 * test starts from a complete set of keys, changes a few and either reads the result or examines
 * the complaint. A complaint has to name the file and the key without repeating the value.
 */
#include "core/settings.h"

#include "support/test_core.h"

namespace vl {
namespace {

using testing::HasSubstr;
using testing::Not;

// Gives an empty text when the settings are accepted, so a caller that expects a complaint fails
// on its comparison. Exceptions other than SettingsError pass through.
QString complaintAbout(const Json& json) {
    try {
        Settings::from(json, "my.json");
    } catch (const SettingsError& error) {
        return error.what();
    }
    return {};
}

TEST(Settings, TheFixedKeysAreEnough) {
    const Json json = testSettingsJson();
    json.set("API_URL", "https://backend.example/v1");
    json.set("web_hosts", Json::object({{"Youtube", "http://127.0.0.1:8123/"}}));
    const Settings settings = Settings::from(json, "my.json");

    // API_URL gains a closing slash, while a web host loses its own.
    EXPECT_EQ(settings.API_URL, "https://backend.example/v1/");
    EXPECT_EQ(settings.webHost(Network::Youtube), "http://127.0.0.1:8123");
    // A network that web_hosts does not name keeps its public address.
    EXPECT_EQ(settings.webHost(Network::TikTok), "https://www.tiktok.com");
    EXPECT_FALSE(settings.stand_in_ads);
}

TEST(Settings, NameFontsInPlaceOfTheKitsOwn) {
    const Json json = testSettingsJson();
    json.set("FONT_TITLE", "Comfortaa-Bold");
    Settings settings = Settings::from(json, "my.json");
    TestCore app({.settings = std::move(settings)});
    EXPECT_EQ(metrics().FONT_TITLE, "Comfortaa-Bold");
    // The key that was not set falls back to the kit's own font.
    EXPECT_EQ(metrics().FONT_SUBTITLE, "Arvo");
}

TEST(Settings, AFaultNamesTheFileAndTheKeyButNoValue) {
    // Where a faulty value can hold a text, it contains "hidden", which the loop then looks for in
    // the complaint. An empty Json as the value makes the key count as missing.
    const struct {
        const char* key;
        Json value;
        const char* named;
    } cases[] = {
        {"GAME_NAME", "hidden", "\"GAME_NAME\" must be one of lumetta"},
        {"API_URL", {}, "\"API_URL\" is missing"},
        {"API_URL", "http://hidden.example/", "\"API_URL\" must be an https"},
        {"signing_secret", Json::array({"hidden"}), "\"signing_secret\" must be a text"},
        {"default_words", Json::object({{"mode", "hidden"}}), "\"default_words.coins\" is missing"},
        {"web_hosts", Json::object({{"Youtube", "file:///hidden"}}), "\"web_hosts.Youtube\""},
        {"accounts_allowed", 1e30, "\"accounts_allowed\""},
        {"DEVICE_STORE", "hidden", "\"DEVICE_STORE\""},
        {"maker_pages", Json::array(), "\"maker_pages\""},
        {"FONT", "", "\"FONT\" must not be empty"},
        {"FONT_BOLD", 7, "\"FONT_BOLD\" must be a text"},
    };
    for (const auto& [key, value, named] : cases) {
        // A new copy for each case, so that only one fault is present at a time.
        const Json json = testSettingsJson();
        json.set(key, value);
        const std::string complaint = complaintAbout(json).toStdString();
        EXPECT_THAT(complaint, HasSubstr(std::string("my.json: ") + named));
        EXPECT_THAT(complaint, Not(HasSubstr("hidden")));
    }
    EXPECT_TRUE(complaintAbout(Json::parse("{\"cut")).startsWith("my.json"));
    EXPECT_THROW(Settings::load("no-such-file.json"), SettingsError);
}

}  // namespace
}  // namespace vl
