#pragma once

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;
class ActivityTypeLookup;
struct AuthCompany;
struct ScheduledActivity;

// One number of a person, as entered, with what kind of number it is.
struct ContactPhone {
    QString number;
    QString label;

    bool operator==(const ContactPhone &) const = default;
};

// One person of a job the crew may call or write to: the project's client or a site contact.
struct ContactBlock {
    QString name;
    QString roleLabel;
    bool isClient = false;
    QList<ContactPhone> phones;
    std::optional<QString> email;
    // The client's country, completing numbers written without a country code.
    std::optional<QString> countryHint;

    bool operator==(const ContactBlock &) const = default;
};

// The client first (when it has a number or an address), then the site contacts shown on
// activities that have a name or a phone, in the project's order; a contact without a name is
// named by the phone, read in the company's `country`.
[[nodiscard]] QList<ContactBlock> activityContactBlocks(const ScheduledActivity &activity,
    const AppLocalizations &l10n, const std::optional<QString> &country);

// The message asking the client to confirm the appointment, and where it can go.
struct ConfirmationRequest {
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> countryHint;
    QString subject;
    QString message;
};

// None when the activity's project has no client or the client has neither phone nor e-mail.
[[nodiscard]] std::optional<ConfirmationRequest> confirmationRequestFor(
    const ScheduledActivity &activity, const std::optional<AuthCompany> &company,
    const ActivityTypeLookup &types, const AppLocalizations &l10n);
