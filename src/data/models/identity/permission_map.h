#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <utility>

// Permission key to granted flag, in the order the keys were added. Equal by content, whatever
// the order of its entries.
class PermissionMap {
public:
    PermissionMap() = default;
    PermissionMap(std::initializer_list<std::pair<QString, bool>> entries);

    // Every value must be true or false; anything else is a type failure.
    static PermissionMap fromJson(const nlohmann::ordered_json &json, std::string_view key);
    [[nodiscard]] nlohmann::ordered_json toJson() const;

    [[nodiscard]] std::optional<bool> value(QStringView key) const;
    [[nodiscard]] bool isGranted(QStringView key) const { return value(key).value_or(false); }
    [[nodiscard]] bool contains(QStringView key) const { return value(key).has_value(); }
    void set(const QString &key, bool granted);
    [[nodiscard]] QStringList keys() const;
    [[nodiscard]] qsizetype size() const { return _entries.size(); }
    [[nodiscard]] bool isEmpty() const { return _entries.isEmpty(); }
    [[nodiscard]] qsizetype grantedCount() const;

    bool operator==(const PermissionMap &other) const;

private:
    QList<std::pair<QString, bool>> _entries;
};
