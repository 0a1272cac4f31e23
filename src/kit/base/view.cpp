#include "kit/base/view.h"

#include "core/globals.h"

namespace vl {

View::View(const QString& className, Identity identity) {
    const int count = identity == Identity::Uncounted ? 0 : ++QVG().instanceCounts[className];
    id_ = identity == Identity::Numbered ? QString::number(count) + '_' + className : className;
}

}  // namespace vl
