/*
 * Builds a task's action sheet and carries out what is chosen in it. showTaskActionSheet puts a
 * header above one tile for each entry from taskActionEntries; a click closes the sheet and hands
 * the entry to runTaskAction, which opens a page, a dialog or the discussion, or sends a change.
 * The changes sent here go through sendChange, so they share one way of writing and of reporting
 * success. Since answers can arrive after the calling function has returned, the callbacks work on
 * copies of the task or its id.
 */
#include "presentation/common/tasks/task_action_sheet.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_names.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/tasks/edit_task_dialog.h"
#include "presentation/common/tasks/task_discussion_sheet.h"
#include "presentation/common/tasks/task_display.h"
#include "presentation/common/tasks/task_photo_strip.h"
#include "presentation/common/tasks/task_priority_bar.h"
#include "presentation/common/tasks/task_sheet_meta.h"
#include "presentation/common/tasks/task_writes_holder.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/pickers/date_picker.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSnoozeDaysAhead = 365;
constexpr int kSheetDescriptionLines = 8;
constexpr int kPagePhotoSize = 56;

struct EntryLook {
    QString title;
    QString subtitle;
    QString icon;
    QString objectName;
};

// The switch has no default, so a compiler that checks enum switches can report an entry without a
// look. The empty look at the end is reached only by a value outside the enum.
EntryLook entryLook(
    TaskActionEntry entry, const Task &task, TaskSheetKind kind, const AppLocalizations &l10n)
{
    switch (entry) {
    case TaskActionEntry::ViewProject: {
        // The page names the project by its code, the card by its name.
        const auto subtitle
            = kind == TaskSheetKind::TasksPage ? task.projectCode : task.projectName;
        return { texts::viewProject(l10n), subtitle.value_or(QString()), u"folder_open"_s,
            u"taskActionViewProject"_s };
    }
    case TaskActionEntry::ViewClient:
        return { texts::viewClient(l10n), task.clientName.value_or(QString()), u"person"_s,
            u"taskActionViewClient"_s };
    case TaskActionEntry::ViewCalendar:
        return { texts::viewCalendar(l10n), {}, u"calendar_month"_s, u"taskActionViewCalendar"_s };
    case TaskActionEntry::ViewDetails:
        return { texts::viewDetails(l10n), {}, u"open_in_new"_s, u"taskActionViewDetails"_s };
    case TaskActionEntry::Reopen:
        return { texts::reopenTask(l10n), {}, u"replay"_s, u"taskActionReopen"_s };
    case TaskActionEntry::Complete:
        return { texts::completeShort(l10n), {}, u"check_circle"_s, u"taskActionComplete"_s };
    case TaskActionEntry::Snooze:
        return { texts::snooze(l10n), {}, u"snooze"_s, u"taskActionSnooze"_s };
    case TaskActionEntry::Edit:
        return { texts::editTask(l10n), {}, u"edit"_s, u"taskActionEdit"_s };
    case TaskActionEntry::Discussion:
        return { texts::discussion(l10n), {}, u"chat_bubble_outline"_s, u"taskActionDiscussion"_s };
    case TaskActionEntry::Dismiss:
        return { texts::dismiss(l10n), {}, u"visibility_off"_s, u"taskActionDismiss"_s };
    case TaskActionEntry::Delete:
        return { texts::deleteTask(l10n), {}, u"delete"_s, u"taskActionDelete"_s };
    }
    return {};
}

// Shows the priority bar and the title for both kinds. The dashboard adds the task's meta widget,
// the tasks page the description and the photos.
QWidget *sheetHeader(const Task &task, TaskSheetKind kind, state::Scope &scope,
    const AppLocalizations &l10n, QWidget *parent)
{
    auto *header = new QWidget(parent);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(taskPriorityBar(task.priority, 24, header), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    auto *title = new QLabel(task.title, header);
    title->setObjectName(u"taskSheetTitle"_s);
    // Left to itself QLabel guesses the format, and a title that contains HTML tags would be shown
    // as markup instead of as typed.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    column->addWidget(title);
    if (kind == TaskSheetKind::Dashboard) {
        column->addWidget(
            new TaskSheetMeta(task, scope.read(appClockProvider)->now(), l10n, header));
    } else if (const QString text = task.description.value_or(QString()).trimmed();
               !text.isEmpty()) {
        auto *description = new QLabel(text, header);
        description->setTextFormat(Qt::PlainText);
        description->setWordWrap(true);
        // Caps the height, not the text: with a line spacing of 17 pixels the label ends at 136,
        // and further lines are cut off.
        description->setMaximumHeight(
            description->fontMetrics().lineSpacing() * kSheetDescriptionLines);
        keepMutedText(description);
        column->addWidget(description);
    }
    // A test of its own rather than part of the branch above, so the photo strip is added also
    // when the description is empty.
    if (kind == TaskSheetKind::TasksPage)
        column->addWidget(new TaskPhotoStrip(task.photos, kPagePhotoSize, header));
    row->addLayout(column, 1);
    return header;
}

// A change sent for the task; its success message shows while the context is still shown.
void sendChange(QWidget *context, state::Scope &scope, QString success,
    std::function<QCoro::Task<void>(std::shared_ptr<TaskWritesHolder>)> change)
{
    // The write can end later than this function, and the widget may be deleted by then, so the
    // message depends on a guarded pointer.
    const QPointer<QWidget> shown(context);
    const auto writes = scope.notifier(taskWritesProvider);
    runAction(context, [writes, change] { return change(writes); }, { .done = [shown, success] {
        if (shown)
            SnackBarHelper::showSuccess(shown, success);
    } });
}

void openLocation(QWidget *context, const QString &location)
{
    if (router::Router *router = routerOf(context))
        pushPage(*router, location);
}

// Runs the date picker modally, so the code below exec waits for the user's decision; anything but
// acceptance sends nothing.
void snooze(QWidget *context, state::Scope &scope, const Task &task, const AppLocalizations &l10n)
{
    const QDate today = userToday(scope);
    ui::DatePicker picker({ texts::snooze(l10n), texts::confirm(l10n), texts::cancel(l10n) },
        today.addDays(1), context);
    picker.setRange(today, today.addDays(kSnoozeDaysAhead));
    if (picker.exec() != QDialog::Accepted)
        return;
    // Midnight at the start of the chosen day, which QDateTime takes in the system's local time
    // zone.
    const QDateTime until(picker.selectedDate(), QTime(0, 0));
    sendChange(context, scope, texts::taskUpdated(l10n),
        [id = task.id, until](std::shared_ptr<TaskWritesHolder> writes) {
            // Qt gives milliseconds and the call takes microseconds: 1700000000000 becomes
            // 1700000000000000.
            return writes->snoozeTask(
                id, DateTime::fromMicrosecondsSinceEpoch(until.toMSecsSinceEpoch() * 1000, false));
        });
}

// Task and texts are captured by value because the caller's references may be gone when the dialog
// is answered. The scope goes in as a pointer and must outlive the dialog.
void edit(QWidget *context, state::Scope &scope, const Task &task, const AppLocalizations &l10n)
{
    const QPointer<QWidget> shown(context);
    state::Scope *scopeOf = &scope;
    runForOwner(context, [shown, scopeOf, task, l10n]() -> QCoro::Task<void> {
        const auto changes = co_await showEditTaskDialog(shown, *scopeOf, task);
        // Without an answer there is nothing to write; if the widget is gone the edit is dropped
        // too, since sendChange needs it as its context.
        if (!changes || !shown)
            co_return;
        sendChange(shown, *scopeOf, texts::taskUpdated(l10n),
            [id = task.id, changes = *changes](std::shared_ptr<TaskWritesHolder> writes) {
                return writes->updateTask(id, changes);
            });
    });
}

// The delete is sent only from the callback handed to askThen, after the question. Just the id is
// kept from the task, since the delete needs no more.
void remove(QWidget *context, state::Scope &scope, const Task &task, const AppLocalizations &l10n)
{
    state::Scope *scopeOf = &scope;
    ConfirmationDialog::askThen(context, texts::deleteTask(l10n), texts::confirmDeleteTask(l10n),
        ConfirmationDialog::deleteOptions(context), [context, scopeOf, id = task.id, l10n] {
            sendChange(context, *scopeOf, texts::taskDeleted(l10n),
                [id](std::shared_ptr<TaskWritesHolder> writes) { return writes->deleteTask(id); });
        });
}

} // namespace

// An entry must fit the task: ViewProject and ViewClient dereference projectId and clientId
// without a test, and taskActionEntries offers them only where those are set. A caller that picks
// an entry by itself has to check this first.
void runTaskAction(QWidget *context, state::Scope &scope, const Task &task, TaskActionEntry entry)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    switch (entry) {
    case TaskActionEntry::ViewProject:
        openLocation(context, locationOf(routeids::projectDetail, { { u"id", *task.projectId } }));
        return;
    case TaskActionEntry::ViewClient:
        openLocation(context, locationOf(routeids::clientDetail, { { u"id", *task.clientId } }));
        return;
    case TaskActionEntry::ViewCalendar:
        // The id is percent-encoded so that it stays one query value: a&b becomes a%26b, where a
        // bare & would start another parameter.
        openLocation(context,
            locationOf(routeids::calendar) + u"?activityId="_s
                + QString::fromUtf8(
                    QUrl::toPercentEncoding(task.activityId().value_or(QString()))));
        return;
    case TaskActionEntry::ViewDetails:
        openLocation(context, RouteNames::resolveLegacyDetailUrl(task.url.value_or(QString())));
        return;
    case TaskActionEntry::Reopen:
        sendChange(context, scope, texts::taskReopened(l10n),
            [id = task.id](
                std::shared_ptr<TaskWritesHolder> writes) { return writes->reopenTask(id); });
        return;
    case TaskActionEntry::Complete:
        sendChange(context, scope, texts::taskCompleted(l10n),
            [id = task.id](
                std::shared_ptr<TaskWritesHolder> writes) { return writes->completeTask(id); });
        return;
    case TaskActionEntry::Dismiss:
        sendChange(context, scope, texts::taskUpdated(l10n),
            [id = task.id](
                std::shared_ptr<TaskWritesHolder> writes) { return writes->dismissTask(id); });
        return;
    case TaskActionEntry::Snooze:
        snooze(context, scope, task, l10n);
        return;
    case TaskActionEntry::Edit:
        edit(context, scope, task, l10n);
        return;
    case TaskActionEntry::Discussion:
        showTaskDiscussionSheet(context, scope, task);
        return;
    case TaskActionEntry::Delete:
        remove(context, scope, task, l10n);
        return;
    }
}

// The choice arrives later through the tiles' handlers, which keep copies of the task and the
// entry and a pointer to the scope; the scope must therefore outlive the sheet.
void showTaskActionSheet(
    QWidget *context, state::Scope &scope, const Task &task, TaskSheetKind kind)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    auto *content = new QWidget;
    content->setObjectName(u"taskActionSheet"_s);
    auto *column = new QVBoxLayout(content);
    column->addWidget(sheetHeader(task, kind, scope, l10n, content));
    column->addWidget(new ui::Divider(Qt::Horizontal, content));
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0.4, false);
    sheet->setHeightFraction(std::nullopt);
    const QList<TaskActionEntry> entries = taskActionEntries(task, kind);
    const QPointer<QWidget> shown(context);
    state::Scope *scopeOf = &scope;
    bool navigationEnded = false;
    for (const TaskActionEntry entry : entries) {
        // Draws one line between the page links and the rest, on the dashboard only. For
        // ViewProject, ViewClient, Complete it falls before Complete. When the first entry is
        // already an action no line is added, because the divider under the header stands right
        // above it. The flag is set in either case, so this happens at most once.
        if (kind == TaskSheetKind::Dashboard && !navigationEnded && !isTaskNavigation(entry)) {
            navigationEnded = true;
            if (entry != entries.first())
                column->addWidget(new ui::Divider(Qt::Horizontal, content));
        }
        const EntryLook look = entryLook(entry, task, kind, l10n);
        auto *tile = new ui::ListTile(look.title, look.subtitle, content);
        tile->setObjectName(look.objectName);
        tile->setLeadingIcon(look.icon);
        column->addWidget(tile);
        QObject::connect(tile, &ui::ListTile::clicked, sheet, [sheet, shown, scopeOf, task, entry] {
            // Closed first, so that what the entry opens does not have the sheet still in front of
            // it.
            sheet->accept();
            // The context may have been deleted while the sheet was open; the entry is then
            // dropped.
            if (shown)
                runTaskAction(shown, *scopeOf, task, entry);
        });
    }
    // Has the sheet delete itself on closing; no code here does it later.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}
