#pragma once

#include "data/models/projects/project.h"

#include "ui/dialog.h"

#include <QList>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class RadioButton;
}

/// What becomes of a deleted client's projects.
enum class ClientDeleteChoice { detachProjects, archiveProjects };

/// Whether the project belongs to an account, which a detached project keeps.
bool projectTiedToAccount(const Project &project);
/// The lines naming the projects: the first six, then "+" and the number of the others.
QStringList clientDeleteProjectLines(const QList<Project> &projects, const AppLocalizations &l10n);

/// Asks what becomes of the projects of the clients about to be deleted; it deletes nothing.
class ClientDeleteDialog : public ui::Dialog {
    Q_OBJECT
public:
    ClientDeleteDialog(state::Scope &scope, QStringList clientIds, const QString &question,
        const QString &title, QWidget *parent);

    /// The choice, or none when the user backs out. An empty title is "Delete Client".
    static QCoro::Task<std::optional<ClientDeleteChoice>> show(QWidget *context,
        state::Scope &scope, QStringList clientIds, QString question, QString title);

    [[nodiscard]] ClientDeleteChoice choice() const { return _choice; }

private:
    QCoro::Task<> loadProjects(QStringList clientIds);
    void choose(ClientDeleteChoice choice);

    state::Scope &_scope;
    ClientDeleteChoice _choice = ClientDeleteChoice::archiveProjects;
    QLabel *_projects;
    ui::RadioButton *_detach;
    ui::RadioButton *_archive;
};
