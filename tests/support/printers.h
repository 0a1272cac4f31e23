/*
 * Teaches googletest to print Qt's values. The functions lie outside the project's namespace
 * because googletest finds PrintTo through the namespace of the argument's type, which for Qt is
 * the global one.
 */
#pragma once

#include <QDebug>
#include <QRectF>
#include <QStringList>

#include <ostream>

// Lets failed expectations show Qt's values as text rather than as bytes.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << QDebug::toString(point).toStdString();
}

inline void PrintTo(const QSizeF& size, std::ostream* out) {
    *out << QDebug::toString(size).toStdString();
}

inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << QDebug::toString(rect).toStdString();
}

// Needed besides PrintTo, for texts that a test streams into a failure message.
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}
