#pragma once

#include "data/models/projects/project.h"
#include "data/models/projects/project_extensions.h"

#include "presentation/common/widgets/dialogs/responsive_dialog.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <vector>

class AppLoader;
class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class Checkbox;
class IconButton;
class TextField;
} // namespace ui

/// Divides a project into phases, or adds phases to one that has some: one draft per phase to
/// create, each with a name and the drawing areas it takes (an area in one draft at most); the
/// backend gathers the areas left unchosen into a phase of their own.
class SplitPhasesDialog : public ResponsiveDialog {
    Q_OBJECT
public:
    SplitPhasesDialog(state::Scope &scope, const Project &project, QWidget *parent);

    /// True once the phases were created; false when the dialog closed otherwise.
    static QCoro::Task<bool> show(QWidget *context, state::Scope &scope, Project project);
    /// The same for the openers that go on alike whatever the outcome.
    static QCoro::Task<> present(QWidget *context, state::Scope &scope, Project project);

    [[nodiscard]] bool created() const { return _created; }

private:
    SplitPhasesDialog(
        state::Scope &scope, const Project &project, QWidget *parent, QWidget *content);

    struct DraftRow {
        QWidget *box = nullptr;
        ui::TextField *name = nullptr;
        ui::IconButton *remove = nullptr;
        std::vector<ui::Checkbox *> areaBoxes;
        QStringList chosen; // in the order they were chosen
    };

    void addDraft(const QString &name, const QStringList &chosen);
    void removeDraft(QWidget *box);
    void toggleArea(QWidget *box, const QString &areaId, bool checked);
    void refresh();
    [[nodiscard]] bool canSubmit() const;
    [[nodiscard]] bool movesAnArea() const;
    QCoro::Task<> submit();
    void setSubmitting(bool submitting);

    state::Scope &_scope;
    QString _projectId;
    bool _adding;
    QList<DrawingAreaSummary> _areas; // those with an id
    QHash<QString, QString> _ownerByArea; // area id to the name of the phase holding it
    std::vector<DraftRow> _drafts;
    QVBoxLayout *_draftColumn;
    ui::Button *_addDraft;
    ui::Button *_cancel;
    ui::Button *_submit;
    AppLoader *_loader;
    bool _submitting = false;
    bool _created = false;
};
