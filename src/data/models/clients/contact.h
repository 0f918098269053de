#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// A person to reach at a client, a business account or a supplier.
struct Contact {
    QString id;
    std::optional<QString> clientId;
    std::optional<QString> accountId;
    std::optional<QString> supplierId;
    QString companyId;
    QString firstName;
    std::optional<QString> lastName;
    std::optional<QString> title;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> phone2;
    std::optional<QString> cell;
    QString contactType = QStringLiteral("primary");
    bool isPrimary = false;
    bool receiveQuotes = true;
    bool receiveInvoices = true;
    bool receiveUpdates = true;
    std::optional<QString> notes;
    std::optional<QString> externalId;
    std::optional<DateTime> importedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<QString> fullName;
    std::optional<QString> contactTypeLabel;

    static Contact fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    Contact();
    Contact(const Contact &);
    Contact(Contact &&) noexcept;
    Contact &operator=(const Contact &);
    Contact &operator=(Contact &&) noexcept;
    ~Contact();
    bool operator==(const Contact &) const;

    // Any of the three phones holds a text; blanks count as a phone.
    [[nodiscard]] bool hasPhone() const;
    [[nodiscard]] bool hasEmail() const;
    // The backend's full name when it sent one, even an empty one; else first and last name.
    [[nodiscard]] QString displayName() const;
};

std::size_t qHash(const Contact &value, std::size_t seed = 0);
