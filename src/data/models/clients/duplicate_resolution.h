#pragma once

#include "data/models/clients/client.h"
#include "data/models/clients/device_contact.h"

#include <QString>

#include <optional>

// Why the backend takes a device contact for one of the company's clients.
enum class DuplicateMatchType { exactEmail, exactPhone, fuzzyName, fuzzyNameAndCompany, none };

/// "exact_email", "exact_phone", "fuzzy_name" and "fuzzy_name_and_company"; anything else is
/// `none`.
DuplicateMatchType duplicateMatchTypeFromWire(const QString &value);
/// "DuplicateMatchType.exactEmail".
QString duplicateMatchTypeText(DuplicateMatchType type);

// The backend's verdict on one device contact.
struct DuplicateDetectionResult {
    DeviceContact deviceContact;
    std::optional<Client> existingClient;
    DuplicateMatchType matchType = DuplicateMatchType::none;
    double confidence = 0;

    /// A client was found, and the backend is more than 70 % sure of it.
    [[nodiscard]] bool isLikelyDuplicate() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DuplicateDetectionResult &) const = default;
};
