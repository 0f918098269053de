#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class QVBoxLayout;
struct ClientFilesResponse;
struct ClientProjectFiles;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Every file of a client's projects, grouped by project under a summary of the storage they
/// take; a group's header opens its project, a file opens outside the application.
class ClientFilesScreen : public QWidget {
    Q_OBJECT
public:
    ClientFilesScreen(state::Scope &scope, QString clientId, QWidget *parent = nullptr);

private:
    void render();
    QWidget *buildList(const ClientFilesResponse &files);
    QWidget *buildSummary(const ClientFilesResponse &files);
    QWidget *buildGroup(const ClientProjectFiles &group);

    state::Scope &_scope;
    QString _clientId;
    QVBoxLayout *_body;
    QWidget *_shown = nullptr;
    state::Subscription _filesWatch;
};
