#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

struct ShopCapacity {
    qint64 dailyJobs = 0;
    qint64 weeklyJobs = 0;
    qint64 concurrentFabrications = 0;

    static ShopCapacity fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const ShopCapacity &) const = default;
};

struct Shift {
    QString name;
    QString start;
    QString end;

    static Shift fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const Shift &) const = default;
};

struct ShopSettings {
    ShopCapacity capacity;
    QList<Shift> shifts;

    static ShopSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const ShopSettings &) const = default;
};
