#pragma once

#include "data/records/shown_profile.h"
#include "engine/display/scenes.h"
#include "screens/main/lookup_request.h"

namespace vl {

class AccountFinder;
class card_footer;
class card_header;
struct LookupAnswer;
class overlay_help_cards;
class profile;
class tab_home;
class tab_profile;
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
    /// An account screen asks for its successor from inside its own calls, so that is made a moment later.
    static constexpr double kReloadDelayMs = 10;

    // The frame and its pages: scene_main.cpp.
    void create(const QVariantMap& params) override;
    void startFetches();
    void addFrame();
    void footerCallback(const QString& page);
    void addHome();
    void showHome();
    void showPopular();
    void showMenu();
    void makeCurrent(TabPage* page);
    void updateHome();
    void refreshHome();

    // From a request to the account screen: scene_main_lookup.cpp.
    void addFinder();
    void firstAnswer(const LookupRequest& request, const LookupAnswer& answer);
    void laterAnswer(const LookupAnswer& answer, const QString& awaited);
    void updateAccountScreens(const AccountRecord& record);
    void getTrendItem(const LookupRequest& request);
    void takeTrackedList(const AccountRecord& record);
    void offerToUntrack(const QString& username);
    void unTrackAccount(const QString& username);
    void loadProfile(const AccountRecord& record, bool fromLocal);
    void overlayClosed(const AccountRecord& record);
    void reloadOverlay();
    void trackingChanged(bool didTrack);

    // The Profile tab: scene_main_profile.cpp.
    void goalsTabLoadSearch(const std::optional<QString>& username = std::nullopt);
    void addProfile(const ShownProfile& shown);
    void addProfileTab(const ShownProfile& shown);
    void reloadProfileTab();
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
    Weak<tab_profile> profileTab_;
    Weak<TabPage> emptyProfile_;
    Weak<TabPage> menu_;
    Weak<TabPage> currentPage_;
    Weak<Node> trackingList_;
    Weak<overlay_help_cards> helpDeck_;
    /// The account screen that lies over the pages.
    Weak<profile> overlay_;
    /// Whether it still waits for the backend's record.
    bool overlayIsLocal_ = false;
    bool profileTabIsOutdated_ = false;
};

}  // namespace vl
