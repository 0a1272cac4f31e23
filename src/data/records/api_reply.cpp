#include "data/records/api_reply.h"

namespace vl {

std::optional<ApiError> ApiError::in(const Json& holder) {
    constexpr double kLargestCode = 1e9;
    const Json error = holder["error"];
    if (!error.isTruthy())
        return std::nullopt;
    const Json message = error.isTable() ? error["message"] : error;
    return ApiError{int(std::clamp(error["code"].number().value_or(0), -kLargestCode, kLargestCode)),
                    message.text().value_or(QString())};
}

Json ApiError::wrapped() const {
    return Json::object({{"error", Json::object({{"code", code}, {"message", message}})}});
}

}  // namespace vl
