/*
 * Writes a UTC date without leading zeros: 5 March 2024 is 3.5.2024 in English, 2024.3.5 in
 * Chinese, Japanese or Korean, and 5.3.2024 otherwise.
 */
#include "data/simple_date.h"

#include "core/setup.h"
#include "engine/base/loop.h"

namespace vl {

QString getSimpleDate(std::optional<double> time) {
    const QDate date = utcTime(time.value_or(now())).date();
    const QString& language = setup().LANGUAGE;
    if (language == "english")
        return date.toString("M.d.yyyy");
    const bool leadsWithYear = language == "chinese" || language == "japanese" || language == "korean";
    return date.toString(leadsWithYear ? "yyyy.M.d" : "d.M.yyyy");
}

}  // namespace vl
