#include "core/remote_image.h"

#include "core/data_files.h"
#include "core/globals.h"
#include "engine/base/log.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "platform/device.h"

namespace vl {
namespace {

Picture pictureIn(const File& file) {
    return Picture::fromFile(device().files().path(file));
}

/// A picture from the web seldom has its box's proportions: the box shows the picture's middle, as large as
/// covers it, and the overflow is cut equally from both sides rather than squeezed in.
void showIn(Shape& target, const Picture& picture) {
    target.setFill(picture.croppedTo(target.size()));
}

}  // namespace

Task new_remote_image(Shape& target, RemoteImage options) {
    const File file{options.folder, options.fileName};
    const Picture cached = pictureIn(file);
    showIn(target, cached ? cached : Picture::resource(options.defaultImage));
    if (cached) {
        call(options.listener, Download{.succeeded = true, .fromCache = true, .file = file});
        if (!options.force_update && !update_file(file))
            return {};
    }
    return downloadPicture(
        target, options.address, file,
        [&target, listener = options.listener](const Download& download) {
            if (download.succeeded)
                showIn(target, pictureIn(download.file));
            call(listener, download);
        },
        options.params);
}

// Views that show the same picture ask for it at about the same moment. Their downloads share one request,
// which is started on the application, so that it lasts while anyone still waits, and ends when nobody does.
class PictureDownloads : public std::enable_shared_from_this<PictureDownloads> {
public:
    Task join(Owner& owner, const HttpRequest& request, const File& file, DownloadListener listener);

private:
    struct Shared;

    /// One view's wait. It ends with the view's owner, and the request with the last wait.
    class Waiter : public Job {
    public:
        Waiter(File file, DownloadListener listener, std::weak_ptr<Shared> shared)
            : file(std::move(file)), listener(std::move(listener)), shared_(std::move(shared)) {}

        const File file;
        const DownloadListener listener;

    protected:
        void cancelled() override;

    private:
        std::weak_ptr<Shared> shared_;
    };

    struct Shared {
        std::weak_ptr<PictureDownloads> downloads;
        QString key;
        Task request;
        std::vector<std::shared_ptr<Waiter>> waiters;
        bool answered = false;
    };

    static QString keyOf(const HttpRequest& request);
    void answer(Shared& shared, const HttpResponse& response);
    void leave(Shared& shared, const Waiter& waiter);
    void endUnwanted(const QString& key);

    std::map<QString, std::shared_ptr<Shared>> underWay_;
};

QString PictureDownloads::keyOf(const HttpRequest& request) {
    QString key = QString::fromUtf8(request.method) + ' ' + request.url;
    for (const auto& [name, value] : request.headers)
        key += '\n' + QString::fromUtf8(name) + ": " + QString::fromUtf8(value);
    return key;
}

Task PictureDownloads::join(Owner& owner, const HttpRequest& request, const File& file,
                            DownloadListener listener) {
    const QString key = keyOf(request);
    std::shared_ptr<Shared>& shared = underWay_[key];
    if (!shared) {
        shared = std::make_shared<Shared>(Shared{.downloads = weak_from_this(), .key = key});
        shared->request = device().http().send(
            QVG().app, request,
            [self = weak_from_this(), weak = std::weak_ptr(shared)](const HttpResponse& response) {
                const auto downloads = self.lock();
                if (const auto answered = weak.lock(); downloads && answered)
                    downloads->answer(*answered, response);
            });
    }
    const auto waiter = std::make_shared<Waiter>(file, std::move(listener), shared);
    shared->waiters.push_back(waiter);
    return owner.own(waiter);
}

void PictureDownloads::Waiter::cancelled() {
    if (const auto shared = shared_.lock())
        if (const auto downloads = shared->downloads.lock())
            downloads->leave(*shared, *this);
}

void PictureDownloads::leave(Shared& shared, const Waiter& waiter) {
    if (shared.answered)
        return;
    std::erase_if(shared.waiters, [&](const auto& one) { return one.get() == &waiter; });
    // A list that rebuilds its rows cleans a view and makes its successor in one go: the request waits for
    // the end of the event before it ends for want of views.
    if (shared.waiters.empty() && Globals::exists())
        QVG().app.after(0, [self = weak_from_this(), key = shared.key] {
            if (const auto downloads = self.lock())
                downloads->endUnwanted(key);
        });
}

void PictureDownloads::endUnwanted(const QString& key) {
    const auto found = underWay_.find(key);
    if (found == underWay_.end() || !found->second->waiters.empty())
        return;
    const auto shared = found->second;
    underWay_.erase(found);
    shared->request.cancel();
}

void PictureDownloads::answer(Shared& shared, const HttpResponse& response) {
    // A view that asks again from its listener starts a request of its own.
    std::shared_ptr<Shared> keep;
    if (const auto found = underWay_.find(shared.key);
        found != underWay_.end() && found->second.get() == &shared) {
        keep = found->second;
        underWay_.erase(found);
    }
    shared.answered = true;
    const std::vector<std::shared_ptr<Waiter>> waiters = std::move(shared.waiters);
    if (waiters.empty())
        return;

    // A sign-in page of a public network comes with status 200 too, and must not pass for a picture.
    const bool isPicture =
        response.isSuccess() && Picture::fromBytes(response.body, safeFileName(waiters.front()->file.name));
    std::vector<File> written;
    std::vector<File> failed;
    for (const auto& waiter : waiters) {
        const File& file = waiter->file;
        if (!isPicture || std::ranges::find(written, file) != written.end() ||
            std::ranges::find(failed, file) != failed.end())
            continue;
        (device().files().write(file, response.body) ? written : failed).push_back(file);
    }
    // A listener may end other views: those that have ended by their turn hear nothing.
    for (const auto& waiter : waiters) {
        if (!waiter->finish())
            continue;
        const bool succeeded = std::ranges::find(written, waiter->file) != written.end();
        call(waiter->listener,
             Download{.succeeded = succeeded, .status = response.status, .file = waiter->file});
    }
}

Task downloadPicture(Owner& owner, const QString& address, const File& file, DownloadListener listener,
                     const DownloadParams& params) {
    if (file.name.isEmpty()) {
        logError("No destination file name was supplied for a picture");
        return {};
    }
    std::shared_ptr<PictureDownloads>& downloads = QVG().pictureDownloads;
    if (!downloads)
        downloads = std::make_shared<PictureDownloads>();
    return downloads->join(owner, {.url = address, .method = params.method, .headers = params.headers}, file,
                           std::move(listener));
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
