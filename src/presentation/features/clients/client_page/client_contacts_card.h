#pragma once

#include "data/models/clients/client.h"
#include "data/models/clients/contact.h"

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace plugins {
class UrlLauncher;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How to reach a client: its own e-mail and phones as links, and its contact people with
/// their add, edit, delete and make-primary actions.
class ClientContactsCard : public QWidget {
    Q_OBJECT
public:
    /// `launcher` opens the links in outside applications; none: they open nothing.
    ClientContactsCard(state::Scope &scope, Client client, plugins::UrlLauncher *launcher,
        QWidget *parent = nullptr);
    ~ClientContactsCard() override;

private:
    QWidget *buildClientLines();
    void renderContacts();
    QWidget *contactRow(const Contact &contact);
    void showContactMenu(const Contact &contact, QWidget *anchor);
    void showContactForm(std::optional<Contact> contact);
    void setPrimaryContact(const Contact &contact);
    void confirmDeleteContact(const Contact &contact);
    void launchPhone(const QString &number);
    void launchWhatsApp(const QString &number);
    void launchEmail(const QString &address);
    void editClient();

    state::Scope &_scope;
    Client _client;
    QPointer<plugins::UrlLauncher> _launcher;
    QVBoxLayout *_contacts;
    QWidget *_contactList = nullptr;
    state::Subscription _watch;
};
