#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One phone number of a device contact; `label` is "home", "main", "mobile", "work" or "other".
struct DeviceContactPhone {
    QString number;
    QString label;
    bool isPrimary = false;

    [[nodiscard]] QString toText() const;
    bool operator==(const DeviceContactPhone &) const = default;
};

// One e-mail address of a device contact; `label` is "home", "work" or "personal".
struct ContactEmail {
    QString address;
    QString label;
    bool isPrimary = false;

    [[nodiscard]] QString toText() const;
    bool operator==(const ContactEmail &) const = default;
};

// A device contact's postal address; the device may give empty parts as well as none.
struct ContactAddress {
    std::optional<QString> street;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> postalCode;
    std::optional<QString> country;

    /// The parts that are given, on one line joined by ", ".
    [[nodiscard]] QString formatted() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ContactAddress &) const = default;
};

// A person of the device's address book, as the contact import reads and shows them.
struct DeviceContact {
    QString id;
    QString displayName;
    std::optional<QString> givenName;
    std::optional<QString> familyName;
    std::optional<QString> company;
    QList<DeviceContactPhone> phones;
    QList<ContactEmail> emails;
    std::optional<ContactAddress> address;
    std::optional<QString> note;
    std::optional<QByteArray> avatar;
    // Kept for the device's own time stamp, which the address book reading never fills.
    std::optional<QString> lastModified;

    /// The first number, whichever the device flags; empty without phones.
    [[nodiscard]] QString primaryPhone() const;
    /// The first address, whichever the device flags; empty without e-mails.
    [[nodiscard]] QString primaryEmail() const;
    /// One or two capital letters for the avatar: the first letters of the first and the last
    /// word of the name; "?" for no name.
    [[nodiscard]] QString initials() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DeviceContact &) const = default;
};

// Raised by the device's contacts when the user has not let the application read them.
class ContactsPermissionDeniedException : public std::exception {
public:
    explicit ContactsPermissionDeniedException(bool isPermanentlyDenied);

    [[nodiscard]] bool isPermanentlyDenied() const { return _isPermanentlyDenied; }
    [[nodiscard]] QString toText() const;
    [[nodiscard]] const char *what() const noexcept override { return _what.c_str(); }

private:
    bool _isPermanentlyDenied;
    std::string _what;
};
