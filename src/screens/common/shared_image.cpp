/*
 * Writes a picture to a file, offers it to the share sheet after a short wait, and ties the file's
 * deletion to the life of the owning view. Both share and the separate steps go through write, so
 * the deletion is registered whichever way is used.
 */
#include "screens/common/shared_image.h"

#include "core/native_ui.h"
#include "core/setup.h"
#include "platform/device.h"

namespace vl {
namespace {

constexpr double kHandOverMs = 100;

/// Deletes a file when its owner ends. As a listener, it survives the rebuilding of a card.
class Deletion : public Job {
public:
    explicit Deletion(File file) : file_(std::move(file)) {}

    bool isListener() const override { return true; }

private:
    // The owner's end arrives as a cancellation, which is what removes the file.
    void cancelled() override { device().files().remove(file_); }

    File file_;
};

}  // namespace

SharedImage::SharedImage(Owner& owner, QString fileName) : owner_(owner), fileName_(std::move(fileName)) {}

void SharedImage::share(const Picture& picture, Offer offer) {
    // A share that is still waiting is replaced, and neither of its callbacks runs.
    handOver_.cancel();
    // The file is written here, while the closure is being made, and not after the wait. The
    // picture is therefore needed only during this call.
    handOver_ = owner_.after(kHandOverMs, [this, offer = std::move(offer), isWritten = write(picture)] {
        call(offer.onHandOver);
        // The captured offer hides the method of the same name, hence the explicit this.
        if (isWritten)
            this->offer(offer);
        else
            call(offer.onClose);
    });
}

bool SharedImage::write(const Picture& picture) {
    const File file{Folder::Documents, fileName_};
    // The ending is compared with its case, so "graph.JPG" is written as a PNG.
    const auto format = fileName_.endsWith(".jpg") ? Picture::Format::Jpeg : Picture::Format::Png;
    if (!picture || !device().files().write(file, picture.encode(format)))
        return false;
    // One deletion is enough for repeated writes, since the name never changes and they all go to
    // the same file.
    if (!deletion_) {
        deletion_ = std::make_shared<Deletion>(file);
        owner_.own(deletion_);
    }
    return true;
}

void SharedImage::offer(Offer offer) const {
    // Guarded because the share sheet can outlast the view that opened it.
    socialShare({.filename = fileName_,
                 .message = std::move(offer.message),
                 .onClose = owner_.guarded([onClose = std::move(offer.onClose)] { call(onClose); })});
}

Placed<QV_Text>& addBrandLine(Group& parent, double fontSize) {
    return parent.add<QV_Text>("by Vistaloom for " + setup().social_network,
                               bold(fontSize).in(setup().COLOR_ACCENT));
}

}  // namespace vl
