#pragma once

#include "data/records/api_reply.h"

namespace vl {

/// One message between the user and the app's support.
class MessageRecord : public Record<MessageRecord> {
public:
    using Record::Record;

    /// Only ever handed back to the backend, in the type in which it came.
    Json id() const { return json_["id"]; }
    QString body() const { return json_["body"].asText().value_or(QString()); }
    QString sender_id() const { return json_["sender_id"].asText().value_or(QString()); }
    QString recipient_id() const { return json_["recipient_id"].asText().value_or(QString()); }
    std::optional<double> sent_at() const { return json_["sent_at"].asNumber(); }

    bool isRead() const { return json_["read_at"].isTruthy(); }
    void setReadAt(double time) const { json_.set("read_at", time); }

    /// Whether the user wrote it.
    bool isOwn() const;

    /// Whom the user is talking to.
    QString otherParty() const { return isOwn() ? recipient_id() : sender_id(); }

    /// Whether it is addressed to the user, who has not read it yet.
    bool awaitsUser() const;
};

/// The thread of the present save record, oldest first.
std::vector<MessageRecord> storedInbox();

/// Replaces the stored thread when the answer carries one.
void storeInbox(const ApiReply& reply);

/// The bodies of the messages that suggest an account as famous, and an edit of its facts.
QString fameSuggestionBody(const QString& username);
QString fameEditBody(const QString& username, const QString& text);

}  // namespace vl
