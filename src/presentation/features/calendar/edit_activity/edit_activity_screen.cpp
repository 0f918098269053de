/*
 * Shows the edit page for one activity and sends the changes. The watched provider fills the form
 * once; after that the form is the single source for what is drawn, and the field callbacks write
 * straight into it. Changes that affect other fields queue a full rebuild through rebuildSoon,
 * while plain text edits only update the form, so the field being typed in stays alive. Saving
 * asks for a reason, sends the payload, may ask again about schedule warnings, then offers the new
 * areas to sibling activities before the page closes. Each of those waits can outlive the screen,
 * so a guarded pointer is checked after it.
 */
#include "presentation/features/calendar/edit_activity/edit_activity_screen.h"

#include "core/navigation/router_of.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "data/models/calendar/calendar_settings.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/geocoding/address_details.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_forms.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/activity_type_field.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/calendar/forms/activity_form_parts.h"
#include "presentation/common/calendar/forms/activity_form_setup.h"
#include "presentation/common/calendar/forms/reschedule_reason_dialog.h"
#include "presentation/common/calendar/forms/schedule_warning_dialog.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/country_address_labels.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/team/participants_selector_field.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// The card's layout is a QVBoxLayout, and generalCard and addressCard rely on that when they cast
// layout().
QWidget *editCard(const QString &name, QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setObjectName(name);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, ui::theme().spacing.sm, 0, ui::theme().spacing.sm);
    column->setSpacing(ui::theme().spacing.md);
    return card;
}

// `target` is captured by reference and must outlive the field. The callers pass members of _form,
// which lives as long as the screen, while the field is replaced at each rebuild. The text is set
// before connecting, so filling the field does not write back into the form.
ui::TextField *addressLine(
    const QString &name, const QString &label, const QString &value, QString &target)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    field->setText(value);
    QObject::connect(field, &ui::TextField::textChanged, field,
        [&target](const QString &text) { target = text; });
    return field;
}

// Names an activity in the failure message by its type and, when it has a date, its short day.
QString stepName(const ScheduledActivity &activity, const AppLocalizations &l10n)
{
    const QString day = activity.scheduledDate
        ? l10n.formatShortDate(QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate))
        : QString();
    return day.isEmpty() ? activity.typeKeyOrName() : activity.typeKeyOrName() + u" "_s + day;
}

} // namespace

EditActivityScreen::EditActivityScreen(state::Container &scope, QString activityId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activityId(std::move(activityId))
{
    setObjectName(u"editActivityScreen"_s);
    const AppLocalizations l10n = pageTexts(this);
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(texts::editActivity(l10n), this);
    title->setObjectName(u"editActivityTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    title->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.md,
        ui::theme().spacing.lg, ui::theme().spacing.xs);
    _column->addWidget(title);
    _scroll = new QScrollArea(this);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _column->addWidget(_scroll, 1);
    // The subscription is kept in a member so that the watch lasts as long as the screen.
    _activity = state::watch(_scope, activityDetailProvider(_activityId), this,
        [this](const state::AsyncValue<ScheduledActivity> &) { showActivity(); });
    // Draws the current state right away, so the page already has its placeholder or form when the
    // constructor returns.
    showActivity();
}

// The form is filled only by the first value that arrives. Later changes still render, which lets
// the placeholder move between loading and error until that value comes.
void EditActivityScreen::showActivity()
{
    const auto activity = _scope.read(activityDetailProvider(_activityId));
    if (activity.hasValue() && !_initialized) {
        _form = editFormFrom(activity.value());
        _initialized = true;
    }
    render();
}

// Several changes in one pass of the event loop lead to one render. The delay also matters because
// callbacks come from widgets that render replaces: the zero timer lets them return first. With
// `this` as context, the timer does nothing once the screen is gone.
void EditActivityScreen::rebuildSoon()
{
    if (_rebuildQueued)
        return;
    _rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        _rebuildQueued = false;
        render();
    });
}

// Rebuilds the whole content from _form, so a value that is not stored there is lost on the next
// render.
void EditActivityScreen::render()
{
    const AppLocalizations l10n = pageTexts(this);
    // The save bar sits below the scroll area and not inside it, so replacing the content does not
    // remove it. It is hidden at once because deleteLater leaves it in place until the event loop
    // runs, and two bars would show.
    if (_saveBar) {
        _saveBar->hide();
        _saveBar->deleteLater();
        _saveBar = nullptr;
    }
    QWidget *content = nullptr;
    // Only the activity not yet read stands in the form's place: once the form holds it, what
    // the user typed stays whatever a later read brings.
    HolderArea *unread = nullptr;
    if (!_initialized) {
        content = unread = new HolderArea(u"editActivity"_s);
    } else {
        content = new QWidget;
        content->setObjectName(u"editActivityForm"_s);
        auto *cards = new QVBoxLayout(content);
        cards->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
            ui::theme().spacing.lg, ui::theme().spacing.lg);
        cards->addWidget(generalCard());
        cards->addWidget(addressCard());
        cards->addWidget(participantsCard());
        cards->addStretch(1);
        auto *bar = new SaveButtonBar(
            [this] {
                // Guards against a second save while one is running, in addition to the disabled
                // button.
                if (!_saving)
                    runForOwner(this, [this]() -> QCoro::Task<> { co_await save(); });
            },
            _saving, texts::save(l10n));
        bar->setObjectName(u"editActivitySave"_s);
        _saveBar = bar;
        _column->addWidget(bar);
    }
    // The position has to be read before the old content is taken out, then set again after the
    // swap, so that a rebuild does not throw the user back to the top.
    const int scrolled = _scroll->verticalScrollBar()->value();
    // takeWidget hands ownership back to the caller, so the old content must be deleted here;
    // setWidget alone would delete it immediately.
    if (QWidget *old = _scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    _scroll->setWidget(content);
    _scroll->verticalScrollBar()->setValue(scrolled);
    if (!unread)
        return;
    const auto activity = _scope.read(activityDetailProvider(_activityId));
    // Invalidating makes the provider read again, and the watch from the constructor then brings
    // the result back through showActivity.
    const auto retry = [this] { _scope.invalidate(activityDetailProvider(_activityId)); };
    // An error that is being retried shows as loading, so the retry gives visible feedback.
    if (activity.hasError() && !activity.isLoading())
        unread->showError(activity.error(), retry);
    else
        unread->showLoading();
}

QWidget *EditActivityScreen::generalCard()
{
    const AppLocalizations l10n = pageTexts(this);
    QWidget *card = editCard(u"editActivityGeneral"_s, nullptr);
    QLayout *column = card->layout();
    column->addWidget(activityFormSection(texts::activityType(l10n), QString(),
        new ActivityTypeField(l10n, QString(), _scope.read(activityTypeLookupProvider),
            _scope.read(companyActivityTypesProvider).valueOr({}), _form.typeKey,
            [this](const QString &key) {
                // The rebuild also hands the new type to the participants field, which takes it
                // only when it is created.
                _form.typeKey = key;
                rebuildSoon();
            })));
    column->addWidget(activityProjectBlock(_scope, l10n,
        { .project = { .projectId = _form.projectId,
              .onChanged =
                  [this](const std::optional<Project> &picked) {
                      // Picking a project changes only the project id here; areas and phase change
                      // through onAreas.
                      _form.projectId = picked ? std::optional(picked->id) : std::nullopt;
                      rebuildSoon();
                  },
              .label = texts::projectOptional(l10n) },
            .areas = { _form.areaIds, _form.phaseId },
            .onAreas = [this](const AreaPhaseSelection &next) {
                _form.areaIds = next.areaIds;
                _form.phaseId = next.phaseId;
                rebuildSoon();
            } }));
    column->addWidget(activityFormSection(texts::date(l10n), QString(),
        activityDateBox(this, l10n,
            { .objectName = u"editActivityDate"_s,
                .date = _form.date,
                .today = userToday(_scope),
                .placeholder = texts::date(l10n),
                .onPicked = [this](QDate day) {
                    _form.date = day;
                    rebuildSoon();
                } })));
    auto *times = new QHBoxLayout;
    times->addWidget(activityFormSection(texts::startTime(l10n), QString(),
        activityTimeBox(_scope, u"editActivityStart"_s, l10n, _form.startTime,
            [this](std::optional<QTime> time) {
                setStartTime(_form, time);
                rebuildSoon();
            })));
    times->addWidget(activityFormSection(texts::endTime(l10n), QString(),
        activityTimeBox(
            _scope, u"editActivityEnd"_s, l10n, _form.endTime, [this](std::optional<QTime> time) {
                setEndTime(_form, time);
                rebuildSoon();
            })));
    // QLayout has no addLayout, hence the cast to the box layout that editCard installs.
    static_cast<QVBoxLayout *>(column)->addLayout(times);
    column->addWidget(activityFormSection(texts::duration(l10n), QString(),
        new ActivityDurationRow(u"editActivityDuration"_s, l10n,
            { _form.durationText, _form.durationInHours, _form.durationMinutes },
            [this](const ActivityDurationRow::Value &value) {
                // Rebuilding on each keystroke would replace the field being typed in, so it
                // happens only when the end moved. With a start of 09:00, going from 60 to 90
                // minutes moves the end from 10:00 to 10:30 and rebuilds; without a start nothing
                // else changes and the row stays.
                const std::optional<QTime> end = _form.endTime;
                setDuration(_form, value.text, value.inHours, value.minutes);
                if (end != _form.endTime)
                    rebuildSoon();
            })));
    column->addWidget(activityFormSection(texts::notesOptional(l10n), QString(),
        activityNotesField(u"editActivityNotes"_s, l10n, _form.notes,
            [this](const QString &text) { _form.notes = text; })));
    return card;
}

QWidget *EditActivityScreen::addressCard()
{
    const AppLocalizations l10n = pageTexts(this);
    QWidget *card = editCard(u"editActivityAddress"_s, nullptr);
    auto *column = static_cast<QVBoxLayout *>(card->layout());
    auto *heading = new QLabel(texts::address(l10n), card);
    heading->setFont(ui::theme().font(ui::theme().text.titleSmall));
    column->addWidget(heading);
    auto *address = AddressAutocompleteField::forScope(_scope, l10n,
        { .label = texts::address(l10n), .onAddressSelected = [this](const AddressDetails &picked) {
             // Parts that the picked address lacks leave the form's value as it is: a pick without
             // a postal code keeps the zip already entered. The second address line is never
             // touched by a pick.
             const auto take = [](QString &field, const std::optional<QString> &value) {
                 if (value && !value->isEmpty())
                     field = *value;
             };
             take(_form.address, picked.street);
             take(_form.city, picked.city);
             take(_form.state, picked.state);
             take(_form.zipCode, picked.postalCode);
             // The other address fields were filled when they were created, so they show the
             // picked values only after a rebuild.
             rebuildSoon();
         } });
    address->setObjectName(u"editActivityStreet"_s);
    // Set before connecting, so that the initial text does not come back as a user edit.
    address->textField()->setText(_form.address);
    connect(address->textField(), &ui::TextField::textChanged, this,
        [this](const QString &text) { _form.address = text; });
    column->addWidget(address);
    column->addWidget(addressLine(u"editActivityLine2"_s, texts::addressLine2Label(l10n),
        _form.addressLine2, _form.addressLine2));
    auto *cityRow = new QHBoxLayout;
    cityRow->addWidget(
        addressLine(u"editActivityCity"_s, texts::city(l10n), _form.city, _form.city), 2);
    // State and zip start without a label because labelAddressFields names them according to the
    // company's country.
    ui::TextField *state = addressLine(u"editActivityState"_s, QString(), _form.state, _form.state);
    cityRow->addWidget(state, 1);
    column->addLayout(cityRow);
    ui::TextField *zip = addressLine(u"editActivityZip"_s, QString(), _form.zipCode, _form.zipCode);
    labelAddressFields(l10n, companyCountryCode(_scope), state, zip);
    column->addWidget(zip);
    return card;
}

QWidget *EditActivityScreen::participantsCard()
{
    const AppLocalizations l10n = pageTexts(this);
    QWidget *card = editCard(u"editActivityParticipants"_s, nullptr);
    card->layout()->addWidget(new ParticipantsSelectorField(_scope, l10n,
        { .selectedIds = _form.participantIds,
            .onChanged =
                [this](const QList<int> &ids) {
                    _form.participantIds = ids;
                    rebuildSoon();
                },
            .label = texts::participants(l10n),
            .activityType = _form.typeKey,
            .owner = this }));
    return card;
}

// Changes the existing button directly instead of rebuilding. A bar created by a later render
// reads _saving, so both ways agree. Before the form is shown there is no bar, and the cast then
// yields null.
void EditActivityScreen::setSaving(bool saving)
{
    _saving = saving;
    if (auto *bar = qobject_cast<SaveButtonBar *>(_saveBar))
        bar->button()->setEnabled(!saving);
}

QCoro::Task<> EditActivityScreen::save()
{
    // The user can leave the page during any wait below. The pointer turns null when the screen is
    // destroyed, so it is checked before members are used again.
    QPointer<EditActivityScreen> self(this);
    const auto settings = _scope.read(calendarSettingsProvider(QString()));
    // A reason is demanded only if the day or start changed and the settings have been read and
    // ask for one; settings not yet available do not block the save.
    const bool required
        = rescheduledBy(_form) && settings.hasValue() && settings.value().requireRescheduleReason;
    const std::optional<QString> reason = co_await askChangeReason(this, required);
    // No value means the question was cancelled, and nothing is sent. An empty reason goes on, and
    // the payload leaves it out.
    if (!reason || !self)
        co_return;
    setSaving(true);
    const auto actions = _scope.notifier(activityActionsProvider);
    const QString changeReason = *reason;
    // The payload is built inside the callback, once per attempt, so a repeat after a warning
    // differs by its force flag and uses the form as it is then.
    auto booking = bookPastWarnings(
        this,
        [this, actions, changeReason](bool force) {
            return actions->updateActivity(
                _activityId, editActivityPayload(_form, changeReason, force));
        },
        [this, self](QStringList warnings) -> QCoro::Task<bool> {
            // The button is released while the warning is open. Afterwards the answer decides:
            // true disables it again for the forced attempt, false leaves the page ready for more
            // edits.
            setSaving(false);
            auto asking = showScheduleWarningDialog(this, std::move(warnings));
            const bool force = co_await std::move(asking);
            if (!self)
                co_return false;
            setSaving(force);
            co_return force;
        });
    const bool saved = co_await std::move(booking);
    if (!self)
        co_return;
    setSaving(false);
    // When the booking did not go through, the page stays open with the form intact.
    if (!saved)
        co_return;
    // Must come before the page closes, because its dialog and messages need the screen.
    co_await offerAreasToTheRound();
    if (!self)
        co_return;
    SnackBarHelper::showSuccess(this, texts::activityUpdated(pageTexts(this)));
    if (router::Router *router = routerOf(this))
        router->pop(true);
}

// Runs after the activity itself is saved, so giving up at any point here loses only the offer. It
// compares with the loaded project, areas and phase because the siblings still have those: if {A,
// B} was changed to {A}, the search is for activities with {A, B}.
QCoro::Task<> EditActivityScreen::offerAreasToTheRound()
{
    QPointer<EditActivityScreen> self(this);
    if (!_form.loadedProjectId)
        co_return;
    if (sameAreaSet(_form.loadedAreaIds, _form.areaIds) && _form.loadedPhaseId == _form.phaseId)
        co_return;
    const QString projectId = *_form.loadedProjectId;
    QList<ScheduledActivity> activities;
    try {
        const auto provider = projectScheduledActivitiesProvider(projectId);
        activities = co_await readProviderFuture(_scope, provider);
    } catch (...) {
        // A failed read of the siblings is passed over silently, since the main save has already
        // succeeded.
        co_return;
    }
    if (!self)
        co_return;
    const QList<ScheduledActivity> siblings
        = roundSiblings(activities, _activityId, _form.loadedAreaIds, _form.loadedPhaseId);
    if (siblings.isEmpty())
        co_return;
    const AppLocalizations l10n = pageTexts(this);
    const ConfirmationDialogOptions options { .confirmLabel = texts::applyToAll(l10n),
        .cancelLabel = texts::onlyThisOne(l10n) };
    const QString title = texts::applyAreasToRoundTitle(l10n);
    const QString message = texts::applyAreasToRoundMessage(l10n, siblings.size());
    const std::optional<bool> apply
        = co_await ConfirmationDialog::ask(this, title, message, options);
    // Dismissing the dialog gives no value, which counts the same as declining.
    if (!self || apply != true)
        co_return;
    // Only areas and phase are sent, so the body carries nothing of this activity's date, times or
    // notes to its siblings.
    nlohmann::ordered_json changes = nlohmann::ordered_json::object();
    nlohmann::ordered_json areas = nlohmann::ordered_json::array();
    for (const QString &id : _form.areaIds)
        areas.push_back(id.toStdString());
    changes["area_ids"] = areas;
    changes["phase_id"]
        = _form.phaseId ? nlohmann::ordered_json(_form.phaseId->toStdString()) : nullptr;
    // One message names every step that kept its old areas.
    const auto actions = _scope.notifier(activityActionsProvider);
    QStringList failed;
    // Siblings are updated one after another, and a failure is recorded without stopping the rest.
    // Leaving the page stops the remaining updates.
    for (const ScheduledActivity &sibling : siblings) {
        bool sent = true;
        try {
            auto updating = actions->updateActivity(sibling.id, changes);
            co_await std::move(updating);
        } catch (...) {
            sent = false;
        }
        if (!self)
            co_return;
        if (!sent)
            failed.append(stepName(sibling, l10n));
    }
    if (!failed.isEmpty())
        SnackBarHelper::showError(this, texts::roundUpdateFailed(l10n, failed.join(u", "_s)));
}
