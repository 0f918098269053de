/*
 * Draws one task as a row: a tinted icon, a column with the title, description, person, project
 * and chips, and a status pill. The constructor builds it all once from the task and the given
 * time, leaving out the parts that have no data. Clicks end in one of three signals: the event
 * filter takes those on the project and on an open task's due chip, and a release that reaches the
 * tile itself activates the task.
 */
#include "presentation/features/dashboard/tasks/full_task_tile.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/tasks/task_date_chip.h"
#include "presentation/common/tasks/task_display.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"

#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by the icon box and the status pill, so both tints change together.
constexpr qreal kTintOpacity = 0.12;
constexpr int kTileDescriptionLines = 2;

// Plain text is forced because QLabel otherwise guesses the format, and a person or project name
// that looks like markup would be rendered as such.
QLabel *tileLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The 40 x 40 box of the row's symbol, tinted with the priority's colour.
class TaskIconBox : public QWidget {
public:
    TaskIconBox(const Task &task, QWidget *parent)
        : QWidget(parent)
        , _tint(argb(taskPriorityColor(task.priority)))
    {
        setFixedSize(40, 40);
        const bool completed = task.status == TaskStatus::Completed;
        auto *layout = new QHBoxLayout(this);
        // The numbers depend on each other: a 40 pixel box less 9 on either side leaves 22, the
        // size of the icon.
        layout->setContentsMargins(9, 9, 9, 9);
        // Completion replaces the task's own icon and the icon's colour, while the box behind it
        // keeps the priority's tint.
        layout->addWidget(new IconView(completed ? u"check_circle"_s : task.resolvedIcon(), 22,
            completed ? argb(fixedcolors::kForest) : _tint, this));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(_tint, kTintOpacity));
        painter.drawRoundedRect(rect(), 10, 10);
    }

private:
    QColor _tint;
};

} // namespace

FullTaskTile::FullTaskTile(const Task &task, bool showAssignee, const QDateTime &now,
    const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _task(task)
    , _l10n(l10n)
{
    setObjectName(u"fullTaskTile"_s);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.lg,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new TaskIconBox(task, this), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xs);
    // Wrapped texts keep their measured lines: the list lays every row out again on each change.
    auto *title = new WrappedTextLabel(task.title, this);
    title->setObjectName(u"taskTileTitle"_s);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    font.setStrikeOut(task.status == TaskStatus::Completed);
    title->setFont(font);
    // The cap is measured from the label's font, so it has to come after setFont. With a line
    // spacing of 20 it is 42 pixels, room for two lines.
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 2);
    column->addWidget(title);
    if (QWidget *subtitle = buildSubtitle(showAssignee, now))
        column->addWidget(subtitle);
    row->addLayout(column, 1);

    const QColor statusColor = argb(taskStatusColor(task.status));
    // Both functions capture the colour by value, since the pill may call them after the
    // constructor's local is gone.
    auto *status = new PillLabel([statusColor] { return ui::withAlpha(statusColor, kTintOpacity); },
        [statusColor] { return readableAccent(statusColor); }, this);
    status->setObjectName(u"taskStatusChip"_s);
    status->setText(taskStatusLabel(task.status, l10n));
    row->addWidget(status, 0, Qt::AlignTop);
}

QWidget *FullTaskTile::buildSubtitle(bool showAssignee, const QDateTime &now)
{
    auto *subtitle = new QWidget(this);
    auto *column = new QVBoxLayout(subtitle);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    // A missing description and one made only of spaces both end up empty here and get no label,
    // so they leave no gap in the column.
    const QString description = _task.description.value_or(QString()).trimmed();
    if (!description.isEmpty()) {
        auto *text = new WrappedTextLabel(description, subtitle);
        text->setObjectName(u"taskTileDescription"_s);
        text->setMaximumHeight(text->fontMetrics().lineSpacing() * kTileDescriptionLines + 2);
        keepMutedText(text);
        column->addWidget(text);
    }
    if (QWidget *person = buildPersonLine(showAssignee))
        column->addWidget(person);
    column->addWidget(buildChips(now));
    return subtitle;
}

// Shows the assignee or the creator, name and avatar switching together, followed by the project.
// Returns null when there is neither a name nor a project, and the caller then adds no line. A
// missing avatar does not hide the person: the name alone is enough, with an empty address passed
// on.
QWidget *FullTaskTile::buildPersonLine(bool showAssignee)
{
    const auto name = showAssignee ? _task.assigneeName : _task.creatorName;
    const auto avatar = showAssignee ? _task.assigneeAvatar : _task.creatorAvatar;
    // The code names the project where there is one.
    const QString project = _task.projectCode.value_or(_task.projectName.value_or(QString()));
    if (!name && project.isEmpty())
        return nullptr;
    auto *line = new QWidget(this);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    if (name) {
        row->addWidget(new UserAvatar(
            { .avatarUrl = avatar.value_or(QString()), .name = *name, .radius = 8 }, line));
        auto *person = tileLabel(*name, line);
        person->setObjectName(u"taskTilePerson"_s);
        keepMutedText(person);
        row->addWidget(person);
    }
    if (!project.isEmpty()) {
        // The dot only separates, so it appears just when a name stands before the project.
        if (name) {
            auto *dot = tileLabel(u"·"_s, line);
            keepMutedText(dot);
            row->addWidget(dot);
        }
        auto *projectLabel = tileLabel(project, line);
        projectLabel->setObjectName(u"taskTileProject"_s);
        // Only a project with an id can be opened, so only then does the label get the link look
        // and the event filter. Without an id it stays muted text, and a click on it counts as a
        // click on the row.
        if (_task.projectId) {
            QFont font = projectLabel->font();
            font.setWeight(QFont::DemiBold);
            projectLabel->setFont(font);
            projectLabel->setCursor(Qt::PointingHandCursor);
            keepTextColor(projectLabel, [] { return ui::theme().colors.primary; });
            projectLabel->installEventFilter(this);
        } else {
            keepMutedText(projectLabel);
        }
        row->addWidget(projectLabel);
    }
    row->addStretch();
    return line;
}

QWidget *FullTaskTile::buildChips(const QDateTime &now)
{
    auto *chips = new QWidget(this);
    auto *flow = new ui::FlowLayout(chips, 8);
    // Sets the sizes after the caller's arguments, so the date chips match whatever is passed in.
    // The chip is returned because the due chip needs further setup.
    const auto add = [chips, flow](const QString &name, TaskDateChip::Args args) {
        args.iconSize = 12;
        args.pointSize = 11;
        auto *chip = new TaskDateChip(std::move(args), chips);
        chip->setObjectName(name);
        flow->addWidget(chip);
        return chip;
    };
    if (_task.createdAt)
        add(u"taskCreatedChip"_s,
            { .icon = u"add_circle_outline"_s, .text = taskShortDate(*_task.createdAt, _l10n) });
    if (const auto due = fullDueText(_task, now, _l10n)) {
        _dueChip
            = add(u"taskDueChip"_s, { .icon = u"flag"_s, .text = due->text, .tone = due->tone });
        // A completed task still shows its due chip, but without the filter a click on it no
        // longer asks for a new date.
        if (_task.status != TaskStatus::Completed) {
            _dueChip->setCursor(Qt::PointingHandCursor);
            _dueChip->installEventFilter(this);
        }
    }
    if (_task.completedAt)
        add(u"taskCompletedChip"_s,
            { .icon = u"check_circle"_s,
                .text = taskShortDate(*_task.completedAt, _l10n),
                .tone = TaskDateTone::Done });
    // The photo count is put together by hand, not through the helper above, and is left out at
    // zero.
    if (!_task.photos.isEmpty()) {
        auto *photos = new QWidget(chips);
        photos->setObjectName(u"taskPhotoCount"_s);
        auto *row = new QHBoxLayout(photos);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(ui::theme().spacing.xxs);
        row->addWidget(new IconView(u"photo_camera"_s, 12, ui::theme().colors.primary, photos));
        auto *count = tileLabel(QString::number(_task.photos.size()), photos);
        keepTextColor(count, [] { return ui::theme().colors.primary; });
        row->addWidget(count);
        flow->addWidget(photos);
    }
    return chips;
}

// Sees the events of the due chip and the project label before they do. Returning true ends the
// event there, so the release doesn't travel up to the tile and activate the task as well. Other
// events and other buttons pass through unchanged.
bool FullTaskTile::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == _dueChip) {
            emit dueDateRequested(_task);
            return true;
        }
        // The project label is not kept in a member, so it is recognised by its object name;
        // renaming it in buildPersonLine alone would stop the project from opening.
        if (watched->objectName() == u"taskTileProject"_s && _task.projectId) {
            emit projectActivated(*_task.projectId);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Dragging off the row before letting go cancels the click, because the release must still lie
// inside the tile.
void FullTaskTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated(_task);
    QWidget::mouseReleaseEvent(event);
}
