#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <functional>

class CrashReporting;

using BadNumberPath = std::function<void(const QString &path)>;

/// A copy of the value that JSON can carry: every NaN or infinity becomes 0.0, and `onBadPath`
/// hears where each one was ("$.walls[2].length"), in document order.
nlohmann::ordered_json finiteJson(const nlohmann::ordered_json &value,
    const BadNumberPath &onBadPath, const QString &path = QStringLiteral("$"));

/// A record through its own JSON form.
template <typename Record>
requires requires(const Record &record)
{
    record.toJson();
}
nlohmann::ordered_json finiteJson(
    const Record &record, const BadNumberPath &onBadPath, const QString &path = QStringLiteral("$"))
{
    return finiteJson(nlohmann::ordered_json(record.toJson()), onBadPath, path);
}

/// The drawing made finite before it is saved. The first time that a drawing problem starts at a
/// given path, `reporting` hears of it (the first ten paths).
nlohmann::ordered_json finiteDrawingJson(
    const nlohmann::ordered_json &drawing, CrashReporting &reporting);
