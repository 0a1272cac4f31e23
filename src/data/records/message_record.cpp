/*
 * Tells the user's own messages from received ones by the saved user id, keeps the support thread,
 * and builds the JSON texts for messages about famous accounts.
 */
#include "data/records/message_record.h"

#include "core/globals.h"

namespace vl {

bool MessageRecord::isOwn() const {
    return sender_id() == saveFile().user_id();
}

bool MessageRecord::awaitsUser() const {
    return recipient_id() == saveFile().user_id() && !isRead();
}

std::vector<MessageRecord> storedInbox() {
    return MessageRecord::listFrom(saveFile().inbox());
}

void storeInbox(const ApiReply& reply) {
    // An answer without a list leaves the stored thread alone; an empty list replaces it.
    if (reply.inbox().isArray())
        saveFile().setInbox(reply.inbox());
}

QString fameSuggestionBody(const QString& username) {
    return QString::fromUtf8(Json::object({{"id", username}}).encode());
}

QString fameEditBody(const QString& username, const QString& text) {
    return QString::fromUtf8(Json::object({{"id", username}, {"body", text}, {"edit", true}}).encode());
}

}  // namespace vl
