#pragma once

#include "data/models/clients/address.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

struct Project;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A site where one of the client's projects takes place.
struct JobSiteEntry {
    QString address;
    QString label;
    QString projectId;

    bool operator==(const JobSiteEntry &) const = default;
};

/// The distinct sites of the projects, in list order, at most four; two addresses that differ
/// only in letter case are one site, kept as the first project wrote it.
[[nodiscard]] QList<JobSiteEntry> jobSiteAddresses(const QList<Project> &projects);

/// The client's addresses with their marks and actions, then the sites of its projects.
class ClientAddressesSection : public QWidget {
    Q_OBJECT
public:
    ClientAddressesSection(state::Scope &scope, QString clientId, QWidget *parent = nullptr);
    ~ClientAddressesSection() override;

private:
    void render();
    QWidget *addressTile(const Address &address);
    QWidget *jobSites(const QList<JobSiteEntry> &sites);
    void showAddressForm(std::optional<Address> address);
    void showAddressMenu(const Address &address, QWidget *anchor);
    void mark(const Address &address, bool primary);
    void confirmDelete(const Address &address);

    state::Scope &_scope;
    QString _clientId;
    QVBoxLayout *_body;
    QWidget *_content = nullptr;
    state::Subscription _addresses;
    state::Subscription _projects;
};
