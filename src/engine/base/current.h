#pragma once

#include <QtGlobal>

namespace vl {

/// The base of a shared object that is reached through an accessor such as `stage()`. The object is current
/// from its construction to its destruction, so nothing global outlives the application that owns it.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool exists() { return instance_ != nullptr; }

    static T& current() {
        if (!instance_)
            qFatal("%s: there is none at this moment", Q_FUNC_INFO);
        return static_cast<T&>(*instance_);
    }

protected:
    Current() {
        if (instance_)
            qFatal("%s: there is one already", Q_FUNC_INFO);
        instance_ = this;
    }
    ~Current() { instance_ = nullptr; }

private:
    static inline Current* instance_ = nullptr;
};

}  // namespace vl
