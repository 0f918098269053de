/*
 * Lays out one reminder as a clickable card and reports what the user does with it through
 * signals, leaving the reminder itself unchanged. The constructor copies the reminder and the
 * texts before it builds any widget, because buildBottomLine() and the later event handlers read
 * those copies. A left click emits activated, while the menu button and a context menu event both
 * end in openMenu(), which emits actionChosen. The contents are built once from the copy, so a
 * changed reminder needs a new card.
 */
#include "presentation/features/dashboard/reminders/reminder_card.h"

#include "core/theme/argb.h"
#include "data/labels/job_labels.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/reminders/reminder_display.h"

#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Opacity of the tinted backgrounds, shared by the pills and the icon tile so that they match: a
// tenth of the full colour.
constexpr qreal kReminderTint = 0.1;

PillLabel *reminderPill(const QColor &color, const QString &text, QWidget *parent)
{
    // Both lambdas hold the colour by value, so the pill can call them after this function has
    // returned and its reference parameter is gone.
    auto *pill = new PillLabel([color] { return ui::withAlpha(color, kReminderTint); },
        [color] { return readableAccent(color); }, parent);
    pill->setText(text);
    return pill;
}

} // namespace

ReminderCard::ReminderCard(const DeadlineReminder &reminder, bool showStatus,
    const AppLocalizations &l10n, QWidget *parent)
    : QFrame(parent)
    , _reminder(reminder)
    , _l10n(l10n)
{
    setObjectName(u"reminderCard"_s);
    setFrameShape(QFrame::StyledPanel);
    setCursor(Qt::PointingHandCursor);
    const QColor typeColor = argb(reminderTypeColor(reminder.type));
    auto *row = new QHBoxLayout(this);
    auto *tile = new QWidget(this);
    tile->setFixedSize(40, 40);
    auto *tileLayout = new QHBoxLayout(tile);
    tileLayout->setContentsMargins(ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    tileLayout->addWidget(new IconView(reminderTypeIconName(reminder.type), 20, typeColor, tile));
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // tint set below would stay invisible.
    tile->setAutoFillBackground(true);
    QPalette palette = tile->palette();
    palette.setColor(QPalette::Window, ui::withAlpha(typeColor, kReminderTint));
    tile->setPalette(palette);
    row->addWidget(tile, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    auto *top = new QHBoxLayout;
    auto *title = new QLabel(reminder.title, this);
    title->setObjectName(u"reminderTitle"_s);
    // Reminder text is shown literally. Left to detect the format, QLabel would render a title
    // containing tags as rich text.
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    top->addWidget(title, 1);
    if (showStatus) {
        auto *status = reminderPill(argb(reminderStatusColor(reminder.status)),
            reminderStatusLabel(reminder.status, l10n), this);
        status->setObjectName(u"reminderStatus"_s);
        top->addWidget(status);
    }
    column->addLayout(top);
    auto *message = new QLabel(reminder.message, this);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    // Room for two lines and 2 spare pixels: a line spacing of 16 gives 34. A longer message wraps
    // and is cut off there, which keeps the cards of a list at similar heights.
    message->setMaximumHeight(message->fontMetrics().lineSpacing() * 2 + 2);
    keepMutedText(message);
    column->addWidget(message);
    column->addWidget(buildBottomLine());
    row->addLayout(column, 1);

    if (reminder.status == ReminderStatus::Pending) {
        auto *menu = new ui::IconButton(u"more_vert"_s, ui::IconButton::Variant::Standard, this);
        menu->setObjectName(u"reminderMenu"_s);
        // geometry() is relative to the button's parent, the card, which is the coordinate system
        // openMenu() expects.
        connect(menu, &ui::IconButton::clicked, this,
            [this, menu] { openMenu(menu->geometry().bottomLeft()); });
        row->addWidget(menu, 0, Qt::AlignTop);
    }
}

// Builds the last line of the card: the type pill, the time if there is one, and the related
// record pushed to the right edge by the stretch. A reminder without a time or record simply lacks
// those widgets.
QWidget *ReminderCard::buildBottomLine()
{
    auto *line = new QWidget(this);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    const QColor muted = ui::theme().colors.onSurfaceVariant;
    row->addWidget(reminderPill(muted, reminderTypeLabel(_reminder.type, _l10n), line));
    if (_reminder.remindTime) {
        row->addWidget(new IconView(u"schedule"_s, 12, muted, line));
        auto *time = new QLabel(*_reminder.remindTime, line);
        time->setObjectName(u"reminderTime"_s);
        keepMutedText(time);
        row->addWidget(time);
    }
    row->addStretch();
    if (_reminder.remindable) {
        // A case-sensitive substring test, so a longer type name that contains "Project" also gets
        // the folder; every other type gets the quote symbol.
        const bool project = _reminder.remindableType.contains(u"Project"_s);
        row->addWidget(new IconView(project ? u"folder"_s : u"request_quote"_s, 12, muted, line));
        // The title wins over the number, and with neither the label is empty. A title that is
        // present but empty still counts as present.
        auto *name = new QLabel(
            _reminder.remindable->title.value_or(_reminder.remindable->number.value_or(QString())),
            line);
        name->setObjectName(u"reminderRecord"_s);
        name->setTextFormat(Qt::PlainText);
        keepMutedText(name);
        row->addWidget(name);
    }
    return line;
}

void ReminderCard::openMenu(const QPoint &at)
{
    // Checked here as well as in the constructor, because contextMenuEvent() calls this for a card
    // of any status.
    if (_reminder.status != ReminderStatus::Pending)
        return;
    ui::PopupMenu menu(this);
    menu.addItem(u"edit"_s, texts::edit(_l10n), int(ReminderAction::Edit));
    menu.addItem(u"event_repeat"_s, texts::reschedule(_l10n), int(ReminderAction::Reschedule));
    menu.addItem(u"cancel"_s, texts::cancel(_l10n), int(ReminderAction::Cancel));
    menu.addSeparator();
    menu.addDestructiveItem(u"delete"_s, texts::delete_(_l10n), int(ReminderAction::Delete));
    // The test is whether an entry was chosen, not its number, so Edit, whose value is 0, still
    // gets through. A dismissed menu emits nothing.
    if (const auto chosen = menu.choose(mapToGlobal(at)))
        emit actionChosen(_reminder, ReminderAction(chosen->toInt()));
}

void ReminderCard::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must fall inside the card, so pressing on it and dragging away before letting go
    // opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated(_reminder);
    QFrame::mouseReleaseEvent(event);
}

void ReminderCard::contextMenuEvent(QContextMenuEvent *event)
{
    openMenu(event->pos());
}
