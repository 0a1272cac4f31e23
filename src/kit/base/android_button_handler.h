#pragma once

#include "engine/base/owner.h"

namespace vl {

class Node;

/// A handle to one entry of the back-key stack. An empty one, or one whose entry is gone, does nothing.
class BackActionHandle {
public:
    void block_back_button(bool blocked) const;
    void clean() const;
    bool isRegistered() const { return Task(entry_).isActive(); }

    /// The entry's position in the stack, from 1; 0 once it is gone.
    int index() const;

private:
    friend class android_button_handler;

    struct Entry : Job {
        bool isListener() const override { return true; }

        Callback action;
        /// The page that registered the entry, when its owner is one.
        Weak<Node> page;
        bool blocked = true;
        int index = 0;
    };

    std::weak_ptr<Entry> entry_;
};

/// The one listener of the back key: it runs the action of the screen that lies on top.
class android_button_handler : private Owner {
public:
    android_button_handler();

    /// The new entry is on top, starts blocked, and ends with its owner. An entry registered earlier comes
    /// first again while its page is drawn above the new entry's, or the new one's is hidden: a page that
    /// opens beneath another one, in a lower layer of the stage, is not the one that the user sees.
    BackActionHandle register_action(Owner& owner, Callback action = {});

    /// Removes the entry at that position, if there is one.
    void unregister_action(int index);

    /// While the stack is blocked as a whole, no action runs.
    void block() { blocked_ = true; }
    void unblock() { blocked_ = false; }

    /// Whether the key would do nothing now although there is an entry.
    bool isBlocked() const;
    int entryCount() const;

private:
    std::shared_ptr<BackActionHandle::Entry> top() const;

    std::vector<std::shared_ptr<BackActionHandle::Entry>> entries_;
    bool blocked_ = false;
};

}  // namespace vl
