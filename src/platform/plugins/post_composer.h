#pragma once

#include "engine/base/owner.h"
#include "platform/files.h"

namespace vl {

/// The system's form for writing a post on a social service.
class PostComposer {
public:
    struct Post {
        QString service;
        QString message;
        File picture;
        QString url;
    };

    virtual ~PostComposer() = default;

    virtual bool isAvailable() const = 0;

    /// Reports what the user did, such as "sent" or "cancelled".
    virtual void compose(Post post, std::function<void(const QString& action)> onClose) = 0;
};

/// A desktop has no such form, so this is not available unless a script says so. It posts nothing.
class LocalComposer : public PostComposer {
public:
    bool isAvailable() const override { return isSwitchedOn; }

    void compose(Post post, std::function<void(const QString& action)> onClose) override {
        posts.push_back(std::move(post));
        tasks_.after(0, [onClose] { call(onClose, "cancelled"); });
    }

    bool isSwitchedOn = false;
    std::vector<Post> posts;

private:
    Owner tasks_;
};

LocalComposer& localComposer();

}  // namespace vl
