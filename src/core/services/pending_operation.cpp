/*
 * Converts the offline queue between its stored JSON text and a list of operations, keeping the
 * order both ways. Reading is all or nothing: an exception from one entry leaves before the list
 * is returned, so no partial queue comes back. The writer uses the same five keys the reader looks
 * up, so a key changed on one side must change on the other.
 */
#include "core/services/pending_operation.h"

#include "core/utils/json/json_io.h"

PendingOperation PendingOperation::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "a pending operation");
    const nlohmann::ordered_json *data = jsonio::find(json, "data");
    if (!data)
        jsonio::failMissing("data");
    return {
        .id = jsonio::readString(json, "id"),
        .type = jsonio::readString(json, "type"),
        .data = OpaqueJson(jsonio::requireObject(*data, "data")),
        .createdAt = jsonio::readDateTime(json, "createdAt"),
        .retryCount = jsonio::readStrictIntOr(json, "retryCount", 0),
    };
}

nlohmann::ordered_json PendingOperation::toJson() const
{
    return {
        { "id", jsonio::write(id) },
        { "type", jsonio::write(type) },
        { "data", data.json() },
        { "createdAt", jsonio::write(createdAt) },
        { "retryCount", retryCount },
    };
}

QList<PendingOperation> pendingOperationsFromText(const QString &text)
{
    // With exceptions switched off the parser gives a discarded value for malformed text, empty
    // text included, so that check comes before the type check.
    const auto json = nlohmann::ordered_json::parse(text.toStdString(), nullptr, false);
    if (json.is_discarded())
        throw JsonFormatError("pending_operations is not JSON");
    if (!json.is_array())
        jsonio::failType("pending_operations", "a list");
    QList<PendingOperation> operations;
    operations.reserve(qsizetype(json.size()));
    for (const auto &each : json)
        operations.append(PendingOperation::fromJson(each));
    return operations;
}

QString pendingOperationsToText(const QList<PendingOperation> &operations)
{
    auto json = nlohmann::ordered_json::array();
    for (const PendingOperation &each : operations)
        json.push_back(each.toJson());
    return QString::fromStdString(json.dump());
}
