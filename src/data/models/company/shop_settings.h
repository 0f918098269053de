#pragma once

#include "features/layout/domain/cut_stock.h"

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
    layout::CutStock cuttingStock; // the boards every user of the company cuts from

    static ShopSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const ShopSettings &) const = default;
};

/// The members of `after` that differ from `before`, as the shop settings take them under
/// `cuttingStock`: an empty object when nothing changed.
nlohmann::ordered_json cutStockChanges(
    const layout::CutStock &before, const layout::CutStock &after);
