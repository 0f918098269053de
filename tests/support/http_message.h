#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace testsupport {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

/// The value of header `name` (any letter case) in `headers`, or empty.
QByteArray headerValue(const HeaderList &headers, QByteArrayView name);

/// One part of a multipart/form-data body as the server received it.
struct MultipartPart {
    QString name;
    QString fileName; // empty for a plain field
    QByteArray contentType;
    HeaderList headers;
    QByteArray data;
};

/// A request as the scripted server received it.
struct RecordedRequest {
    QByteArray method;
    QString path; // decoded, without the query
    QUrlQuery query;
    HeaderList headers;
    QByteArray body;
    QList<MultipartPart> parts; // filled when the body is multipart/form-data

    [[nodiscard]] QByteArray header(QByteArrayView name) const
    {
        return headerValue(headers, name);
    }
    /// The body parsed as JSON; fails the calling test's expectation by throwing when it is not.
    [[nodiscard]] nlohmann::ordered_json json() const;
    /// The part named `name`, or null.
    [[nodiscard]] const MultipartPart *part(const QString &name) const;
};

/// Keeps the replies given to it until the test opens it, then sends them in the order they
/// came: the test decides when a request is answered, whatever came after it.
class ReplyGate {
public:
    void hold(std::function<void()> answer);
    void open();

private:
    bool _open = false;
    std::vector<std::function<void()>> _held;
};

/// What the scripted server answers to one request.
struct ScriptedReply {
    int status = 200;
    HeaderList headers;
    QByteArray body;
    int delayMs = 0;
    bool dropConnection = false; // close the connection without answering
    std::shared_ptr<ReplyGate> gate; // none: answered at once (or after the delay)
    // Given: a request without this Authorization header is answered 401, as the backend does.
    std::optional<QByteArray> authorization;

    static ScriptedReply json(int status, const nlohmann::ordered_json &body);
    static ScriptedReply bytes(int status, QByteArray body, QByteArray contentType);
    static ScriptedReply drop();

    [[nodiscard]] ScriptedReply withDelay(int milliseconds) const;
    [[nodiscard]] ScriptedReply heldBy(std::shared_ptr<ReplyGate> gate) const;
    [[nodiscard]] ScriptedReply withHeader(QByteArray name, QByteArray value) const;
    [[nodiscard]] ScriptedReply onlyWithAuthorization(QByteArray value) const;
};

} // namespace testsupport
