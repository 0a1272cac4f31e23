/*
 * Counts the kit's objects by class name in the state that `QVG()` shares, and builds their ids
 * from it.
 */
#include "kit/base/instance_id.h"

#include "core/globals.h"

namespace vl {

int countInstance(const QString& className, Identity identity) {
    return identity == Identity::Uncounted ? 0 : ++QVG().instanceCounts[className];
}

QString instanceId(const QString& className, Identity identity, int count) {
    return identity == Identity::Numbered ? QString::number(count) + '_' + className : className;
}

}  // namespace vl
