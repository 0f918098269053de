#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class ProjectFilesSection;
class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The file browser of a client's page: the client's own documents first, then one scope for
/// each of the client's projects once they arrive.
class ClientFilesSection : public QWidget {
    Q_OBJECT
public:
    ClientFilesSection(
        state::Scope &scope, QString clientId, bool canEdit, QWidget *parent = nullptr);

private:
    void showScopes();

    state::Scope &_scope;
    QString _clientId;
    bool _canEdit;
    QVBoxLayout *_column;
    ProjectFilesSection *_browser = nullptr;
    state::Subscription _projectsWatch;
};
