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
    const auto found =
        std::find_if(entries_.rbegin(), entries_.rend(), [](const auto& e) { return e->isActive(); });
    return found == entries_.rend() ? nullptr : *found;
}

}  // namespace vl
