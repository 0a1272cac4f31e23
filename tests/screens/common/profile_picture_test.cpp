/*
 * Checks how account pictures are fetched, shared and cancelled, with a scripted network in place
 * of the real one. Requests wait in net.pending() until a test answers them, and `finished` counts
 * the onFinish calls, so a test can tell a picture taken from the stored file from one that is
 * downloaded.
 */
#include "screens/common/profile_picture.h"

#include "engine/base/loop.h"
#include "engine/base/resources.h"
#include "support/scripted_http.h"
#include "support/test_core.h"

namespace vl {
namespace {

using testing::ElementsAre;

class ProfilePictures : public testing::Test {
protected:
    static AccountRecord owlWith(const Json& fields) {
        fields.set("username", "owl");
        return AccountRecord(fields);
    }

    // Has to stay above `net` and `card`: members are built in order, and both use what the core
    // sets up.
    TestCore core{{.adjust = ScriptedHttp::install}};
    ScriptedHttp& net = ScriptedHttp::current();
    Group& card = stage().add<Group>();
    int finished = 0;
    const Callback count = [this] { ++finished; };
};

TEST_F(ProfilePictures, RingedPictureIsDownloadedOnceAndShared) {
    const AccountRecord owl = owlWith(Json::object({{"profile_picture", "https://pictures.test/owl"}}));
    auto& first = createProfileDefault(card, owl, {.onFinish = count});
    EXPECT_EQ(first.bg.description(), "QV_Modules/images/emptyProf.png");
    EXPECT_EQ(first.size(), QSizeF(110, 110));
    net.answer("owl", {200, *readResource("app_source_folder/images/coin@2x.png")});
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(device().files().exists({Folder::Temporary, "owlProf.png"}));

    createPlayerProfileHead(card, owl, {.onFinish = count});
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(net.pending().isEmpty());

    // force_update asks the network again although the file is there. Cleaning the picture must
    // withdraw that request, which shows after one turn of the loop.
    auto& forced = createProfileDefault(card, owl, {.force_update = true});
    EXPECT_EQ(net.pending().size(), 1);
    forced.clean();
    loop().advance();
    EXPECT_TRUE(net.pending().isEmpty());
}

TEST_F(ProfilePictures, HeadPrefersItsCutOutAndIsSquareOnAFightersBody) {
    // Ten digits are no address, so the head finishes at once on the placeholder and sends no
    // request.
    const AccountRecord owl = owlWith(Json::object({{"head_icon", "0123456789"}}));
    const Shape& bare = createPlayerProfileHead(card, owl, {.onFinish = count});
    EXPECT_EQ(bare.width(), 120);
    EXPECT_EQ(bare.description(), "QV_Modules/images/emptyProf.png") << "no address is no white blob";
    EXPECT_EQ(finished, 1);

    owl.setProfilePicture("https://pictures.test/owl");
    createPlayerProfileHead(card, owl);
    owl.json().merge(Json::object({{"head_icon", "https://pictures.test/head"}, {"h2h_body", "any"}}));
    EXPECT_EQ(createPlayerProfileHead(card, owl).width(), 60);
    EXPECT_THAT(net.pending(), ElementsAre("https://pictures.test/owl", "https://pictures.test/head"));
}

}  // namespace
}  // namespace vl
