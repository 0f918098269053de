/*
 * Looks things up in recorded requests and builds the replies a test scripts. A reply starts from
 * `json`, `bytes` or `drop`, and the `with...` style methods each change a copy, so calls chain
 * and a shared base reply stays as it was. A gate collects answers until it is opened.
 */
#include "support/http_message.h"

#include <utility>

namespace testsupport {

QByteArray headerValue(const HeaderList &headers, QByteArrayView name)
{
    // The first match wins when a header is repeated.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    // A missing header and one with an empty value look the same to the caller.
    return {};
}

nlohmann::ordered_json RecordedRequest::json() const
{
    return nlohmann::ordered_json::parse(body.constBegin(), body.constEnd());
}

const MultipartPart *RecordedRequest::part(const QString &name) const
{
    for (const MultipartPart &candidate : parts) {
        // The pointer leads into `parts`, so it holds only while this request lives and its list
        // is unchanged.
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

ScriptedReply ScriptedReply::json(int status, const nlohmann::ordered_json &body)
{
    return bytes(status, QByteArray::fromStdString(body.dump()), "application/json");
}

ScriptedReply ScriptedReply::bytes(int status, QByteArray body, QByteArray contentType)
{
    ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers.append({ "Content-Type", std::move(contentType) });
    return reply;
}

ScriptedReply ScriptedReply::drop()
{
    ScriptedReply reply;
    reply.dropConnection = true;
    return reply;
}

ScriptedReply ScriptedReply::withDelay(int milliseconds) const
{
    ScriptedReply copy = *this;
    copy.delayMs = milliseconds;
    return copy;
}

ScriptedReply ScriptedReply::heldBy(std::shared_ptr<ReplyGate> gate) const
{
    ScriptedReply copy = *this;
    copy.gate = std::move(gate);
    return copy;
}

void ReplyGate::hold(std::function<void()> answer)
{
    if (_open)
        answer();
    else
        _held.push_back(std::move(answer));
}

void ReplyGate::open()
{
    _open = true;
    // The list is emptied before the answers run, and `_open` is already set: an answer that calls
    // `hold` runs its new one at once instead of changing the list being walked.
    for (const auto &answer : std::exchange(_held, {}))
        answer();
}

ScriptedReply ScriptedReply::withHeader(QByteArray name, QByteArray value) const
{
    ScriptedReply copy = *this;
    copy.headers.append({ std::move(name), std::move(value) });
    return copy;
}

ScriptedReply ScriptedReply::onlyWithAuthorization(QByteArray value) const
{
    ScriptedReply copy = *this;
    copy.authorization = std::move(value);
    return copy;
}

} // namespace testsupport
