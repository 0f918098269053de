/*
 * Builds two kinds of task row, one for the user's own tasks and one for tasks asked of someone
 * else. Both constructors lay out a fixed set of widgets from the task and the given time, sharing
 * the title and pill helpers. Each row keeps a copy of its task and sends it with its signals, so
 * a listener needs no lookup. Nothing here updates a row afterwards: a changed task or a later
 * time needs a new row.
 */
#include "presentation/common/tasks/my_task_rows.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "presentation/common/tasks/task_date_row.h"
#include "presentation/common/tasks/task_display.h"
#include "presentation/common/tasks/task_priority_bar.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Opacity of a pill's background; its text uses the same base colour at a readable strength.
constexpr qreal kRowTint = 0.12;

QLabel *rowTitle(const Task &task, QWidget *parent)
{
    auto *title = new QLabel(parent);
    title->setObjectName(u"taskRowTitle"_s);
    // Keeps markup typed into a title from being rendered: "<b>Call</b>" shows with its tags.
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    font.setStrikeOut(task.status == TaskStatus::Completed);
    title->setFont(font);
    title->setText(task.title);
    // An explicit minimum replaces the label's own, which for a single line is the width of the
    // whole text. Without it a long title would keep the row from getting narrower.
    title->setMinimumWidth(40);
    return title;
}

// The pill takes functions instead of finished colours. They capture the colour by value because
// they live on in the pill after this call has returned.
PillLabel *tintedPill(QRgb color, const QString &text, QWidget *parent)
{
    const QColor shown = argb(color);
    auto *pill = new PillLabel([shown] { return ui::withAlpha(shown, kRowTint); },
        [shown] { return readableAccent(shown); }, parent);
    QFont font = pill->font();
    font.setPointSizeF(10);
    pill->setFont(font);
    pill->setText(text);
    return pill;
}

} // namespace

// The text and state shown come from `task`, while the signals send the copy in _task, which stays
// valid after the caller's task is gone.
MyTaskRow::MyTaskRow(
    const Task &task, const QDateTime &now, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _task(task)
    , _complete(new ui::IconButton(
          task.status == TaskStatus::Completed ? u"check_circle"_s : u"radio_button_unchecked"_s,
          ui::IconButton::Variant::Standard, this))
{
    setObjectName(u"myTaskRow"_s);
    setCursor(Qt::PointingHandCursor);
    const bool completed = task.status == TaskStatus::Completed;
    _complete->setObjectName(u"taskQuickComplete"_s);
    _complete->setFixedSize(28, 28);
    if (completed)
        _complete->setContentColor(argb(fixedcolors::kForest));
    // A completed task cannot be completed again from here: its button still shows the check but
    // takes no clicks.
    _complete->setEnabled(!completed);
    // Asks for completion without changing the row; the icon and the title stay as they were
    // built.
    connect(_complete, &ui::IconButton::clicked, this, [this] { emit completeRequested(_task); });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->addWidget(_complete);
    row->addWidget(taskPriorityBar(task.priority, 32, this));
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    column->addWidget(rowTitle(task, this));
    // A task without a project name gets no line for it, instead of an empty one.
    if (task.projectName) {
        auto *project = new QLabel(*task.projectName, this);
        project->setTextFormat(Qt::PlainText);
        keepMutedText(project);
        column->addWidget(project);
    }
    column->addWidget(new TaskDateRow(task, now, l10n, this));
    // The stretch gives the spare width to the text, which pushes the avatar and the badge to the
    // right edge.
    row->addLayout(column, 1);
    if (task.creatorName) {
        // A creator without a picture passes an empty address; the name is given as well.
        auto *avatar = new UserAvatar({ .avatarUrl = task.creatorAvatar.value_or(QString()),
                                          .name = *task.creatorName,
                                          .radius = 11 },
            this);
        avatar->setToolTip(*task.creatorName);
        row->addWidget(avatar);
    }
    // Judged against the same `now` that the date row receives, so the two cannot disagree over a
    // deadline that passes while the row is being built.
    if (task.isOverdue(ManualClock(now))) {
        auto *badge = tintedPill(fixedcolors::kBrick, u"Overdue"_s, this);
        badge->setObjectName(u"taskOverdueBadge"_s);
        row->addWidget(badge);
    }
}

// The release goes to the widget that was pressed even when the pointer has left it, so the
// position is checked: pressing a row 50 high and letting go at y = 70 activates nothing. Other
// buttons are ignored too.
void MyTaskRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated(_task);
    QWidget::mouseReleaseEvent(event);
}

// Unlike the user's own row this one offers no button, so the sole request it can send is
// activated().
RequestedTaskRow::RequestedTaskRow(
    const Task &task, const QDateTime &now, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _task(task)
{
    setObjectName(u"requestedTaskRow"_s);
    setCursor(Qt::PointingHandCursor);
    const bool completed = task.status == TaskStatus::Completed;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // An icon and not a button: a check once the task is completed, an arrow for any other status.
    row->addWidget(new IconView(completed ? u"check_circle"_s : u"arrow_forward"_s, 20,
        argb(completed ? fixedcolors::kForest : fixedcolors::kBlue500), this));
    row->addWidget(taskPriorityBar(task.priority, 32, this));
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    column->addWidget(rowTitle(task, this));
    // Picture and name are added together or not at all, so an unassigned task goes straight from
    // title to dates.
    if (task.assigneeName) {
        auto *person = new QHBoxLayout;
        person->addWidget(new UserAvatar({ .avatarUrl = task.assigneeAvatar.value_or(QString()),
                                             .name = *task.assigneeName,
                                             .radius = 8 },
            this));
        auto *name = new QLabel(*task.assigneeName, this);
        name->setTextFormat(Qt::PlainText);
        keepMutedText(name);
        person->addWidget(name, 1);
        column->addLayout(person);
    }
    column->addWidget(new TaskDateRow(task, now, l10n, this));
    row->addLayout(column, 1);
    // Shown whatever the status, with colour and wording both taken from it. A completed task
    // therefore has the check, the struck-out title and this pill.
    auto *status
        = tintedPill(taskStatusColor(task.status), taskStatusLabel(task.status, l10n), this);
    status->setObjectName(u"taskStatusChip"_s);
    row->addWidget(status);
}

// Dragging off the row before letting go cancels the click, as in MyTaskRow.
void RequestedTaskRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated(_task);
    QWidget::mouseReleaseEvent(event);
}
