/*
 * Builds the reminders page and carries out what its cards ask for. One status and type pair is
 * kept here and handed to the tabs, each of which loads and draws its own list; the tabs send
 * activations, menu choices and retries back by signal. Writes go through the notifier of
 * remindersManagerProvider, and nothing here reloads a list after one, since the change notice
 * does that. Dialogs and requests can finish long after the call that began them, so their
 * callbacks hold copies of the reminder or its id.
 */
#include "presentation/features/dashboard/reminders/reminders_screen.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/tables/tabbed_list_card.h"
#include "presentation/features/dashboard/reminders/reminder_display.h"
#include "presentation/features/dashboard/reminders/reminder_filter_sheet.h"
#include "presentation/features/dashboard/reminders/reminder_form_dialog.h"
#include "presentation/features/dashboard/reminders/reminders_manager.h"
#include "presentation/features/dashboard/reminders/reminders_provider.h"
#include "presentation/features/dashboard/reminders/reminders_tab.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/icon_button.h"
#include "ui/navigation/tab_bar.h"
#include "ui/pickers/date_picker.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The last day the reschedule picker offers, counted from the user's today.
constexpr int kRescheduleDaysAhead = 365;

} // namespace

// The labels and the tab kinds must stay in the same order: the tab bar's index is passed straight
// to the stack, so index 1 has to be Pending in both loops. The texts are read from the parent and
// kept for the page's life.
RemindersScreen::RemindersScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _l10n(pageTexts(parent))
    , _tabBar(new ui::TabBar(this))
    , _pages(new QStackedWidget(this))
{
    setObjectName(u"remindersScreen"_s);
    auto *column = new QVBoxLayout(this);
    column->addWidget(buildHeader());
    _tabBar->setObjectName(u"remindersTabBar"_s);
    for (const QString &label : { texts::today(_l10n), texts::pending(_l10n), texts::all(_l10n) })
        _tabBar->addTab(label);
    for (const RemindersTabKind kind :
        { RemindersTabKind::Today, RemindersTabKind::Pending, RemindersTabKind::All }) {
        auto *tab = new RemindersTab(scope, kind, _pages);
        connect(tab, &RemindersTab::reminderActivated, this, &RemindersScreen::open);
        connect(tab, &RemindersTab::actionChosen, this, &RemindersScreen::runAction);
        // Names the provider without a filter, so a retry in one tab covers the lists of the
        // others too.
        connect(tab, &RemindersTab::retryRequested, this,
            [this] { _scope.invalidate(remindersProvider); });
        _tabs.append(tab);
        _pages->addWidget(tab);
    }
    connect(_tabBar, &ui::TabBar::currentChanged, _pages, &QStackedWidget::setCurrentIndex);
    column->addWidget(new TabbedListCard(_tabBar, _pages, this), 1);
    // Comes last because it walks _tabs: the tabs watch nothing until they get a filter, so this
    // call starts the first load. Two empty texts mean any status and any type.
    setFilters({}, {});
}

QWidget *RemindersScreen::buildHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(texts::reminders(_l10n), header);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    row->addWidget(title, 1);
    auto *filter = new ui::IconButton(u"filter_list"_s, ui::IconButton::Variant::Standard, header);
    filter->setObjectName(u"remindersFilterButton"_s);
    filter->setToolTip(texts::filters(_l10n));
    connect(filter, &ui::IconButton::clicked, this, &RemindersScreen::showFilters);
    row->addWidget(filter);
    return header;
}

// Keeps the pair for the next opening of the filter sheet and passes it to the tabs, which decide
// for themselves how much of it they use.
void RemindersScreen::setFilters(const QString &status, const QString &type)
{
    _status = status;
    _type = type;
    for (RemindersTab *tab : _tabs)
        tab->setFilter(status, type);
}

void RemindersScreen::showFilters()
{
    // The sheet starts from the filters in force, so applying it untouched sets the same pair
    // again.
    auto *content = new ReminderFilterSheet(_status, _type, _l10n);
    ui::BottomSheet *sheet = AppBottomSheet::build(this, content, 0.5, false);
    // Replaces the 0.5 given to build, so the sheet is not held to a fixed share of the height.
    sheet->setHeightFraction(std::nullopt);
    connect(content, &ReminderFilterSheet::applied, this,
        [this, sheet](const QString &status, const QString &type) {
            setFilters(status, type);
            sheet->accept();
        });
    // open() returns at once and no member holds the sheet, so it has to delete itself when it
    // closes, whether filters were applied or not.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

// Opens the project or quote the reminder belongs to. A reminder of another kind, or a page that
// stands in no router, does nothing.
void RemindersScreen::open(const DeadlineReminder &reminder)
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    const PathValues id { { u"id", reminder.remindableId } };
    // Looks for the word anywhere in the type, case included, so a longer type name that holds it
    // matches as well. Project is tested first and wins if both words occur.
    if (reminder.remindableType.contains(u"Project"_s))
        pushPage(*router, locationOf(routeids::projectDetail, id));
    else if (reminder.remindableType.contains(u"Quote"_s))
        pushPage(*router, locationOf(routeids::quoteDetail, id));
}

// Takes the choice made on a card. Editing opens a form, rescheduling asks for a day, and
// cancelling and deleting share one confirmation path.
void RemindersScreen::runAction(const DeadlineReminder &reminder, ReminderAction action)
{
    switch (action) {
    case ReminderAction::Edit: {
        // The task can outlive this call, so it takes the reminder by value, the page through a
        // QPointer that turns null when the page goes, and the scope by address, as a reference
        // parameter could not be relied on after a suspension.
        state::Scope *scope = &_scope;
        QPointer<RemindersScreen> self(this);
        runForOwner(this, [self, scope, reminder]() -> QCoro::Task<void> {
            // A saved change announces itself: the lists load again without being told.
            co_await showReminderFormDialog(self, *scope, reminder);
        });
        return;
    }
    case ReminderAction::Reschedule:
        reschedule(reminder);
        return;
    case ReminderAction::Cancel:
    case ReminderAction::Delete:
        confirmAndSend(reminder, action);
        return;
    }
}

void RemindersScreen::reschedule(const DeadlineReminder &reminder)
{
    const QDate today = userToday(_scope);
    // Suggests the day after the reminder's own, but no day before today. With today 3 May, a
    // reminder of 10 May suggests 11 May, while one of 1 April gives 2 April and is lifted to 3
    // May.
    const QDate initial = std::max(reminderDay(reminder).addDays(1), today);
    ui::DatePicker picker(
        { texts::reminders(_l10n), texts::confirm(_l10n), texts::cancel(_l10n) }, initial, this);
    picker.setRange(today, today.addDays(kRescheduleDaysAhead));
    // exec() blocks until the picker closes; a dismissed picker sends nothing.
    if (picker.exec() != QDialog::Accepted)
        return;
    // The chosen day starts at midnight in the local time zone. Qt counts milliseconds and
    // DateTime is built from microseconds, hence the factor: 5 ms become 5000.
    const QDateTime day(picker.selectedDate(), QTime(0, 0));
    const DateTime remindDate
        = DateTime::fromMicrosecondsSinceEpoch(day.toMSecsSinceEpoch() * 1000, false);
    // The leading :: on the call below picks the free function; the bare name would find this
    // class's own runAction, which takes other arguments. The request holds the notifier and a
    // copy of the id, not the reminder.
    const auto reminders = _scope.notifier(remindersManagerProvider);
    ::runAction(this,
        [reminders, id = reminder.id, remindDate] { return reminders->reschedule(id, remindDate); },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::reminderRescheduled(pageTexts(this)));
        } });
}

// Asks first and writes only from the callback. The one flag picks the texts, the button style and
// the request, so the question shown and the write sent cannot differ.
void RemindersScreen::confirmAndSend(const DeadlineReminder &reminder, ReminderAction action)
{
    const bool cancelling = action == ReminderAction::Cancel;
    ConfirmationDialogOptions options;
    // The button that backs out reads No, since a button named Cancel would be ambiguous under a
    // question about cancelling.
    options.cancelLabel = texts::no(_l10n);
    options.confirmLabel = cancelling ? texts::yesCancel(_l10n) : texts::yesDelete(_l10n);
    options.type
        = cancelling ? ConfirmationDialogType::normal : ConfirmationDialogType::destructive;
    // The callback copies the reminder because it runs after the answer, when the caller's
    // reference may be gone.
    ConfirmationDialog::askThen(this,
        cancelling ? texts::cancelReminder(_l10n) : texts::deleteReminder(_l10n),
        cancelling ? texts::cancelReminderConfirmation(_l10n)
                   : texts::deleteReminderConfirmation(_l10n),
        options, [this, reminder, cancelling] {
            const auto reminders = _scope.notifier(remindersManagerProvider);
            // Cancelling and deleting are separate writes in the manager, each with its own
            // message: a warning for the first, a success for the second.
            if (cancelling) {
                ::runAction(this, [reminders, id = reminder.id] { return reminders->cancel(id); },
                    { .done = [this] {
                        SnackBarHelper::showWarning(
                            this, texts::reminderCancelled(pageTexts(this)));
                    } });
            } else {
                ::runAction(this, [reminders, id = reminder.id] { return reminders->remove(id); },
                    { .done = [this] {
                        SnackBarHelper::showSuccess(this, texts::reminderDeleted(pageTexts(this)));
                    } });
            }
        });
}
