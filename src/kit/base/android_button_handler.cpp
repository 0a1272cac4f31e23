#include "kit/base/android_button_handler.h"

#include "core/logger.h"
#include "engine/display/stage.h"

namespace vl {
namespace {

void log(const QStringList& values) {
    debugLine("android_button_handler", values);
}

QString flagText(bool flag) {
    return flag ? "true" : "false";
}

/// Where a node is drawn: its place among its siblings, and theirs among their parents', from the stage's
/// root down. Empty for a node that is not on the stage.
std::vector<int> drawingPlace(const Node& node) {
    std::vector<int> place;
    const Node* at = &node;
    for (const Group* parent = at->parent(); parent; at = parent, parent = parent->parent()) {
        int index = parent->childCount() - 1;
        while (index >= 0 && &parent->child(index) != at)
            --index;
        place.push_back(index);
    }
    if (at != &stage().root())
        return {};
    std::ranges::reverse(place);
    return place;
}

bool isShown(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (!at->isVisible())
            return false;
    }
    return true;
}

/// Whether `page` can be seen and lies above `otherPage`, which then cannot be the one that the user means: a
/// hidden page lies beneath every page in sight. Entries whose owners are no pages on the stage keep the
/// order of registration.
bool isDrawnAbove(const Node* page, const Node* otherPage) {
    if (!page || !otherPage || !isShown(*page))
        return false;
    const std::vector<int> place = drawingPlace(*page), otherPlace = drawingPlace(*otherPage);
    if (place.empty() || otherPlace.empty())
        return false;
    // A node is drawn after its parent and after its older siblings with all that they hold.
    return !isShown(*otherPage) || place > otherPlace;
}

}  // namespace

void BackActionHandle::block_back_button(bool blocked) const {
    if (const auto entry = entry_.lock())
        entry->blocked = blocked;
}

void BackActionHandle::clean() const {
    if (!isRegistered())
        return;
    const QString position = QString::number(index());
    log({"Unregistered back action", position});
    log({"removing index", position});
    Task(entry_).cancel();
}

int BackActionHandle::index() const {
    return isRegistered() ? entry_.lock()->index : 0;
}

android_button_handler::android_button_handler() {
    listen(stage().input().key, [this](Key& key) {
        if (key.isDown || (key.name != "back" && key.name != "escape"))
            return;
        key.handled = true;
        const auto entry = top();
        if (!entry)
            return log({"index", "0", "the_action was nil"});
        log({"index", QString::number(entry->index), "block_back_button", flagText(blocked_),
             flagText(entry->blocked)});
        if (!isBlocked())
            call(entry->action);
    });
}

BackActionHandle android_button_handler::register_action(Owner& owner, Callback action) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->isActive(); });
    const int index = entries_.empty() ? 1 : entries_.back()->index + 1;
    const auto entry = entries_.emplace_back(std::make_shared<BackActionHandle::Entry>());
    entry->action = action ? std::move(action) : [] { log({"Back Button Hit"}); };
    entry->index = index;
    entry->page = dynamic_cast<Node*>(&owner);
    owner.own(entry);
    log({"Registered back action", QString::number(index)});
    BackActionHandle handle;
    handle.entry_ = entry;
    return handle;
}

void android_button_handler::unregister_action(int index) {
    log({"Unregistered back action", QString::number(index)});
    for (const auto& entry : entries_) {
        if (entry->index != index || !entry->isActive())
            continue;
        log({"removing index", QString::number(index)});
        entry->cancel();
    }
}

bool android_button_handler::isBlocked() const {
    return blocked_ || (top() && top()->blocked);
}

int android_button_handler::entryCount() const {
    return int(std::ranges::count_if(entries_, &Job::isActive));
}

std::shared_ptr<BackActionHandle::Entry> android_button_handler::top() const {
    std::shared_ptr<BackActionHandle::Entry> found;
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if ((*entry)->isActive() && (!found || isDrawnAbove((*entry)->page.get(), found->page.get())))
            found = *entry;
    }
    return found;
}

}  // namespace vl
