#pragma once

#include "data/models/messaging/conversation.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>

namespace http {
struct Response;
} // namespace http

/// A thread's messages as the backend answered them, each read into its record only when asked:
/// whoever looks at a few of them (the thread's end) does not pay for reading every one.
class MessageListReply {
public:
    /// Throws as the list readers do when the answer holds no list of messages.
    explicit MessageListReply(std::shared_ptr<const http::Response> response);

    [[nodiscard]] qsizetype size() const;
    /// Whether the id of the message at `index` begins with `prefix`; a message without a text
    /// id does not (reading it as a record fails).
    [[nodiscard]] bool idStartsWith(qsizetype index, std::string_view prefix) const;
    [[nodiscard]] Message at(qsizetype index) const;
    /// Every message, in the backend's order.
    [[nodiscard]] QList<Message> messages() const;

private:
    std::shared_ptr<const http::Response> _response;
    const nlohmann::ordered_json *_list;
};
