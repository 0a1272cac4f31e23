// The whole app on damaged saves, dead networks and hostile answers.

#include <QDirIterator>
#include <QRegularExpression>

#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "engine/widgets/indicators.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/plugins/push_service.h"
#include "screens/main/fixture.h"
#include "screens/profile/profile.h"
#include "support/log_capture.h"

namespace vl {
namespace {

// Alerts can follow one another, so it looks again after each press. It stops after ten, so that
// an alert that keeps coming back cannot hang the test.
void dismissAlerts(MainApp& app) {
    for (int count = 0; count < 10 && (app.sees("Attention!") || app.sees("Uhoh")); ++count)
        app.press("OK");
}

/// Replaces every member that lies that deep in the value.
void replaceMembers(const Json& value, int depth, const Json& replacement) {
    // Items of an array pass the depth on unchanged, so only nesting in objects counts. With depth
    // 1, {"a":[{"b":1}]} keeps a and gets the replacement for b.
    for (const Json& item : value.items())
        replaceMembers(item, depth, replacement);
    for (const auto& [key, member] : value.members())
        depth == 0 ? value.set(key, replacement.clone()) : replaceMembers(member, depth - 1, replacement);
}

/// Changes the texts of the members with those names, at any depth.
void rewrite(const Json& value, const QRegularExpression& names, const QString& text) {
    // A name matches when the pattern is found anywhere in it, so a pattern that means a whole
    // name needs its anchors. A matching member that is not a text, such as a numeric id, keeps
    // its value and is searched instead.
    for (const Json& item : value.items())
        rewrite(item, names, text);
    for (const auto& [key, member] : value.members())
        member.text() && key.contains(names) ? value.set(key, text) : rewrite(member, names, text);
}

/// Files named after "../../../escape" were written, and every file lies in one of the folders of the running
/// edition, which is not the YouTube one, or of the sandbox.
void expectEscapesStayedIn(const QString& home, const QTemporaryDir& outside) {
    QStringList written;
    // Paths are taken relative to the home, so a file that landed above it starts with ".." and
    // fails the pattern below.
    for (QDirIterator files(outside.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        written << QDir(home).relativeFilePath(files.next());
    // Without any file of that name the next check would prove nothing.
    EXPECT_FALSE(written.filter("escape").isEmpty());
    const QString own = QRegularExpression::escape(setup().edition.folderName());
    // The filter keeps the paths that match, so the lists are equal only when it drops none. A
    // file in a deeper folder is dropped too.
    EXPECT_EQ(written.filter(QRegularExpression("^(" + own + "/(documents|temporary)|sandbox)/[^/]+$")),
              written);
}

// The parameter is the depth at which members are replaced, from 0 for the record's own members to
// 3.
class WrongTypes : public testing::TestWithParam<int> {};

TEST_P(WrongTypes, ASaveFileWithMembersOfAnyTypeStarts) {
    MainApp app({.prepare = [](Sandbox& sandbox) {
        sandbox.track("circuitsage", 2);
        sandbox.postAsSupport("Hello");
    }});
    // Puts a viewed account into the record before it is copied.
    app.open({.username = app.idOf("retrorook")});
    app.back();
    app.press("Profile");
    // A copy apart from the live record, which goes on changing with each restart.
    const Json sound = saveFile().json().clone();
    // Answers would repair the record before the screens have read it.
    app.sandbox().inject("*", Fault::hold());

    for (const Json& odd :
         {Json("text"), Json(-1e300), Json(true), Json::array({1}), Json::object({{"a", 1}})}) {
        SCOPED_TRACE(Json::array({odd}).encode().toStdString());
        // Each odd value starts from the sound record, so damage from one pass does not carry over
        // into the next.
        const SaveFile damaged(sound.clone());
        replaceMembers(damaged.json(), GetParam(), odd);
        QVG().save.saveGame(damaged);
        app.killAndRestart();
        app.wait(300);
        EXPECT_EQ(app.tab(), page::kHome);
        for (const char* tab : {page::kPopular, page::kProfile, page::kMenu}) {
            requestPage(tab);
            app.wait(100);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtDepth, WrongTypes, testing::Range(0, 4));

TEST(Hardship, WithTheBackendDownAnAccountOpensFromItsPages) {
    for (const char* edition : {"lumetta", "brisquel", "cantrel"}) {
        SCOPED_TRACE(edition);
        // Nothing is expected to listen on port 1 of the local machine, so calls to the API fail
        // while the account's pages can still be had.
        MainApp app({.edition = edition, .settings = Json::object({{"API_URL", "http://127.0.0.1:1/"}})});
        dismissAlerts(app);
        app.open({.username = setup().isYoutube() ? "@retrorook" : "retrorook"});
        app.settle();
        dismissAlerts(app);
        // Letter case and spaces are evened out first, so "Retro Rook" passes as well as
        // "retrorook".
        EXPECT_EQ(app.find<profile>().record().displayName().toLower().remove(' '), "retrorook");
        EXPECT_TRUE(app.sees("START TRACKING"));
        // A spinner left here would mean that the profile still waits for an answer that cannot
        // come.
        EXPECT_THAT(app.all<Spinner>(app.find<profile>()), testing::IsEmpty());
    }
}

TEST(Hardship, WithEverythingDownItStartsSaysSoAndWorksWhenTheNetworkReturns) {
    MainApp app({.prepare = [](Sandbox& sandbox) { sandbox.inject("*", Fault::drop()); }});
    app.see(ApiError::network().message);
    dismissAlerts(app);
    app.open({.username = "@retrorook"});
    app.see(ApiError::network().message);
    dismissAlerts(app);
    // Each page may raise an alert of its own, so they are dismissed before the next press.
    for (const char* tab : {"Popular", "Profile", "Settings", "Home"}) {
        app.press(tab);
        dismissAlerts(app);
    }
    // Requests that fail must end the busy state too.
    EXPECT_FALSE(device().dialogs().isBusy());

    // From here the sandbox answers again, and the same running app has to recover without a
    // restart.
    app.sandbox().release();
    app.press("Popular");
    app.waitFor("The biggest audiences");
    app.press("Home");
    app.suspend();
    app.resume(600);
    app.waitFor("Trending Now");
    app.open({.username = "@retrorook"});
    app.settle();
    app.press("START TRACKING");
    app.waitFor("You are now tracking");
    // After tracking, the app's record and the sandbox must agree on the coins.
    EXPECT_EQ(saveFile().coins(), app.sandbox().coins());
}

TEST(Hardship, HostileNamesAndAddressesReachNeitherTheDiskNorTheDesktop) {
    const QTemporaryDir outside;
    // The home lies three folders deep so that an escape still lands where the check looks: from
    // documents in an edition's folder, "../../../escape" would be a/b/escape, inside the
    // temporary folder.
    const QString home = outside.filePath("a/b/home");
    const auto hostile = Fault::edit([](const Json& data) {
        // The first pattern takes whole names and whatever ends in "name"; the second takes "url"
        // alone but any name with "link" in it.
        rewrite(data, QRegularExpression("^(username|id|.*name|shortcode|code)$"), "../../../escape");
        rewrite(data, QRegularExpression("link|^url$"), "file:///etc/passwd");
    });
    MainApp app({.edition = "fessaly", .home = home, .prepare = [&](Sandbox& sandbox) {
                     sandbox.track("circuitsage", 2);
                     sandbox.inject("*", hostile);
                 }});
    app.open({.username = "retrorook"});
    app.settle();
    app.press("Share.png");
    app.press("Close");
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "smb://host/share",
                                "app-settings:", "https://example.org/"}) {
        localPush().deliver({.message = "Look", .data = QJsonObject{{"serverPush", true}, {"url", address}}});
        app.settle();
        app.press("Get This!");
    }
    // The whole list is compared, so a refused address that was opened fails the test, and so does
    // opening the good one twice.
    EXPECT_EQ(app.shell().opened, QStringList{"https://example.org/"});
    expectEscapesStayedIn(home, outside);
}

TEST(Hardship, AHostileNameOnAPageStaysInTheAppsFolders) {
    const QTemporaryDir outside;
    const QString home = outside.filePath("a/b/home");
    MainApp app({.edition = "brisquel", .home = home});
    const auto rename = [](sandbox::Response& page) {
        page.body.replace(R"("retrorook")", R"("../../../escape")");
    };
    app.sandbox().inject("account_page", {.alter = rename});
    // With this call held back, no answer to it can replace the altered name from the page.
    app.sandbox().inject("get_info", Fault::hold());
    app.open({.username = "retrorook"});
    app.settle();
    expectEscapesStayedIn(home, outside);
}

TEST(Hardship, TheLogHoldsNoSecretOrTokenEvenWhileDebugging) {
    // Made before the app, so that lines from its start are checked too.
    LogCapture log;
    MainApp app({.settings = Json::object({{"DEBUG", true}})});
    localPush().reportIds("player", "the-push-token");
    app.open({.username = "@retrorook"});
    QVG().API->email_token(QVG().app, "ada@example.org", {});
    // The token has to be served before the list below can read it from the sandbox.
    app.settle();
    QStringList secrets{setup().SHORTHAND(), app.sandbox().emailToken(), "the-push-token"};
    // Each fault makes the calls fail in another way, since a failure may log more than a success
    // does. The verification carries the email token itself, secrets[1].
    for (const Fault& fault : {Fault::drop(), Fault::error(500), Fault::garble(), Fault::forge()}) {
        app.sandbox().inject("*", fault);
        QVG().API->email_verify(QVG().app, "ada@example.org", secrets[1], {});
        QVG().API->get_person(QVG().app, {});
        app.settle();
    }
    // Signatures belong to single requests, so they are gathered from what the sandbox received.
    for (const sandbox::Request& request : app.sandbox().requests()) {
        if (request.fields.contains("signature"))
            secrets << request.text("signature");
    }

    // The sandbox shares this process, and its log stands in for the mail.
    log.lines.removeIf([](const QString& line) { return line.startsWith("The sandbox sends no mail"); });
    // Shows that calls were logged at all; an empty log would pass the checks below.
    EXPECT_TRUE(log.contains("email/verify"));
    for (const QString& secret : secrets)
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}

}  // namespace
}  // namespace vl
