/*
 * Lets a write be sent twice and carried out once. Before the write, `earlier` looks for a kept
 * answer under the user and the key; after it, `remember` stores the answer with the text routeOf
 * made of the request. That text is compared on a resend, so both sides must build it with the
 * same function, and answers kept under an older form of it would no longer match.
 */
#include "backend/server/idempotent_writes.h"

#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"

#include <QCryptographicHash>

namespace backend {

namespace {

// In seconds. A row exactly this old is already past use: `earlier` takes only newer ones, and
// `remember` deletes those of this age or older.
constexpr std::int64_t kKeptFor = 24 * 3600;
constexpr qsizetype kLongestKey = 255;

} // namespace

std::string IdempotentWrites::routeOf(const Request &request)
{
    // The body is part of what the key names: the same key with another body is another write.
    // A resend of the same write may differ in its form's boundary and in the moment its device
    // read its clock as it sent (`sent_at`), taken anew at each sending: neither is the write.
    QCryptographicHash content(QCryptographicHash::Sha256);
    // The length before each piece keeps the borders apart: "ab" and "c" hash as 2:ab1:c, "a" and
    // "bc" as 1:a2:bc.
    const auto add = [&content](QByteArrayView bytes) {
        content.addData(QByteArray::number(bytes.size()) + ':');
        content.addData(bytes);
    };
    if (request.form) {
        for (const FormPart &part : *request.form) {
            if (part.name == u"sent_at")
                continue;
            add(part.name.toUtf8());
            add(part.fileName.value_or(QString()).toUtf8());
            add(part.data);
        }
    } else {
        // Parsed without exceptions, so a body that is not a JSON object is hashed as it came. An
        // object is hashed as written back, which evens out white space but not the order of its
        // members.
        Json body = Json::parse(request.body.toStdString(), nullptr, false);
        if (body.is_object()) {
            body.erase("sent_at");
            add(QByteArray::fromStdString(body.dump()));
        } else {
            add(request.body);
        }
    }
    return request.method.toStdString() + " /" + toStd(request.segments.join(u'/')) + " "
        + content.result().toHex().toStdString();
}

std::optional<Response> IdempotentWrites::earlier(
    std::int64_t userId, const QByteArray &key, const Request &request)
{
    if (key.size() > kLongestKey)
        throw ApiError::validation(
            { { "idempotency_key", "The idempotency key is longer than 255 characters." } });
    auto found = _db.prepare("SELECT route, status, body FROM idempotent_writes WHERE user_id = ? "
                             "AND idempotency_key = ? AND created_at > ?");
    found.bind(1, userId).bind(2, key.toStdString());
    found.bind(3, clockNow().toSecsSinceEpoch() - kKeptFor);
    if (!found.step())
        return std::nullopt;
    const std::string route = toStd(found.text(0));
    Response kept;
    kept.status = int(found.integer(1));
    kept.body = parseStored(found.bytes(2));
    found.run();
    // Compared only once a live row is found, so a key whose day has passed may be used for
    // another write.
    if (route != routeOf(request))
        throw ApiError(422, "idempotency_key_reused",
            "This idempotency key was used for another request.",
            { { "idempotency_key", "This idempotency key was used for another request." } });
    return kept;
}

void IdempotentWrites::remember(
    std::int64_t userId, const QByteArray &key, const std::string &route, const Response &response)
{
    // Only a status and a JSON body can be kept, so raw answers are left out, and headers of a
    // kept answer are not given back on a resend.
    if (response.status < 200 || response.status >= 300 || !response.rawType.isEmpty())
        return;
    const std::int64_t now = clockNow().toSecsSinceEpoch();
    // Clears out this user's expired rows only; those of others wait for their own next kept
    // write.
    auto forget
        = _db.prepare("DELETE FROM idempotent_writes WHERE user_id = ? AND created_at <= ?");
    forget.bind(1, userId).bind(2, now - kKeptFor).run();
    auto keep = _db.prepare(
        "INSERT OR REPLACE INTO idempotent_writes (user_id, idempotency_key, route, status, body, "
        "created_at) VALUES (?, ?, ?, ?, ?, ?)");
    keep.bind(1, userId).bind(2, key.toStdString()).bind(3, route).bind(4, response.status);
    keep.bind(5, dumpJson(response.body)).bind(6, now).run();
}

} // namespace backend
