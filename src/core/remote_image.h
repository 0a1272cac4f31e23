#pragma once

#include <QPointF>

#include <map>

#include "engine/base/owner.h"
#include "platform/files.h"

namespace vl {

class Image;
class Shape;

struct Download {
    /// Whether the file now holds the picture. After a failure it is as it was.
    bool succeeded = false;
    /// True for the report of a copy that was there already.
    bool fromCache = false;
    /// 0 when no answer came.
    int status = 0;
    File file;
};

using DownloadListener = std::function<void(const Download&)>;

/// How a picture is asked for.
struct DownloadParams {
    QByteArray method = "GET";
    std::map<QByteArray, QByteArray> headers;
};

struct RemoteImage {
    QString address;
    /// Named after what it shows, so that every screen shares one copy. Any text is safe here.
    QString fileName;
    Folder folder = Folder::Temporary;
    /// Downloads even when the copy is younger than a day.
    bool force_update = false;
    /// The resource that shows while there is no picture.
    QString defaultImage = "QV_Modules/images/emptyImage.png";
    /// Hears of a cached copy before the call returns, and of a download when it ends: so perhaps twice.
    DownloadListener listener;
    DownloadParams params;
};

/// Fills a shape with a picture from the web: at once with the cached copy or the default image, and then,
/// when the copy is missing or old, with the download. Each is cut to the shape's proportions from its
/// middle, so that it covers the shape unstretched. The download ends with the shape.
Task new_remote_image(Shape& target, RemoteImage options);

/// Fetches a picture into a file, which only a whole picture from a web address replaces.
Task downloadPicture(Owner& owner, const QString& address, const File& file, DownloadListener listener,
                     const DownloadParams& params = {});

/// Downloads a picture and puts it on the stage as a new image. The listener gets null after a failure.
Task loadRemoteImage(Owner& owner, const QString& address, const File& file, QPointF position,
                     std::function<void(Image*)> listener, const DownloadParams& params = {});

}  // namespace vl
