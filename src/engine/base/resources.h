#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vl {

/// Where the baked resource of that name lies, whether it exists or not.
QString resourcePath(const QString& name);

/// The bytes of a baked resource. A missing one is logged as an error.
std::optional<QByteArray> readResource(const QString& name);

}  // namespace vl
