#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One address of an owner named by kind and id, in practice a client.
struct Address {
    QString id;
    QString companyId;
    QString addressableType;
    QString addressableId;
    QString type = QStringLiteral("primary");
    std::optional<QString> label;
    QString addressLine1;
    std::optional<QString> addressLine2;
    QString city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country;
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;
    std::optional<QString> contactEmail;
    bool isPrimary = false;
    bool isBilling = false;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> notes;
    std::optional<QString> accessInstructions;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<QString> formattedAddress;
    std::optional<QString> typeLabel;
    // Coordinates the backend sent in a form this side could not read, written back unchanged.
    OpaqueJson unread;

    static Address fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    Address();
    Address(const Address &);
    Address(Address &&) noexcept;
    Address &operator=(const Address &);
    Address &operator=(Address &&) noexcept;
    ~Address();
    bool operator==(const Address &) const;

    // The geocoded one-line address when there is one; else the parts joined by ", ", the
    // country left out when it is "US".
    [[nodiscard]] QString displayAddress() const;
};

std::size_t qHash(const Address &value, std::size_t seed = 0);
