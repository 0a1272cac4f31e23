#pragma once

#include "data/records/api_reply.h"

namespace vl {

using ReplyCallback = std::function<void(const ApiReply&)>;

/// What every backend call may be told.
struct CallOptions {
    /// Whether the busy indicator shows, and blocks all input, while the call is pending.
    bool activity_indicator = true;
    /// Whether the reply's signature is checked and its account fields are saved. Many endpoints fix this.
    std::optional<bool> verify_return;
    /// Called once, unless the call was cancelled or its owner has ended.
    ReplyCallback onFinish;
};

/// A backend call in full.
struct ApiCall {
    QString func_name = "api_call";
    QByteArray call_type = "GET";
    /// The path behind the backend's address.
    QString api_url;
    /// Whether the request is signed. Unless the options say otherwise, a signed call is verified.
    bool add_SKS = true;
    Json fields = Json::object();
    CallOptions options;
};

struct LookupOptions {
    QString username;
    /// Whether the name is a typed term rather than a known account.
    bool search = false;
    bool activity_indicator = false;
    /// Called whenever the page reader has got a step further, with its record once it has one to show.
    std::function<void(const std::optional<AccountRecord>& record)> localFinish;
    /// Called twice, in either order: with the final answer, whose `apiName` is "get_info", and with the
    /// backend's cached record or an error, whose `apiName` is "get_info_cache".
    ReplyCallback onFinish;
};

struct SupportMessage {
    /// The message that this one answers, if any.
    Json id;
    std::optional<QString> subject;
    QString body;
    int msg_type = 0;
    QString recipient = "admin";
};

struct CampaignOrder {
    /// The offer's name in the price list.
    QString mode;
    double amount = 0;
    double coins = 0;
    QString username;
    QString promotion_url;
};

enum class Freebie { Sharing, FirstCampaign };

}  // namespace vl
