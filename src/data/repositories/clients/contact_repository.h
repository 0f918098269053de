#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;
struct Contact;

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

/// The contact persons of a client. The HTTP client's failures and the type failure of a reply
/// of the wrong shape reach the caller unchanged.
class ContactRepository {
public:
    explicit ContactRepository(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Contact>> getClientContacts(QString clientId);
    QCoro::Task<Contact> createContact(QString clientId, ContactFields contact);
    QCoro::Task<Contact> updateContact(QString clientId, QString contactId, ContactFields contact);
    QCoro::Task<> deleteContact(QString clientId, QString contactId);
    QCoro::Task<Contact> setPrimaryContact(QString clientId, QString contactId);

private:
    std::shared_ptr<ApiClient> _client;
};
