/*
 * Hands every contact operation to the datasource and awaits the reply, adding no cache, no
 * argument checks and no translation of failures. The parameters are taken by value, so they live
 * in the coroutine frame and a caller's temporaries may go away while the request is pending.
 */
#include "data/repositories/clients/contact_repository.h"

#include "data/datasources/clients/contact_datasource.h"
#include "data/models/clients/contact.h"

ContactRepository::ContactRepository(std::shared_ptr<ContactDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

QCoro::Task<QList<Contact>> ContactRepository::getClientContacts(QString clientId)
{
    // The id is moved out because nothing reads it afterwards; code added after the await must not
    // use it.
    co_return co_await _datasource->getClientContacts(std::move(clientId));
}

QCoro::Task<Contact> ContactRepository::createContact(QString clientId, ContactFields contact)
{
    co_return co_await _datasource->createContact(std::move(clientId), std::move(contact));
}

QCoro::Task<Contact> ContactRepository::updateContact(
    QString clientId, QString contactId, ContactFields contact)
{
    co_return co_await _datasource->updateContact(
        std::move(clientId), std::move(contactId), std::move(contact));
}

QCoro::Task<> ContactRepository::deleteContact(QString clientId, QString contactId)
{
    co_await _datasource->deleteContact(std::move(clientId), std::move(contactId));
}

QCoro::Task<Contact> ContactRepository::setPrimaryContact(QString clientId, QString contactId)
{
    co_return co_await _datasource->setPrimaryContact(std::move(clientId), std::move(contactId));
}
