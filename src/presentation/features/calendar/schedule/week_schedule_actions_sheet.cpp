/*
 * Shows one activity of the week schedule in a bottom sheet: state and type pills, the project
 * title, rows of details and a set of action chips. The constructor fills a single column from top
 * to bottom out of a copy of the activity, and nothing redraws it later. Opening a page,
 * completing and rescheduling close the sheet before they go on, while cancelling and deleting ask
 * their question over it and close it once that is answered. The requests run against the screen
 * beneath, which also shows their outcome, so screen and container have to outlast the sheet.
 */
#include "presentation/features/calendar/schedule/week_schedule_actions_sheet.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/utils/note_markup.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/daily_workload.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/calendar_quick_view.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_completion_flow.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/forms/cascade_reschedule_flow.h"
#include "presentation/common/calendar/forms/reschedule_reason_dialog.h"
#include "presentation/common/calendar/forms/schedule_warning_dialog.h"
#include "presentation/common/calendar/run_activity_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/features/calendar/activity_detail/activity_cancellation_dialog.h"
#include "presentation/features/calendar/schedule/week_schedule_chip_painter.h"

#include "router/router.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/pickers/date_picker.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Reads one text from a contact's JSON without throwing on odd data: a missing key, a null or a
// number such as 42 gives an empty string. Blanks are trimmed, so a value of spaces counts as
// missing too.
QString siteContactText(const nlohmann::ordered_json &json, const char *key)
{
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>()).trimmed();
}

// The sheet of one activity; it shows messages through the screen it was opened over.
class ActionsSheet : public ui::BottomSheet {
public:
    // The column has to exist before the add functions run, since they all append to it, and the
    // order of their calls is the order on the sheet.
    ActionsSheet(QWidget *screen, state::Container &scope, ScheduledActivity activity)
        : ui::BottomSheet(screen->window())
        , _screen(screen)
        , _scope(scope)
        , _activity(std::move(activity))
    {
        setObjectName(u"weekScheduleActionsSheet"_s);
        auto *body = new QWidget;
        _column = new QVBoxLayout(body);
        _column->setContentsMargins(
            ui::theme().spacing.lg, 0, ui::theme().spacing.lg, ui::theme().spacing.md);
        _column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
        addPills();
        addProject();
        addRows();
        addActions();
        _column->addStretch(1);
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(body);
        contentLayout()->addWidget(scroll, 1);
    }

private:
    [[nodiscard]] AppLocalizations l10n() const { return pageTexts(_screen); }

    void addPills()
    {
        const ui::Theme &theme = ui::theme();
        const auto clock = _scope.read(appClockProvider);
        // The state depends on the clock as well as on the activity. It is worked out once here,
        // so the pill keeps showing the state at opening however long the sheet stays open.
        const ActivityCurrentState state = _activity.currentState(*clock);
        const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
        const QColor type = schedulechip::colorOf(types, _activity);
        const QColor live = schedulechip::stateColor(state);
        auto *pills = new QHBoxLayout;
        pills->setSpacing(ui::theme().spacing.sm);
        // Tinted, as the chips are: a full type colour would not carry text in every theme.
        pills->addWidget(rowTag(types.scheduledActivityIcon(_activity),
            types.scheduledActivityTypeLabel(l10n(), _activity), schedulechip::textColorOf(type),
            theme.text.labelMedium, 0.16, 12));
        pills->addWidget(rowTag(
            {}, activityCurrentStateLabel(l10n(), state), live, theme.text.labelMedium, 0.14, 12));
        pills->addStretch(1);
        _column->addLayout(pills);
    }

    // An activity without a project gets neither code nor title; the code is left out by itself
    // when it is missing or empty.
    void addProject()
    {
        if (!_activity.project)
            return;
        const ui::Theme &theme = ui::theme();
        if (_activity.project->code && !_activity.project->code->isEmpty())
            _column->addWidget(rowTag({}, *_activity.project->code, theme.colors.primary,
                theme.text.labelSmall, 0.14, 4));
        QLabel *title = rowText(_activity.project->name(), theme.text.titleMedium.withWeight(600),
            theme.colors.onSurface);
        title->setObjectName(u"actionsSheetTitle"_s);
        _column->addWidget(title);
    }

    // Adds one line to the column: an optional icon, the text, and a smaller subtitle below it
    // when there is one. With lines above 1 the text wraps up to that many lines, and indent moves
    // the whole row to the right.
    void row(const QString &icon, const QString &text, const QString &subtitle = {}, int lines = 1,
        int indent = 0)
    {
        const ui::Theme &theme = ui::theme();
        auto *line = new QHBoxLayout;
        line->setContentsMargins(indent, ui::theme().spacing.xxs, 0, ui::theme().spacing.xxs);
        line->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
        if (!icon.isEmpty())
            line->addWidget(rowIcon(icon, theme.colors.onSurfaceVariant, 18), 0, Qt::AlignTop);
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        QLabel *main = rowText(text, theme.text.bodyMedium, theme.colors.onSurface);
        main->setObjectName(u"actionsSheetRow"_s);
        if (lines > 1) {
            main->setWordWrap(true);
            // Caps the height of the wrapped text: three lines at a spacing of 20 pixels give 62,
            // the last 2 being slack so that the bottom line is not clipped.
            main->setMaximumHeight(lines * main->fontMetrics().lineSpacing() + 2);
        }
        column->addWidget(main);
        if (!subtitle.isEmpty())
            column->addWidget(
                rowText(subtitle, theme.text.bodySmall, theme.colors.onSurfaceVariant));
        line->addLayout(column, 1);
        _column->addLayout(line);
    }

    // Rows appear just for what the activity holds, so a sparse one gives a short sheet rather
    // than empty lines.
    void addRows()
    {
        const AppLocalizations words = l10n();
        if (_activity.scheduledTime) {
            // Where no range can be formed, the bare start time is shown instead. The duration
            // goes below as a subtitle, and is empty when not set.
            const QString time = activityTimeRange(_activity).value_or(*_activity.scheduledTime);
            row(u"schedule"_s, time,
                _activity.durationMinutes ? QString::number(*_activity.durationMinutes) + u" min"_s
                                          : QString());
        }
        const std::optional<Project> &project = _activity.project;
        if (project)
            addProjectRows(*project);
        if (_activity.assignedUser)
            row(u"engineering"_s,
                texts::assignedTo(words) + u": "_s + _activity.assignedUser->name);
        if (project && project->salesperson && !project->salesperson->name.isEmpty())
            row(u"badge"_s, texts::salesperson(words) + u": "_s + project->salesperson->name);
        if (!_activity.fullAddress().isEmpty())
            row(u"location_on"_s, _activity.fullAddress());
        // The markup is stripped because the row shows the notes as simple text; a long note is
        // held to three lines.
        if (_activity.notes && !_activity.notes->isEmpty())
            row(u"notes"_s, stripNoteMarkup(*_activity.notes), {}, 3);
    }

    // Adds the client, the contacts on site, the drawing's areas and material, and the project
    // types, leaving out each part that has no data.
    void addProjectRows(const Project &project)
    {
        if (project.client)
            row(u"person"_s, project.client->name, project.client->phone.value_or(QString()));
        for (const OpaqueJson &contact : project.activitySiteContacts()) {
            const QString name = siteContactText(contact.json(), "name");
            const QString phone = siteContactText(contact.json(), "phone");
            // One of the two is enough for a row: with a phone alone the general label stands
            // above the number, and with a name alone the subtitle is left out. A contact with
            // neither is passed over.
            if (name.isEmpty() && phone.isEmpty())
                continue;
            const QString label = texts::activityContactOnSite(l10n());
            row(u"person_pin"_s, name.isEmpty() ? label : label + u": "_s + name, phone);
        }
        if (const auto &drawing = project.latestCountertopDrawing) {
            const AppLocalizations words = l10n();
            const bool metric = usesMetric(_scope);
            // This figure is the area of the activity, not of the whole drawing; the rows below
            // split it up.
            row(u"straighten"_s, areaText(activitySqft(_activity), metric, words));
            // With a single area the split would repeat the figure just shown, so it starts at
            // two.
            if (drawing->areas().size() > 1) {
                for (const DrawingAreaSummary &area : drawing->areas()) {
                    // An empty areaIds means the activity is not limited to certain areas, so all
                    // are listed. For a drawing with areas A, B and C and an activity set to A and
                    // C, two rows appear. They have no icon and are indented beneath the total.
                    if (_activity.areaIds.isEmpty() || _activity.areaIds.contains(area.id))
                        row({}, area.name + u": "_s + areaText(area.totalAreaSqft, metric, words),
                            {}, 1, 28);
                }
            }
            if (const auto material = drawing->materialName())
                row(u"palette"_s, *material);
        }
        // Standard types come first and the custom one last, joined into one row; without any, no
        // row is added.
        QStringList types;
        for (const ProjectType &type : project.projectTypes)
            types.append(type.name);
        if (project.customTypeName && !project.customTypeName->isEmpty())
            types.append(*project.customTypeName);
        if (!types.isEmpty())
            row(u"category"_s, types.join(u", "_s));
    }

    // Decides which chips this user gets for this activity. Details are offered in each case,
    // while the others depend on the status, on the signed-in user's rights or on there being a
    // project.
    void addActions()
    {
        const ui::Theme &theme = ui::theme();
        const AppLocalizations words = l10n();
        _column->addSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
        _column->addWidget(rowText(texts::quickActions(words),
            theme.text.titleSmall.withWeight(600), theme.colors.onSurface));
        auto *chips = new QWidget;
        // Has to be set before the first call of action(), which adds its chip to this layout.
        _actions = new ui::FlowLayout(chips);
        // A completed or cancelled activity can be neither completed nor cancelled again. Editing,
        // rescheduling and deleting do not look at this flag and depend on rights alone.
        const bool open = _activity.status != ScheduledActivityStatus::Completed
            && _activity.status != ScheduledActivityStatus::Cancelled;
        const QString id = _activity.id;
        // What the stand-in would refuse is not offered: changing the activity itself and
        // deleting it take their rights; completing and cancelling are for whoever is on it.
        const bool mayEdit = signedInMay(_scope, u"calendar.edit"_s);
        const bool mayDelete = signedInMay(_scope, u"calendar.delete"_s);
        // An empty colour in these calls is an invalid QColor, which action() replaces by the
        // theme's primary colour.
        action(u"actionViewDetails"_s, texts::viewDetails(words), u"visibility"_s, {}, [this, id] {
            closeThen([this, id] {
                push(locationOf(routeids::calendarActivity, { { u"id", id } }));
            });
        });
        if (mayEdit) {
            action(u"actionEdit"_s, texts::editActivity(words), u"edit"_s, {}, [this, id] {
                closeThen([this, id] {
                    push(locationOf(routeids::calendarActivityEdit, { { u"id", id } }));
                });
            });
            action(u"actionReschedule"_s, texts::reschedule(words), u"schedule"_s, {},
                [this] { closeThen([this] { reschedule(); }); });
        }
        if (open)
            action(u"actionComplete"_s, texts::markAsCompleted(words), u"check_circle"_s,
                argb(schedulechip::kCompletedGreen), [this] { closeThen([this] { complete(); }); });
        if (_activity.project) {
            const QString project = _activity.project->id;
            action(u"actionProject"_s, texts::projectDetails(words), u"folder_open"_s, {},
                [this, project] {
                    closeThen([this, project] {
                        push(locationOf(routeids::projectDetail, { { u"id", project } }));
                    });
                });
        }
        // This one and deleting do not go through closeThen(): their question is asked over the
        // sheet, so turning it down leaves the sheet open.
        if (open)
            action(u"actionCancel"_s, texts::cancel(words), u"cancel"_s, theme.colors.error,
                [this] { cancelActivityAsked(); });
        if (mayDelete)
            action(u"actionDelete"_s, texts::deleteActivity(words), u"delete"_s, theme.colors.error,
                [this] { deleteActivityAsked(); });
        _column->addWidget(chips);
    }

    // Makes one chip and connects it. The name becomes the object name by which the chip can be
    // found, and the connection ends with the sheet, its context.
    void action(const QString &name, const QString &label, const QString &icon, const QColor &color,
        std::function<void()> run)
    {
        auto *chip = new ui::Chip(label);
        chip->setObjectName(name);
        chip->setIconName(icon);
        chip->setIconColor(color.isValid() ? color : ui::theme().colors.primary);
        connect(chip, &QAbstractButton::clicked, this, std::move(run));
        _actions->addWidget(chip);
    }

    // The sheet goes first; what follows runs over the screen, owned by it.
    void closeThen(std::function<void()> next)
    {
        QPointer<QWidget> screen = _screen;
        close();
        QMetaObject::invokeMethod(
            screen,
            [screen, next] {
                if (screen)
                    next();
            },
            Qt::QueuedConnection);
    }

    // A screen for which no router is found makes this do nothing.
    void push(const QString &location)
    {
        if (router::Router *router = routerOf(_screen))
            pushPage(*router, location);
    }

    void complete()
    {
        QWidget *screen = _screen;
        state::Container &scope = _scope;
        const ScheduledActivity activity = _activity;
        // The task belongs to the screen and captures copies of the pointer and the activity
        // instead of the sheet, because the completion flow goes on long after the sheet has
        // closed.
        runForOwner(screen, [screen, &scope, activity]() -> QCoro::Task<> {
            co_await runActivityCompletionFlow(activity, screen, scope);
        });
    }

    void reschedule()
    {
        QWidget *screen = _screen;
        state::Container &scope = _scope;
        const ScheduledActivity activity = _activity;
        runForOwner(screen, [screen, &scope, activity]() -> QCoro::Task<> {
            co_await rescheduleFromSheet(screen, scope, activity);
        });
    }

    // Static, so it cannot reach the sheet's members: all it needs is passed in, and the activity
    // comes by value because it must last across the awaits. The steps run in a fixed order of
    // date, cascade offer, reason and request, and stopping at any of them before the request
    // leaves out the rest.
    static QCoro::Task<> rescheduleFromSheet(
        QWidget *screen, state::Container &scope, ScheduledActivity activity)
    {
        QPointer<QWidget> view = screen;
        const AppLocalizations words = pageTexts(screen);
        const QDate today = userToday(scope);
        // The picker starts on the activity's present day, or on today when it has none.
        ui::DatePicker picker(ui::PickerTexts { texts::reschedule(words), texts::confirm(words),
                                  texts::cancel(words) },
            activity.scheduledDate
                ? QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate)
                : today,
            screen);
        picker.setObjectName(u"weekScheduleRescheduleDate"_s);
        // Counted from the user's own today, not from the activity's date: about one year back and
        // two years ahead.
        picker.setRange(today.addDays(-365), today.addDays(730));
        if (picker.exec() != QDialog::Accepted || !view)
            co_return;
        const QDate picked = picker.selectedDate();
        // The second argument is true for an activity without a time. The time itself is handed on
        // unchanged, since the picker asks for a day alone.
        const bool handled = co_await maybeOfferCascade(
            activity, !activity.scheduledTime, view, picked, activity.scheduledTime, scope);
        // A true answer ends the reschedule here, before a reason is asked for or the single move
        // is sent.
        if (!view || handled)
            co_return;
        // No value stops the reschedule. A value of any content, an empty text included, goes on
        // into the move.
        const std::optional<QString> reason = co_await askRescheduleReasonIfRequired(view, scope);
        if (!view || !reason)
            co_return;
        // Just the day changes: an activity at 09:00 is sent with the new date and still 09:00,
        // and one without a time stays without.
        const ActivityReschedule move { picked.toString(u"yyyy-MM-dd"_s), activity.scheduledTime,
            false, *reason };
        const auto actions = scope.notifier(activityActionsProvider);
        // The week's reschedule offers no booking past the calendar's warnings: it shows them.
        auto booking = bookPastWarnings(
            view,
            [actions, id = activity.id, move](
                bool) { return actions->rescheduleActivity(id, move); },
            [view](QStringList warnings) -> QCoro::Task<bool> {
                // All warnings go into one message, a line for each. The false returned after it
                // declines the booking past them, whether or not the screen was still there to
                // show them.
                if (view)
                    SnackBarHelper::showError(view, warnings.join(u'\n'));
                co_return false;
            });
        // The await is evaluated first, so the view is tested after the booking has finished and
        // not before; the screen may have gone in between.
        if (co_await std::move(booking) && view)
            SnackBarHelper::showSuccess(view, texts::activityRescheduled(words));
    }

    void cancelActivityAsked()
    {
        // Two separate guards, as the sheet and the screen can disappear independently while the
        // dialog is open.
        QPointer<ActionsSheet> sheet = this;
        QPointer<QWidget> screen = _screen;
        state::Container &scope = _scope;
        const QString id = _activity.id;
        // Owned by the screen: the sheet closes before the request goes.
        runForOwner(_screen, [sheet, screen, &scope, id]() -> QCoro::Task<> {
            const std::optional<QString> reason = co_await showActivityCancellationDialog(sheet);
            // A dismissed dialog gives no value and leaves the sheet as it was. From here on the
            // sheet is needed for nothing but its closing.
            if (!sheet || !screen || !reason)
                co_return;
            sheet->close();
            // An empty reason is not the same as none from the dialog: the user confirmed without
            // writing anything. The cancellation goes ahead, and the empty text is sent as no
            // reason at all.
            const std::optional<QString> given
                = reason->isEmpty() ? std::nullopt : std::optional(*reason);
            runActivityAction(screen, scope,
                [id, given](
                    ActivityActionsNotifier &actions) { return actions.cancelActivity(id, given); },
                { .done = [screen] {
                    SnackBarHelper::showSuccess(
                        screen, texts::activityCancelled(pageTexts(screen)));
                } });
        });
    }

    // Deleting is asked for first; the lambda holds the steps that follow the confirmation.
    void deleteActivityAsked()
    {
        const AppLocalizations words = l10n();
        ConfirmationDialog::askThen(this, texts::deleteActivity(words),
            texts::confirmDeleteActivity(words), ConfirmationDialog::softDeleteOptions(this),
            [this] {
                // Copied out before close(): the sheet deletes itself on closing, so the request
                // and its message must not depend on its members.
                QPointer<QWidget> screen = _screen;
                state::Container &scope = _scope;
                const QString id = _activity.id;
                close();
                runActivityAction(screen, scope,
                    [id](ActivityActionsNotifier &actions) { return actions.deleteActivity(id); },
                    { .done = [screen] {
                        SnackBarHelper::showSuccess(
                            screen, texts::activityDeleted(pageTexts(screen)));
                    } });
            });
    }

    // The widget the sheet was opened over; it is not owned, and it gives the texts, the router
    // and the place for messages.
    QWidget *_screen;
    state::Container &_scope;
    // A copy from the moment of opening: later changes to the activity do not reach the sheet.
    ScheduledActivity _activity;
    QVBoxLayout *_column = nullptr;
    ui::FlowLayout *_actions = nullptr;
};

} // namespace

// The screen must not be null, since the constructor asks for its window. Deleting on close makes
// the sheet its own owner, so no pointer is returned.
void showWeekScheduleActions(
    QWidget *screen, state::Container &scope, const ScheduledActivity &activity)
{
    auto *sheet = new ActionsSheet(screen, scope, activity);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setHeightFraction(0.7);
    sheet->open();
}
