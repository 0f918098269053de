#pragma once

#include "data/models/identity/user_settings.h"
#include "data/models/projects/job_workflow_settings.h"
#include "data/models/projects/kanban_stage.h"
#include "data/models/projects/project_checklist.h"
#include "presentation/common/checklist/checklist_template.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;
namespace ui {
class TextField;
} // namespace ui
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A project's production checklist: the completion, the fixed items when the company shows
/// them with who did each and when, the room's details, whether it is ready for production or
/// what is pending, the custom items one category at a time (searchable once there are six;
/// with the company's default checklist to apply while there are none), the notes and the
/// history of changes, and the offer to create the checklist when the project has none. A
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
    using Change = std::function<QCoro::Task<>()>;

    /// Who did an item and when, or who ignored it.
    struct ItemMarks {
        std::optional<QString> doneBy;
        QString doneAt;
        std::optional<QString> ignoredBy;
        QString ignoredAt;
        QString deadline;
        bool overdue = false;
        std::optional<QString> assignee;
        QString assigneeAvatar;
        QString option;
        /// The item's own colour; invalid when it has none.
        QColor accent;
        /// The name of the item's own icon; empty when it has none.
        QString icon;
        QString added;
    };

    void watchSources();
    void render();
    void renderHeader(const std::optional<ProjectChecklist> &checklist);
    void buildContent(const ProjectChecklist &checklist, QVBoxLayout *column);
    void buildFixedItems(const ProjectChecklist &checklist, QVBoxLayout *column);
    void buildRoomDetails(const ProjectChecklist &checklist, QVBoxLayout *column);
    void buildReadiness(const ProjectChecklist &checklist, QVBoxLayout *column);
    void buildCustomItems(const QList<CustomChecklistItem> &items, QVBoxLayout *column);
    void searchChanged(const QString &text);
    QWidget *syncButton(QWidget *page);
    void applyTemplates(const ChecklistTemplates &templates);
    QWidget *itemRow(const QString &name, const QString &title, const QString &subtitle, bool done,
        bool ignored, const ItemMarks &marks, Change toggle, Change ignore, Change remove = {},
        std::function<void()> pickOption = {});
    void addMarks(QVBoxLayout *texts, bool done, bool ignored, const ItemMarks &marks,
        const std::function<void()> &pickOption);
    void pickOption(QString busyName, CustomChecklistItem item);
    QWidget *itemMenuButton(const QString &name, bool ignored, Change ignore, Change remove);
    QWidget *ignoreButton(const QString &name, bool ignored, Change ignore);
    void run(const QString &busyName, Change change);

    state::Scope &_scope;
    QString _projectId;
    state::AsyncValue<std::optional<ProjectChecklist>> _state
        = state::AsyncValue<std::optional<ProjectChecklist>>::loading();
    bool _showDefaultItems = false;
    ChecklistTemplates _templates;
    JobWorkflowSettings _workflow;
    bool _settingsRead = false;
    std::optional<UserSettings> _userSettings;
    bool _showMoney = false;
    QList<KanbanStage> _stages;
    std::optional<QString> _projectStageId;
    QString _category;
    bool _categoryChosen = false;
    QString _search;
    QString _busy;
    state::Subscription _checklistWatch;
    state::Subscription _settingsWatch;
    std::vector<state::Subscription> _watches;
    ui::TextField *_searchField = nullptr;
    QWidget *_headerTail = nullptr;
    QWidget *_page = nullptr;
};
