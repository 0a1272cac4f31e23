/*
 * Finds resources relative to the program's own directory, whatever the working directory is. An
 * empty file gives empty bytes, whereas one that cannot be opened gives nothing.
 */
#include "engine/base/resources.h"

#include <QCoreApplication>
#include <QFile>

#include "engine/base/log.h"

namespace vl {

QString resourcePath(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/../share/vistaloom/" + name;
}

std::optional<QByteArray> readResource(const QString& name) {
    QFile file(resourcePath(name));
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    logMissingResource(name);
    return std::nullopt;
}

}  // namespace vl
