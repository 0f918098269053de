#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One follower activity of a cascade reschedule: where it was and where it goes.
struct CascadeChange {
    QString id;
    QString type;
    QString label;
    QString oldDate;
    QString newDate;
    std::optional<QString> oldTime;
    std::optional<QString> newTime;
    QString status;
    bool isConfirmed = false;
    std::optional<QString> reason;

    static CascadeChange fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CascadeChange &) const = default;
};

std::size_t qHash(const CascadeChange &value, std::size_t seed = 0);

// What moving an activity does to the project's following activities: those that move and
// those that stay.
struct CascadePlan {
    QList<CascadeChange> changes;
    QList<CascadeChange> skipped;

    [[nodiscard]] bool hasFollowers() const;
    // Skipped followers that will not move.
    [[nodiscard]] QList<CascadeChange> locked() const;
    // Skipped followers the client confirmed; they move only when the user picks them.
    [[nodiscard]] QList<CascadeChange> confirmedAwaiting() const;

    static CascadePlan fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CascadePlan &) const = default;
};

std::size_t qHash(const CascadePlan &value, std::size_t seed = 0);
