#pragma once

#include "data/models/clients/client_requests.h"
#include "data/models/clients/contact.h"
#include "data/repositories/clients/contact_repository.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The contact people of one client; every change reloads the list from the backend.
class ClientContactsCrudNotifier final : public state::AsyncNotifier<QList<Contact>> {
public:
    explicit ClientContactsCrudNotifier(QString clientId)
        : _clientId(std::move(clientId))
    { }

    QCoro::Task<QList<Contact>> build() override;
    QCoro::Task<Contact> createContact(ContactFields contact);
    QCoro::Task<Contact> updateContact(QString contactId, ContactFields contact);
    /// Ends once the backend deleted it, even when the reload that follows fails; throws
    /// `AppException` when the backend refused.
    QCoro::Task<void> deleteContact(QString contactId);
    QCoro::Task<void> setPrimary(QString contactId);

private:
    QString _clientId;
};

/// The contact people of one business account; every change reloads the list.
class AccountContactsNotifier final : public state::AsyncNotifier<QList<Contact>> {
public:
    explicit AccountContactsNotifier(QString accountId)
        : _accountId(std::move(accountId))
    { }

    QCoro::Task<QList<Contact>> build() override;
    QCoro::Task<Contact> createContact(AccountContactFields contact);
    QCoro::Task<Contact> updateContact(QString contactId, AccountContactFields contact);
    QCoro::Task<void> deleteContact(QString contactId);

private:
    QString _accountId;
};

inline const auto clientContactsCrudProvider
    = state::asyncNotifierProviderFamily<ClientContactsCrudNotifier, QString>();
inline const auto accountContactsProvider
    = state::asyncNotifierProviderFamily<AccountContactsNotifier, QString>();
