#pragma once

#include "data/records/shown_profile.h"
#include "engine/display/scenes.h"
#include "screens/main/lookup_request.h"

namespace vl {

class AccountFinder;
class card_footer;
class card_header;
struct LookupAnswer;
class tab_home;
class TabPage;

/// The app's one working scene: the header, the footer, the four pages between them, and the account screen
/// that a lookup opens. The parameter "selectedTab" names the first page.
class scene_main : public Scene {
public:
    /// The way in for every account that the user opens.
    void searchAccount(const LookupRequest& request);

    /// Opens a tracked account in the Profile tab, and any other over the pages.
    void openProfile(const QString& username);

    /// Opens the full list of tracked accounts.
    void launchTracking();

    /// Runs the walkthrough of goals.
    void showSetGoalsConfig();

private:
    // The frame and its pages.
    void create(const QVariantMap& params) override;
    void startFetches();
    void addFrame();
    void footerCallback(const QString& page);
    void showHome();
    void showPopular();
    void showMenu();
    void makeCurrent(TabPage* page);
    void updateHome();

    // From a request to the account screen.
    void addFinder();
    void firstAnswer(const LookupRequest& request, const LookupAnswer& answer);
    void laterAnswer(const LookupAnswer& answer);
    void getTrendItem(const LookupRequest& request);
    void takeTrackedList(const AccountRecord& record);
    void offerToUntrack(const QString& username);
    void unTrackAccount(const QString& username);
    void loadProfile(const AccountRecord& record, bool fromLocal);

    // The Profile tab.
    void goalsTabLoadSearch(const std::optional<QString>& username = std::nullopt);
    void addProfile(const ShownProfile& shown);
    void showEmptyProfile();

    QRectF pageArea_;
    Group* middleLayer_ = nullptr;
    Group* frontLayer_ = nullptr;
    Group* popupLayer_ = nullptr;
    card_header* header_ = nullptr;
    card_footer* footer_ = nullptr;
    AccountFinder* finder_ = nullptr;

    Weak<tab_home> home_;
    Weak<TabPage> popular_;
    Weak<TabPage> emptyProfile_;
    Weak<TabPage> menu_;
    Weak<TabPage> currentPage_;
    Weak<Node> trackingList_;
};

}  // namespace vl
