#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The account's own documents in a file browser and, below, the account's projects, each of
/// which unfolds into that project's file browser.
class AccountFilesSection : public QWidget {
    Q_OBJECT
public:
    AccountFilesSection(state::Scope &scope, QString accountId, QWidget *parent = nullptr);

private:
    void showProjects();

    state::Scope &_scope;
    QString _accountId;
    QVBoxLayout *_projects;
    state::Subscription _projectsWatch;
};
