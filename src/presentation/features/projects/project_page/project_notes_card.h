#pragma once

#include "data/models/projects/project.h"

#include "state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QVBoxLayout;

namespace ui {
class Dialog;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whether editing changed a stored note: its trimmed text against the stored one trimmed (an
/// absent note counts as empty).
bool projectNoteChanged(const std::optional<QString> &stored, const QString &edited);

/// The project's notes, which the client also sees on documents, and its internal notes, one at a
/// time after a toggle; editing sends only the text being edited.
class ProjectNotesCard : public QWidget {
    Q_OBJECT
public:
    ProjectNotesCard(state::Scope &scope, QString projectId, QWidget *parent = nullptr);
    ~ProjectNotesCard() override;

private:
    void render();
    [[nodiscard]] std::optional<QString> currentText() const;
    QWidget *titleActions(const std::optional<QString> &text);
    void edit();
    QCoro::Task<> saveNote(QPointer<ui::Dialog> dialog, bool internal, QString text);

    state::Scope &_scope;
    QString _projectId;
    std::optional<Project> _project;
    bool _internal = false;
    bool _saving = false;
    QVBoxLayout *_layout;
    QWidget *_card = nullptr;
    state::Subscription _bundle;
};
