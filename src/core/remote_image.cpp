#include "core/remote_image.h"

#include "core/data_files.h"
#include "engine/base/log.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "platform/device.h"

namespace vl {
namespace {

Picture pictureIn(const File& file) {
    return Picture::fromFile(device().files().path(file));
}

}  // namespace

Task new_remote_image(Shape& target, RemoteImage options) {
    const File file{options.folder, options.fileName};
    const Picture cached = pictureIn(file);
    target.setFill(cached ? cached : Picture::resource(options.defaultImage));
    if (cached) {
        call(options.listener, Download{.succeeded = true, .fromCache = true, .file = file});
        if (!options.force_update && !update_file(file))
            return {};
    }
    return downloadPicture(
        target, options.address, file,
        [&target, listener = options.listener](const Download& download) {
            if (download.succeeded)
                target.setFill(pictureIn(download.file));
            call(listener, download);
        },
        options.params);
}

Task downloadPicture(Owner& owner, const QString& address, const File& file, DownloadListener listener,
                     const DownloadParams& params) {
    if (file.name.isEmpty()) {
        logError("No destination file name was supplied for a picture");
        return {};
    }
    const HttpRequest request{.url = address, .method = params.method, .headers = params.headers};
    return device().http().send(owner, request, [file, listener](const HttpResponse& response) {
        // A sign-in page of a public network comes with status 200 too, and must not pass for a picture.
        const bool succeeded = response.isSuccess() &&
                               Picture::fromBytes(response.body, safeFileName(file.name)) &&
                               device().files().write(file, response.body);
        call(listener, Download{.succeeded = succeeded, .status = response.status, .file = file});
    });
}

Task loadRemoteImage(Owner& owner, const QString& address, const File& file, QPointF position,
                     std::function<void(Image*)> listener, const DownloadParams& params) {
    return downloadPicture(
        owner, address, file,
        [position, listener](const Download& download) {
            Image* image =
                download.succeeded ? &stage().add<Image>(pictureIn(download.file)).at(position) : nullptr;
            call(listener, image);
        },
        params);
}

}  // namespace vl
