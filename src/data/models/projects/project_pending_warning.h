#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/projects/stage_warning.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// The moments that tell how long a project has waited on the dashboard's pending actions.
struct PendingActionDates {
    std::optional<DateTime> createdAt;
    std::optional<DateTime> stageChangedAt;
    std::optional<DateTime> scheduledInstallationAt;

    static PendingActionDates fromJson(const nlohmann::ordered_json &json);
    bool operator==(const PendingActionDates &) const = default;
};

// The client's contact for a project with pending actions. A text is filled when present and
// not empty; blanks count as filled.
struct PendingActionContact {
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;

    // The phone when filled, else the cell phone when filled.
    [[nodiscard]] std::optional<QString> bestPhone() const;
    // Whether the client can be written to or called.
    [[nodiscard]] bool hasContact() const;
    // The filled parts of the address, city, state and ZIP code, joined by ", ".
    [[nodiscard]] std::optional<QString> oneLineAddress() const;

    static PendingActionContact fromJson(const nlohmann::ordered_json &json);
    bool operator==(const PendingActionContact &) const = default;
};

// The job-site address of a project with pending actions.
struct PendingActionAddress {
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> formatted;
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;

    // The formatted address when filled, else the filled parts joined by ", ".
    [[nodiscard]] std::optional<QString> oneLine() const;
    // A state or ZIP code alone does not say where the job is.
    [[nodiscard]] bool hasAddress() const;

    static PendingActionAddress fromJson(const nlohmann::ordered_json &json);
    bool operator==(const PendingActionAddress &) const = default;
};

// A project whose kanban stage has requirements still unmet, as the dashboard lists it.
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

    // The job site on one line when it says where the job is, else the client's address.
    [[nodiscard]] std::optional<QString> bestAddressLine() const;

    static ProjectPendingWarning fromJson(const nlohmann::ordered_json &json);
};
