/*
 * Supplies the contact import tests with a ready-made address book and a device source that serves
 * it without a real phone. Tests steer the source through its public fields, which its coroutines
 * read when called, and use its counters to see what was asked of it.
 */
#pragma once

#include "core/errors/app_exception.h"
#include "data/datasources/clients/contact_import_datasource.h"
#include "data/datasources/clients/device_contacts_datasource.h"

#include <QList>

#include <memory>
#include <optional>

namespace contactimporttest {

// Everything but the id and the name may be left out, so a test spells out just the fields it is
// about.
inline DeviceContact deviceContact(const QString &id, const QString &name,
    QList<DeviceContactPhone> phones = {}, QList<ContactEmail> emails = {},
    std::optional<QString> company = std::nullopt)
{
    DeviceContact contact;
    contact.id = id;
    contact.displayName = name;
    contact.phones = std::move(phones);
    contact.emails = std::move(emails);
    contact.company = std::move(company);
    return contact;
}

/// A shop owner's phone: accents, several phones and e-mails, a company, and people who are
/// clients already (by e-mail in another case, by a phone written another way).
inline QList<DeviceContact> shopOwnersPhone()
{
    // Deliberately not in name order, so sorting shows. c2 has no phone, c3 neither e-mail nor
    // company, c4 no e-mail.
    return {
        deviceContact(QStringLiteral("c1"), QStringLiteral("Óscar Pereira"),
            { { QStringLiteral("+351 912 555 010"), QStringLiteral("mobile"), false },
                { QStringLiteral("21 555 0101"), QStringLiteral("work"), true } },
            { { QStringLiteral("oscar@oakpine.pt"), QStringLiteral("work"), false },
                { QStringLiteral("oscar.p@mail.pt"), QStringLiteral("home"), false } },
            QStringLiteral("Oak & Pine Carpintaria")),
        deviceContact(QStringLiteral("c2"), QStringLiteral("ana lima"), {},
            { { QStringLiteral("ANA.LIMA@Example.com"), QStringLiteral("home"), true } }),
        deviceContact(QStringLiteral("c3"), QStringLiteral("Bruno Sá"),
            { { QStringLiteral("(912) 345-678"), QStringLiteral("home"), false } }),
        deviceContact(QStringLiteral("c4"), QStringLiteral("Zé Oakley"),
            { { QStringLiteral("933 100 200"), QStringLiteral("mobile"), false } }, {},
            QStringLiteral("Builders Lda")),
    };
}

/// The device's address book as a test sets it.
class FakeContacts final : public DeviceContactsDataSource {
public:
    // What a check reports now; fetchContacts() obeys it too.
    ContactsPermissionStatus status = ContactsPermissionStatus::granted;
    // What the next request will give. It replaces the status, so later checks and reads agree
    // with the answer.
    ContactsPermissionStatus answer = ContactsPermissionStatus::granted;
    QList<DeviceContact> contacts = shopOwnersPhone();
    int permissionRequests = 0;
    int settingsOpened = 0;

    QCoro::Task<ContactsPermissionStatus> checkPermission() override { co_return status; }
    QCoro::Task<ContactsPermissionStatus> requestPermission() override
    {
        ++permissionRequests;
        status = answer;
        co_return answer;
    }
    QCoro::Task<QList<DeviceContact>> fetchContacts() override
    {
        // The exception carries true when the refusal is permanent and false when asking again is
        // still possible.
        if (status != ContactsPermissionStatus::granted)
            throw ContactsPermissionDeniedException(
                status == ContactsPermissionStatus::permanentlyDenied);
        // A copy: the address book stays as it is for the next read.
        co_return QList<DeviceContact>(contacts);
    }
    QCoro::Task<> openSettings() override
    {
        ++settingsOpened;
        co_return;
    }
};

} // namespace contactimporttest
