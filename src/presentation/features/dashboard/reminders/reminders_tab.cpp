/*
 * Shows one tab of reminders, from the page's filters to the drawn cards. setFilter turns the
 * filters into the tab's own request and watches its provider; each value that arrives goes to
 * render, which lets the holder area choose between the states and calls buildList for the rows.
 * The Today tab narrows the loaded list again by date, so both the empty check and the list go
 * through shownOf. Clicks and menu choices are passed up as signals, and the tab itself writes
 * nothing.
 */
#include "presentation/features/dashboard/reminders/reminders_tab.h"

#include "core/theme/argb.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/dashboard/reminders/reminder_display.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The share of the heading's colour used for the pill's background; the text takes a readable form
// of the same colour.
constexpr qreal kHeadingTint = 0.1;

PillLabel *dayHeading(const ReminderDayHeading &heading, QWidget *parent)
{
    // Taken by value into both lambdas, which the pill keeps after this function and its heading
    // reference are gone.
    const QColor color = argb(heading.color);
    auto *pill = new PillLabel([color] { return ui::withAlpha(color, kHeadingTint); },
        [color] { return readableAccent(color); }, parent);
    pill->setObjectName(u"reminderDayHeading"_s);
    QFont font = pill->font();
    font.setBold(true);
    pill->setFont(font);
    pill->setText(heading.text);
    return pill;
}

} // namespace

// For a status S and a type T, Today asks for (pending, empty), Pending for (pending, T) and All
// for (S, T). With no type chosen, Today and Pending therefore ask for the same list, and Today's
// date check is made afterwards in shownOf.
RemindersFilter remindersTabFilter(
    RemindersTabKind kind, const QString &status, const QString &type)
{
    switch (kind) {
    case RemindersTabKind::Today:
        return { u"pending"_s, QString() };
    case RemindersTabKind::Pending:
        return { u"pending"_s, type };
    case RemindersTabKind::All:
        break;
    }
    return { status, type };
}

// Builds an empty frame; no reminders are requested until setFilter is called.
RemindersTab::RemindersTab(state::Scope &scope, RemindersTabKind kind, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _kind(kind)
    , _l10n(pageTexts(parent))
    , _area(new HolderArea(u"reminders"_s))
{
    setObjectName(u"remindersTab"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(_area);
}

void RemindersTab::setFilter(const QString &status, const QString &type)
{
    // The new subscription takes the place of the one in _reminders, so the tab follows a single
    // filter at a time. The tab is the watch's owner, and render gets loading and failed values as
    // well as lists.
    _reminders = state::watch(_scope, remindersProvider(remindersTabFilter(_kind, status, type)),
        this,
        [this](const state::AsyncValue<QList<DeadlineReminder>> &reminders) { render(reminders); });
}

void RemindersTab::render(const state::AsyncValue<QList<DeadlineReminder>> &reminders)
{
    // Set before show, so that an empty list finds this tab's own text ready.
    _area->setEmpty(emptyOptions());
    const auto retry = [this] { emit retryRequested(); };
    _area->show<QList<DeadlineReminder>>(
        reminders, retry,
        [this](const QList<DeadlineReminder> &all) { return shownOf(all).isEmpty(); },
        [this](const QList<DeadlineReminder> &all) { return buildList(shownOf(all)); });
}

// Takes the list by value, so removing entries leaves the provider's list, which other tabs may be
// showing, as it was. The day is compared with the user's today, read anew at each call.
QList<DeadlineReminder> RemindersTab::shownOf(QList<DeadlineReminder> reminders) const
{
    if (_kind == RemindersTabKind::Today) {
        const QDate today = userToday(_scope);
        reminders.removeIf(
            [today](const DeadlineReminder &reminder) { return reminderDay(reminder) != today; });
    }
    return reminders;
}

// Chooses the icon and texts by tab, as an empty list means something different in each: nothing
// due today, nothing pending, or nothing found.
EmptyStateOptions RemindersTab::emptyOptions() const
{
    EmptyStateOptions options;
    switch (_kind) {
    case RemindersTabKind::Today:
        options = { .icon = u"event_available"_s,
            .title = texts::noRemindersToday(_l10n),
            .message = texts::youAreUpToDate(_l10n) };
        break;
    case RemindersTabKind::Pending:
        options = { .icon = u"notifications_off"_s,
            .title = texts::noPendingReminders(_l10n),
            .message = texts::allRemindersProcessed(_l10n) };
        break;
    case RemindersTabKind::All:
        options = { .icon = u"notifications_none"_s,
            .title = texts::noRemindersFound(_l10n),
            .message = texts::createRemindersForProjects(_l10n) };
        break;
    }
    return options;
}

ReminderCard *RemindersTab::card(const DeadlineReminder &reminder, QWidget *parent)
{
    // The flag is true on the All tab alone. The card's signals are connected straight to the
    // tab's signals, so the page hears them without a handler here.
    auto *card = new ReminderCard(reminder, _kind == RemindersTabKind::All, _l10n, parent);
    connect(card, &ReminderCard::activated, this, &RemindersTab::reminderActivated);
    connect(card, &ReminderCard::actionChosen, this, &RemindersTab::actionChosen);
    return card;
}

// Builds a fresh scroll area for each list. The cards are children of rows, which the scroll area
// owns, so deleting the scroll area removes them too.
QWidget *RemindersTab::buildList(const QList<DeadlineReminder> &reminders)
{
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *rows = new QWidget(scroll);
    auto *column = new QVBoxLayout(rows);
    if (_kind == RemindersTabKind::Today) {
        for (const DeadlineReminder &reminder : reminders)
            column->addWidget(card(reminder, rows));
    } else {
        const QDate today = userToday(_scope);
        // Two reminders on 4 May and one on 6 May give two headings, with two cards under the
        // first and one under the second. Today has no headings, since its cards share one day.
        for (const ReminderDay &day : groupRemindersByDay(reminders)) {
            column->addWidget(
                dayHeading(reminderDayHeading(day.day, today, _l10n), rows), 0, Qt::AlignLeft);
            for (const DeadlineReminder &reminder : day.reminders)
                column->addWidget(card(reminder, rows));
            column->addSpacing(ui::theme().spacing.lg);
        }
    }
    // Takes up the spare height, so a short list stays at the top instead of spreading out.
    column->addStretch();
    scroll->setWidget(rows);
    return scroll;
}
