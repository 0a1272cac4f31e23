/*
 * Builds a view's id from its class name, its identity and the class's instance count.
 */
#include "kit/base/view.h"

namespace vl {

View::View(const QString& className, Identity identity)
    : id_(instanceId(className, identity, countInstance(className, identity))) {}

}  // namespace vl
