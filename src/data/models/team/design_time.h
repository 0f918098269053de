#pragma once

#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// Design time of one designer or one project.
struct DesignTimeRow {
    std::optional<QString> id;
    std::optional<QString> name;
    qint64 seconds = 0;
    qint64 sessions = 0;

    static DesignTimeRow fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] QString toText() const;
    bool operator==(const DesignTimeRow &) const = default;
};

std::size_t qHash(const DesignTimeRow &value, std::size_t seed = 0);

// Time spent in the layout editor and the 3D view, in total, per designer and per project.
struct DesignTimeReport {
    bool companyWide = false; // false: only the signed-in user's own time
    qint64 totalSeconds = 0;
    qint64 sessions = 0;
    QList<DesignTimeRow> byDesigner;
    QList<DesignTimeRow> byProject;

    static DesignTimeReport fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] QString toText() const;
    bool operator==(const DesignTimeReport &) const = default;
};

std::size_t qHash(const DesignTimeReport &value, std::size_t seed = 0);

// One measured stretch of design work on a project, kept until the backend has stored it.
struct DesignTimeWindow {
    QString projectId;
    QString userId;
    QString clientSessionId;
    DateTime startedAt;
    qint64 seconds = 0;

    static DesignTimeWindow fromJson(const nlohmann::ordered_json &json);
    // The start is written in UTC.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DesignTimeWindow &) const = default;
};

std::size_t qHash(const DesignTimeWindow &value, std::size_t seed = 0);
