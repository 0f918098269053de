#pragma once

#include "data/models/clients/contact_requests.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class ContactDatasource;
struct Contact;

/// The contact persons of a client. The HTTP client's failures and the type failure of a reply
/// of the wrong shape reach the caller unchanged.
class ContactRepository {
public:
    explicit ContactRepository(std::shared_ptr<ContactDatasource> datasource);

    QCoro::Task<QList<Contact>> getClientContacts(QString clientId);
    QCoro::Task<Contact> createContact(QString clientId, ContactFields contact);
    QCoro::Task<Contact> updateContact(QString clientId, QString contactId, ContactFields contact);
    QCoro::Task<> deleteContact(QString clientId, QString contactId);
    QCoro::Task<Contact> setPrimaryContact(QString clientId, QString contactId);

private:
    std::shared_ptr<ContactDatasource> _datasource;
};
