#pragma once

#include "core/utils/date_time.h"
#include "data/models/stage_warning.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// When a project with pending stage requirements was created, last changed stage and is to be
// installed; a text that is no date reads as none.
struct PendingActionDates {
    std::optional<DateTime> createdAt;
    std::optional<DateTime> stageChangedAt;
    std::optional<DateTime> scheduledInstallationAt;

    static PendingActionDates fromJson(const nlohmann::ordered_json &json);
};

// How to reach the client of a project with pending stage requirements.
struct PendingActionContact {
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;

    static PendingActionContact fromJson(const nlohmann::ordered_json &json);
};

// The job site of a project with pending stage requirements.
struct PendingActionAddress {
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> formatted;
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;

    static PendingActionAddress fromJson(const nlohmann::ordered_json &json);
};

// A project whose stage has requirements that are not met yet, as the dashboard lists it. The
// address, contact and dates are none when the reply holds anything but an object for them.
struct ProjectPendingWarning {
    QString projectId;
    QString projectName;
    std::optional<QString> clientName;
    std::optional<QString> stageName;
    std::optional<QString> stageColor;
    QList<StageWarning> warnings;
    std::optional<PendingActionAddress> address;
    std::optional<PendingActionContact> clientContact;
    std::optional<PendingActionDates> dates;

    static ProjectPendingWarning fromJson(const nlohmann::ordered_json &json);
};
