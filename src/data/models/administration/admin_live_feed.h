#pragma once

#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

struct AdminOnlineUser {
    QString id;
    QString name;
    QString email;
    std::optional<QString> avatar;
    std::optional<QString> currentScreen;
    std::optional<QString> companyName;
    std::optional<DateTime> lastActiveAt;

    static AdminOnlineUser fromJson(const nlohmann::ordered_json &json);
};

struct AdminLiveFeedStats {
    qint64 today = 0;
    qint64 lastHour = 0;
    qint64 piecesToday = 0;
    qint64 quotesToday = 0;
    qint64 onlineNow = 0;

    static AdminLiveFeedStats fromJson(const nlohmann::ordered_json &json);
};

struct AdminLiveFeedEvent {
    QString id;
    QString type = QStringLiteral("admin_system");
    QString typeLabel;
    QString message;
    std::optional<QString> actionRoute;
    std::optional<DateTime> createdAt;

    static AdminLiveFeedEvent fromJson(const nlohmann::ordered_json &json);
};

struct AdminOnlineSnapshot {
    QList<AdminOnlineUser> onlineNow;
    QList<AdminOnlineUser> recentlyActive;
    QList<AdminOnlineUser> activeTodayUsers;
    qint64 onlineCompanies = 0;
    qint64 activeToday = 0;

    static AdminOnlineSnapshot fromJson(const nlohmann::ordered_json &json);
};

// The operators' live feed.
struct AdminLiveFeed {
    QList<AdminLiveFeedEvent> events;
    AdminLiveFeedStats stats;
    AdminOnlineSnapshot online;

    static AdminLiveFeed fromJson(const nlohmann::ordered_json &json);
};
