#pragma once

#include "data/models/projects/project.h"

#include "ui/dialog.h"

#include <QStringList>

#include <qcoro/qcorotask.h>

#include <vector>

class AppLoader;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class Checkbox;
class TextField;
} // namespace ui

/// Renames a phase and chooses which areas of the project's drawing belong to it; an area held
/// by another phase may be taken over. Saving sends the change and closes on success.
class EditPhaseDialog : public ui::Dialog {
    Q_OBJECT
public:
    EditPhaseDialog(
        state::Scope &scope, const ProjectPhase &phase, const Project &project, QWidget *parent);

    /// Opens the dialog and completes when it has closed.
    static QCoro::Task<> show(
        QWidget *context, state::Scope &scope, ProjectPhase phase, Project project);

    [[nodiscard]] const QStringList &chosenAreas() const { return _chosen; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void toggleArea(const QString &areaId, bool checked);
    void refresh();
    QCoro::Task<> save();

    state::Scope &_scope;
    QString _projectId;
    QString _phaseId;
    QStringList _shapeIds;
    QStringList _chosen; // in the order they were added
    ui::TextField *_name;
    std::vector<ui::Checkbox *> _areaBoxes;
    ui::Button *_cancel;
    ui::Button *_save;
    AppLoader *_loader;
    bool _saving = false;
};
