#pragma once

#include <QList>
#include <QString>

#include <optional>

/// A contact person of a client as the contact form gives it; what is absent is not sent.
struct ContactFields {
    QString firstName;
    std::optional<QString> lastName;
    std::optional<QString> title;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> cell;
    bool receiveQuotes = true;
    bool receiveInvoices = true;
    std::optional<QString> notes;

    bool operator==(const ContactFields &) const = default;
};
