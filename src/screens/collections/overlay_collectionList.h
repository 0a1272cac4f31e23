#pragma once

#include "core/metrics.h"
#include "data/records/collections_record.h"
#include "screens/common/shared_image.h"

namespace vl {

class TableView;

/// The user opens an account of a list. One from "Trending" is a trend item.
using MemberCallback = std::function<void(const AccountSummary& account, bool isTrendItem)>;

/// One collection as a ranked list under its description, which can be narrowed by name and shared.
class overlay_collectionList : public View {
public:
    struct Options {
        CollectionEntry item;
        CollectionsRecord collections;
        MemberCallback callBack;
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
    };

    explicit overlay_collectionList(Options options);

    /// The rows follow a moment later.
    void show();
    void hide() { setVisible(false); }

    /// Lists the accounts of all collections that match; for an empty text, the collection's own again.
    void filterContent(const QString& query);
    void update(CollectionsRecord collections);
    void share();

private:
    bool listsPosts() const { return options_.item.id() == kTopPostsCollection; }
    void createContent(const QString& query = {});
    void renderRow(Group& row, int index);
    void open(const AccountSummary& account);

    Options options_;
    std::vector<AccountSummary> members_;
    QV_Text* title_ = nullptr;
    TableView* table_ = nullptr;
    Group* signature_ = nullptr;
    Task firstBuild_;
    Weak<Node> popUp_;
    SharedImage image_{*this, options_.item.id() + "_graph.png"};
};

}  // namespace vl
