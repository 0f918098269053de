/*
 * Wraps a shared response, finds the message list inside it once, and turns elements into records
 * on request. Only elements that lack a usable sender key pass through the normalizer.
 */
#include "data/datasources/messaging/message_list_reply.h"

#include "core/utils/json/json_io.h"
#include "data/datasources/messaging/message_reply_normalizer.h"
#include "data/wire/reply_shapes.h"

#include "http/response.h"

// `_list` points into the data `_response` owns; `_response` is declared first, so it is set
// before it is dereferenced here.
MessageListReply::MessageListReply(std::shared_ptr<const http::Response> response)
    : _response(std::move(response))
    , _list(&replyshape::dataList(_response->data))
{ }

qsizetype MessageListReply::size() const
{
    return qsizetype(_list->size());
}

bool MessageListReply::idStartsWith(qsizetype index, std::string_view prefix) const
{
    // A negative index becomes a huge unsigned one, so `at` throws for it just as it does past the
    // end.
    const nlohmann::ordered_json &element = _list->at(std::size_t(index));
    if (!element.is_object())
        return false;
    const nlohmann::ordered_json *id = jsonio::find(element, "id");
    return id && id->is_string() && id->get_ref<const std::string &>().starts_with(prefix);
}

Message MessageListReply::at(qsizetype index) const
{
    const nlohmann::ordered_json &element = _list->at(std::size_t(index));
    return messagereplies::messageNeedsNormalizing(element)
        ? Message::fromJson(messagereplies::normalizeMessage(element))
        : Message::fromJson(element);
}

QList<Message> MessageListReply::messages() const
{
    QList<Message> messages;
    messages.reserve(size());
    for (qsizetype index = 0; index < size(); ++index)
        messages.append(at(index));
    return messages;
}
