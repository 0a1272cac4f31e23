#pragma once

#include "engine/display/picture.h"
#include "kit/base/view.h"

namespace vl {

/// A picture file on its way to the share sheet. A view keeps one as a member, and the file is deleted when
/// that view is cleaned.
///
///     SharedImage image_{*this, username + "_graph.png"};
///     image_.share(stage().capture(graph, setup().COLOR_PRIMARY));
class SharedImage {
public:
    struct Offer {
        /// By default an invitation to the app.
        std::optional<QString> message;
        /// The picture is about to go to the share sheet.
        Callback onHandOver;
        /// The share has ended, in whatever way. A view that is gone by then hears nothing.
        Callback onClose;
    };

    /// Any text is safe as the name. One that ends in ".jpg" is written as a JPEG, any other as a PNG.
    SharedImage(Owner& owner, QString fileName);

    /// Writes the file and offers it a moment later. When it cannot be written, `onClose` comes in its place.
    void share(const Picture& picture, Offer offer = {});

    // The two steps, for a picture that is offered later than it is taken.
    bool write(const Picture& picture);
    void offer(Offer offer = {}) const;

private:
    Owner& owner_;
    QString fileName_;
    std::shared_ptr<Job> deletion_;
    Task handOver_;
};

/// The line that signs a shared picture with the app's maker and the edition's service.
Placed<QV_Text>& addBrandLine(Group& parent, double fontSize = 22);

}  // namespace vl
