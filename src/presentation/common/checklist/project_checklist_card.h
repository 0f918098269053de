#pragma once

#include "data/models/projects/project_checklist.h"
#include "presentation/common/checklist/checklist_template.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A project's production checklist: the completion, the fixed items when the company shows
/// them, the custom items (with the company's default checklist to apply while there are none),
/// and the offer to create the checklist when the project has none. A
/// checklist that could not be read shows the failure with a retry instead.
class ProjectChecklistCard : public QWidget {
    Q_OBJECT
public:
    ProjectChecklistCard(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

    /// Asks for a new item's description and adds it.
    void addItem();

signals:
    void rendered();

private:
    using Change = std::function<QCoro::Task<bool>()>;

    void render();
    void buildContent(const ProjectChecklist &checklist, QVBoxLayout *column);
    QWidget *syncButton(QWidget *page);
    void applyTemplates(const ChecklistTemplates &templates);
    QWidget *itemRow(const QString &name, const QString &title, const QString &subtitle, bool done,
        bool ignored, Change toggle, Change ignore);
    void run(const QString &busyName, Change change);

    state::Scope &_scope;
    QString _projectId;
    state::AsyncValue<std::optional<ProjectChecklist>> _state
        = state::AsyncValue<std::optional<ProjectChecklist>>::loading();
    bool _showDefaultItems = false;
    ChecklistTemplates _templates;
    bool _settingsRead = false;
    QString _busy;
    state::Subscription _checklistWatch;
    state::Subscription _settingsWatch;
    QWidget *_page = nullptr;
};
