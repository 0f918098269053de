/*
 * Lays out a task's details in one column: its origin, its dates, a flow of chips and a
 * description of limited height. Everything is built once in the constructor and the task is not
 * kept, so a changed task needs a new widget. The two build methods each return a finished child,
 * but the one for the origin may return null, and the constructor then leaves that row out. The
 * word for a priority is a free function, so other views can use it as well.
 */
#include "presentation/common/tasks/task_sheet_meta.h"

#include "core/theme/argb.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/preferences_profile.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/tasks/task_date_row.h"
#include "presentation/common/tasks/task_display.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMetaDescriptionLines = 3;

// The plain format matters because a label guesses by default, and a name or description that
// looks like rich text would be rendered as such.
QLabel *metaLabel(const QString &text, QWidget *parent, qreal pointSize = 10)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    label->setFont(font);
    return label;
}

QWidget *metaChip(const QString &icon, const QString &text, const QColor &color, QWidget *parent)
{
    auto *chip = new QWidget(parent);
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(new IconView(icon, 11, color, chip));
    auto *label = metaLabel(text, chip);
    setTextColor(label, color);
    row->addWidget(label);
    return chip;
}

// True only when the metadata is an object whose action is present and not null. The order of the
// tests counts: at() throws when the key is missing, so contains() has to come first.
bool hasWorkflowAction(const Task &task)
{
    return task.metadata && task.metadata->isObject()
        && task.metadata->json().contains("workflow_action")
        && !task.metadata->json().at("workflow_action").is_null();
}

} // namespace

QString taskPriorityLocalizedLabel(TaskPriority priority, const AppLocalizations &l10n)
{
    switch (priority) {
    case TaskPriority::Low:
        return texts::low(l10n);
    case TaskPriority::Medium:
        return texts::projectPriorityMedium(l10n);
    case TaskPriority::High:
        return texts::high(l10n);
    case TaskPriority::Urgent:
        return texts::urgent(l10n);
    }
    // Reached only by a value outside the four cases, which then reads as medium. As the switch
    // has no default, a compiler can warn when a new priority is not handled.
    return texts::projectPriorityMedium(l10n);
}

TaskSheetMeta::TaskSheetMeta(
    const Task &task, const QDateTime &now, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"taskSheetMeta"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    if (QWidget *origin = buildOrigin(task, l10n))
        column->addWidget(origin);
    column->addWidget(new TaskDateRow(task, now, l10n, this));
    column->addWidget(buildChips(task, l10n));
    // A missing description and one of nothing but spaces both end up empty here and add no row.
    const QString description = task.description.value_or(QString()).trimmed();
    if (!description.isEmpty()) {
        auto *text = metaLabel(description, this, 11);
        text->setObjectName(u"taskMetaDescription"_s);
        text->setWordWrap(true);
        // A label has no limit on its lines, so its height is capped instead: with a line spacing
        // of 18 pixels, three lines give 54. The metrics depend on the font, which metaLabel() has
        // set by now.
        text->setMaximumHeight(text->fontMetrics().lineSpacing() * kMetaDescriptionLines);
        keepMutedText(text);
        column->addWidget(text);
    }
}

QWidget *TaskSheetMeta::buildOrigin(const Task &task, const AppLocalizations &l10n)
{
    const std::optional<QString> creator = task.creatorName;
    // A manual task without a creator has no origin to tell. Past this test a manual task has a
    // name, which is why the branch below dereferences it without asking again.
    if (task.isManual() && !creator)
        return nullptr;
    auto *origin = new QWidget(this);
    auto *row = new QHBoxLayout(origin);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    QLabel *text = nullptr;
    if (task.isManual()) {
        row->addWidget(new UserAvatar(
            { .avatarUrl = task.creatorAvatar.value_or(QString()), .name = *creator, .radius = 8 },
            origin));
        text = metaLabel(texts::createdBy(l10n) + u' ' + *creator, origin, 11);
        keepMutedText(text);
    } else {
        // A task that is not manual comes from a workflow if its metadata names an action, and
        // from the system otherwise. The creator is optional here: with one, the text gains a dot
        // and who triggered it; without one, it stays at the first part.
        const bool workflow = hasWorkflowAction(task);
        const QColor primary = ui::theme().colors.primary;
        row->addWidget(new IconView(
            workflow ? u"auto_awesome"_s : u"settings_suggest"_s, 12, primary, origin));
        QString said = workflow ? texts::workflowDesigner(l10n) : texts::themeSystem(l10n);
        if (creator)
            said += u" · "_s + texts::triggeredBy(l10n, *creator);
        text = metaLabel(said, origin, 11);
        QFont font = text->font();
        font.setWeight(QFont::DemiBold);
        text->setFont(font);
        // The colour is passed as a function, so it is read from the theme at each call, while the
        // icon above got the value of the moment.
        keepTextColor(text, [] { return ui::theme().colors.primary; });
    }
    text->setObjectName(u"taskMetaOrigin"_s);
    row->addWidget(text);
    row->addStretch();
    return origin;
}

// The priority chip is the one that is there for every task; the project code before it and the
// assignee after it appear only when the task has them.
QWidget *TaskSheetMeta::buildChips(const Task &task, const AppLocalizations &l10n)
{
    auto *chips = new QWidget(this);
    auto *flow = new ui::FlowLayout(chips, 8);
    flow->setRowSpacing(4);
    if (task.projectCode)
        flow->addWidget(new ProjectCodeBadge(*task.projectCode, false, chips));
    flow->addWidget(metaChip(taskPriorityIconName(task.priority),
        taskPriorityLocalizedLabel(task.priority, l10n),
        readableAccent(argb(taskPriorityColor(task.priority))), chips));
    if (task.assigneeName)
        flow->addWidget(metaChip(
            u"assignment_ind"_s, *task.assigneeName, ui::theme().colors.onSurfaceVariant, chips));
    return chips;
}
