/*
 * Shows a bottom sheet that either moves an activity or checks its day and times before confirming
 * it; the mode decides which fields are built and which requests are sent. The fields write to one
 * draft and are painted again from it, so the draft alone is what gets saved. A save may first
 * offer a cascade, then checks the reason, sends the changes and, when confirming, sends the
 * confirmation; any step can end it. The sheet can go away during each wait, so the body is
 * checked before it is touched again.
 */
#include "presentation/features/calendar/activity_detail/activity_reschedule_sheet.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/clock_preference.h"
#include "core/utils/time/date_format_context.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/calendar_refusal.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/calendar/forms/cascade_reschedule_flow.h"
#include "presentation/common/calendar/forms/schedule_warning_dialog.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/team/participants_selector_field.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/features/calendar/activity_detail/activity_responsible_sheet.h"

#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/pickers/date_picker.h"
#include "ui/pickers/time_picker.h"
#include "ui/progress/circular_progress.h"
#include "ui/progress/linear_progress.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRescheduleReasonLines = 3;
constexpr int kRescheduleSpinnerSize = 16;

ui::PickerTexts sheetPickerTexts(const AppLocalizations &l10n, const QString &title)
{
    return { title, texts::confirm(l10n), texts::cancel(l10n) };
}

// The members that may be made responsible: active, with a user account.
QList<TeamMember> assignableMembers(const QList<TeamMember> &members)
{
    QList<TeamMember> kept;
    // The user id is what the choice is later matched by and parsed from, so a member without one
    // is left out even when an account is present.
    for (const TeamMember &member : members)
        if (member.isActive && member.user && !member.userId.isEmpty())
            kept.append(member);
    return kept;
}

/// The sheet's fields over its draft; the sheet around it is closed on a save.
class RescheduleSheetBody final : public QWidget {
public:
    RescheduleSheetBody(
        state::Container &scope, ScheduledActivity activity, RescheduleMode mode, QWidget *page)
        : _scope(scope)
        , _activity(std::move(activity))
        , _draft(rescheduleDraftOf(_activity, mode, userToday(scope)))
        , _page(page)
        , _l10n(AppLocalizations::of(page))
    {
        setObjectName(u"rescheduleSheet"_s);
        // Comes first because the settings watch and showFields both write to widgets that are
        // created here.
        build();
        // The company's rule is read as loaded; its label follows it once it arrives.
        _settings = state::watch(_scope, calendarSettingsProvider(QString()), this,
            [this](const auto &) { showReasonLabel(); });
        showFields();
    }

    // Handed over after construction, since the sheet is built around a finished body. Until then
    // close() has nothing to close.
    void setSheet(ui::BottomSheet *sheet) { _sheet = sheet; }

private:
    [[nodiscard]] bool reschedules() const { return _draft.mode == RescheduleMode::Reschedule; }

    // Confirming gets a hint and an end time; rescheduling gets the people and the reason instead.
    // The widgets a mode leaves out stay null, and the code shared by both modes tests for that.
    void build()
    {
        const auto &spacing = ui::theme().spacing;
        QVBoxLayout *column = ui::column(
            this, spacing.md, {}, QMargins(spacing.lg, spacing.sm, spacing.lg, spacing.lg));
        column->addLayout(header());
        if (!reschedules()) {
            auto *hint = new QLabel(texts::activityConfirmScheduleHint(_l10n));
            hint->setWordWrap(true);
            hint->setObjectName(u"rescheduleHint"_s);
            column->addWidget(hint);
        }
        _date = new PickerOpeningField(texts::date(_l10n));
        _date->setObjectName(u"rescheduleDate"_s);
        _date->setPrefixIcon(u"calendar_today"_s);
        connect(_date, &PickerOpeningField::pickRequested, this, [this] { pickDate(); });
        column->addWidget(_date);
        column->addWidget(timeFields());
        if (reschedules())
            addPeopleAndReason(column);
        _save = new ui::Button(
            reschedules() ? texts::reschedule(_l10n) : texts::activityConfirm(_l10n));
        _save->setObjectName(u"rescheduleSave"_s);
        _save->setIconName(reschedules() ? u"check"_s : u"check_circle"_s);
        _spinner = new ui::CircularProgress(_save);
        _spinner->setDiameter(kRescheduleSpinnerSize);
        _spinner->setStrokeWidth(2);
        _spinner->hide();
        _save->setIconCover(_spinner);
        // A click always starts unforced; only the user's consent to the calendar's warnings leads
        // to a forced save.
        connect(_save, &ui::Button::clicked, this,
            [this] { runForOwner(this, [this] { return save(false); }); });
        column->addWidget(_save);
    }

    QHBoxLayout *header()
    {
        const bool moving = reschedules();
        IconView *icon = IconView::themed(moving ? u"schedule"_s : u"check_circle"_s, 24, [moving] {
            return moving ? ui::theme().colors.onSurface : QColor::fromRgba(fixedcolors::kForest);
        });
        auto *title = new QLabel(
            reschedules() ? texts::reschedule(_l10n) : texts::activityConfirmScheduleTitle(_l10n));
        title->setObjectName(u"rescheduleTitle"_s);
        title->setWordWrap(true);
        title->setFont(ui::theme().font(ui::theme().text.titleMedium));
        auto *cancel = new ui::Button(texts::cancel(_l10n), ui::Button::Variant::Text);
        cancel->setObjectName(u"rescheduleCancel"_s);
        connect(cancel, &ui::Button::clicked, this, [this] { close(); });
        QHBoxLayout *row = ui::row(nullptr, ui::theme().spacing.sm, { icon, title });
        row->setStretchFactor(title, 1);
        row->addWidget(cancel);
        return row;
    }

    QWidget *timeFields()
    {
        auto *holder = new QWidget;
        QVBoxLayout *column = ui::column(holder, ui::theme().spacing.xs);
        _start = timeField(reschedules() ? texts::timeOptional(_l10n) : texts::startTime(_l10n),
            u"rescheduleStart"_s);
        connect(_start, &PickerOpeningField::pickRequested, this, [this] { pickStart(); });
        // The cross empties the time in the draft and the fields are painted again from it. It is
        // there only while a time is set, as showTime decides.
        connect(_start, &PickerOpeningField::suffixIconClicked, this, [this] {
            setDraftStart(_draft, std::nullopt);
            showFields();
        });
        // Rescheduling offers the start alone, so _end stays null and showFields skips it.
        if (reschedules()) {
            column->addWidget(_start);
            return holder;
        }
        _end = timeField(texts::endTime(_l10n), u"rescheduleEnd"_s);
        connect(_end, &PickerOpeningField::pickRequested, this, [this] { pickEnd(); });
        connect(_end, &PickerOpeningField::suffixIconClicked, this, [this] {
            setDraftEnd(_draft, std::nullopt);
            showFields();
        });
        column->addLayout(ui::row(nullptr, ui::theme().spacing.md, { _start, _end }));
        return holder;
    }

    static PickerOpeningField *timeField(const QString &label, const QString &name)
    {
        auto *field = new PickerOpeningField(label);
        field->setObjectName(name);
        field->setPrefixIcon(u"access_time"_s);
        return field;
    }

    // Without a current company there is no team to choose from, so only the reason is added and
    // _responsibleArea stays null.
    void addPeopleAndReason(QVBoxLayout *column)
    {
        const QString company = _scope.read(currentCompanyIdProvider).value_or(QString());
        if (!company.isEmpty()) {
            // A lasting holder whose content is replaced, so the responsible field keeps its place
            // in the sheet whenever the team or the choice changes.
            _responsibleArea = new QWidget;
            ui::column(_responsibleArea, 0);
            column->addWidget(_responsibleArea);
            _members = state::watch(_scope, teamMembersProvider(company), this,
                [this](const auto &) { showResponsible(); });
            // Paints the team as it stands now; the watch above repaints it when the team changes.
            showResponsible();
            auto *participants = new ParticipantsSelectorField(_scope, _l10n,
                { .selectedIds = _draft.participants,
                    .onChanged = [this](const QList<int> &ids) { _draft.participants = ids; },
                    .label = texts::participants(_l10n) });
            participants->setObjectName(u"rescheduleParticipants"_s);
            column->addWidget(participants);
        }
        _reasonLabel = new QLabel;
        _reasonLabel->setObjectName(u"rescheduleReasonLabel"_s);
        _reasonLabel->setWordWrap(true);
        column->addWidget(_reasonLabel);
        _reason = new ui::TextArea(QString(), kRescheduleReasonLines);
        _reason->setObjectName(u"rescheduleReason"_s);
        _reason->setHint(texts::changeReasonHint(_l10n));
        connect(_reason, &ui::TextArea::textChanged, this,
            [this](const QString &text) { _draft.reason = text; });
        column->addWidget(_reason);
    }

    // A thin bar while the team loads, nothing when it failed or has nobody to choose.
    void showResponsible()
    {
        QLayout *layout = _responsibleArea->layout();
        // Taking an item out of the layout hands it over, and the item does not own its widget, so
        // both are deleted. The widget goes at once, which is why the field's own signals must not
        // call this method directly.
        while (QLayoutItem *item = layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        const QString company = _scope.read(currentCompanyIdProvider).value_or(QString());
        const auto members = _scope.read(teamMembersProvider(company));
        if (members.isLoading()) {
            layout->addWidget(new ui::LinearProgress);
            return;
        }
        if (!members.hasValue() || assignableMembers(members.value()).isEmpty())
            return;
        const QList<TeamMember> kept = assignableMembers(members.value());
        auto *field = new PickerOpeningField(texts::responsible(_l10n));
        field->setObjectName(u"rescheduleResponsible"_s);
        field->setPrefixIcon(u"person"_s);
        field->setHint(texts::selectResponsible(_l10n));
        // The draft keeps a number and the member a text, so 42 is compared as "42". A responsible
        // person who is not among the assignable members leaves the hint showing, but can still be
        // cleared with the cross.
        for (const TeamMember &member : kept)
            if (_draft.responsible && member.userId == QString::number(*_draft.responsible))
                field->setText(member.user->name);
        if (_draft.responsible)
            field->setSuffixIcon(u"close"_s);
        connect(field, &PickerOpeningField::suffixIconClicked, this, [this] {
            _draft.responsible.reset();
            // Queued, because showResponsible deletes the very field whose signal is being handled
            // here.
            QMetaObject::invokeMethod(
                this, [this] { showResponsible(); }, Qt::QueuedConnection);
        });
        connect(field, &PickerOpeningField::pickRequested, this,
            [this, kept] { chooseResponsible(kept); });
        layout->addWidget(field);
    }

    void chooseResponsible(const QList<TeamMember> &members)
    {
        const std::optional<QString> current = _draft.responsible
            ? std::optional(QString::number(*_draft.responsible))
            : std::nullopt;
        // The picker answers through a callback that may come after the sheet has closed, so the
        // body is held weakly.
        const QPointer<RescheduleSheetBody> self(this);
        showResponsiblePicker(this, _l10n, members, current, [self](const QString &userId) {
            if (!self)
                return;
            // The picker speaks in texts and the draft in numbers: "17" is stored as 17, and a
            // text that is not a whole number as 0.
            bool whole = false;
            const qint64 id = userId.toLongLong(&whole);
            self->_draft.responsible = whole ? id : 0;
            // Queued for the same reason as the clearing: the field whose click opened the picker
            // may still be handling it.
            QMetaObject::invokeMethod(
                self, [self] { self->showResponsible(); }, Qt::QueuedConnection);
        });
    }

    void showReasonLabel()
    {
        // There is no label when confirming, although the settings are watched in both modes.
        if (_reasonLabel)
            _reasonLabel->setText(reasonRequired() ? texts::rescheduleReasonRequired(_l10n)
                                                   : texts::changeReason(_l10n));
    }

    // While the settings are loading or could not be read the reason counts as optional, so a
    // missing rule does not block a save.
    [[nodiscard]] bool reasonRequired() const
    {
        if (!reschedules())
            return false;
        const auto settings = _scope.read(calendarSettingsProvider(QString()));
        return settings.hasValue() && settings.value().requireRescheduleReason;
    }

    void showFields()
    {
        const DateFormatContext format = DateFormatContext::fromLocale(
            LocaleCode { _l10n.languageCode(), _l10n.countryCode() });
        // The formatter takes a moment, not a day. Noon stands for the day because it lies well
        // away from midnight, where a clock change could disturb the date.
        _date->setText(format.formatFullDate(QDateTime(_draft.date, QTime(12, 0))));
        showTime(_start, _draft.start);
        if (_end)
            showTime(_end, _draft.end);
    }

    // Without a time the field shows its hint and no cross, so there is nothing to clear.
    void showTime(PickerOpeningField *field, const std::optional<QTime> &time)
    {
        field->setHint(texts::selectTime(_l10n));
        field->setText(time ? ClockPreference::fromParts(time->hour(), time->minute()) : QString());
        field->setSuffixIcon(time ? u"close"_s : QString());
    }

    void pickDate()
    {
        const QDate today = userToday(_scope);
        ui::DatePicker picker(sheetPickerTexts(_l10n, texts::date(_l10n)), _draft.date, this);
        picker.setObjectName(u"rescheduleDatePicker"_s);
        // Begins today even for an overdue activity, unlike the quick date picker, whose range
        // reaches back to the activity's own day.
        picker.setRange(today, today.addDays(365));
        if (picker.exec() != QDialog::Accepted)
            return;
        _draft.date = picker.selectedDate();
        showFields();
    }

    void pickStart()
    {
        const std::optional<QTime> picked = ui::TimePicker::pick(this,
            sheetPickerTexts(_l10n, texts::selectTime(_l10n)), _draft.start.value_or(nowTime()));
        // A cancelled picker leaves the draft as it was; clearing a time is done with the field's
        // cross.
        if (!picked)
            return;
        setDraftStart(_draft, *picked);
        showFields();
    }

    void pickEnd()
    {
        // Opens on the chosen end; without one on an end worked out from the start and the draft's
        // default minutes; and without a start either, on the current time.
        const QTime initial = _draft.end.value_or(
            _draft.start ? endAfter(*_draft.start, _draft.defaultMinutes) : nowTime());
        const std::optional<QTime> picked = ui::TimePicker::pick(
            this, sheetPickerTexts(_l10n, texts::selectTime(_l10n)), initial);
        if (!picked)
            return;
        setDraftEnd(_draft, *picked);
        showFields();
    }

    // The user's wall clock, to the minute: the zone their dates are shown in, not the machine's.
    [[nodiscard]] QTime nowTime() const
    {
        const QTime now = userNow(_scope).time();
        // Drops the seconds, so 14:37:52 is offered as 14:37.
        return QTime(now.hour(), now.minute());
    }

    // Flag, button and spinner change together. Every path on which the body survives a request
    // has to switch them back, or the sheet could not be saved again.
    void setSaving(bool saving)
    {
        _saving = saving;
        _save->setEnabled(!saving);
        _spinner->setVisible(saving);
    }

    void close()
    {
        // The sheet is held weakly, so closing is harmless once it is gone.
        if (_sheet)
            _sheet->done(0);
    }

    // Runs a second time with `force` after the user accepts the calendar's warnings. That pass
    // skips the cascade offer, which was already made, but checks the reason again.
    QCoro::Task<> save(bool force)
    {
        if (_saving)
            co_return;
        QPointer<RescheduleSheetBody> self(this);
        if (reschedules() && !force) {
            setSaving(true);
            const std::optional<QString> time
                = _draft.start ? std::optional(activityTimeText(*_draft.start)) : std::nullopt;
            const bool handled = co_await maybeOfferCascade(
                _activity, !_draft.start, this, _draft.date, time, _scope);
            if (!self)
                co_return;
            // Released before the reason check, which can end the save and must leave the button
            // usable.
            setSaving(false);
            // The cascade flow has dealt with the move, so the sheet closes without sending its
            // own changes or showing its own success message.
            if (handled) {
                close();
                co_return;
            }
        }
        // The reason is asked for only when the draft moves the schedule and the company demands
        // one. Blanks alone count as no reason.
        if (reschedules() && _draft.reason.trimmed().isEmpty()
            && draftMovesTheSchedule(_draft, _activity) && reasonRequired()) {
            SnackBarHelper::showError(this, texts::rescheduleReasonRequired(pageTexts(this)));
            co_return;
        }
        // False covers a refusal, a closed sheet and a save already completed by the forced pass;
        // in each case this pass has nothing left to do.
        if (!co_await sendChanges(force) || !self)
            co_return;
        if (!reschedules() && !co_await sendConfirmation())
            co_return;
        if (!self)
            co_return;
        // Shown over the page, because the sheet closes right after.
        SnackBarHelper::showSuccess(_page,
            reschedules() ? texts::activityRescheduled(_l10n)
                          : texts::activityConfirmedSuccess(_l10n));
        close();
    }

    // True once saved; a refusal is told here and the sheet keeps what was chosen.
    QCoro::Task<bool> sendChanges(bool force)
    {
        QPointer<RescheduleSheetBody> self(this);
        setSaving(true);
        // Carried out of the handler, since a co_await is not allowed inside one and the warning
        // dialog has to be awaited.
        std::exception_ptr failure;
        try {
            const auto actions = _scope.notifier(activityActionsProvider);
            co_await actions->updateActivity(
                _activity.id, rescheduleChanges(_draft, _activity, force));
        } catch (...) {
            failure = std::current_exception();
        }
        // Nothing of the body may be touched before this test: the sheet can be closed while the
        // request is on its way.
        if (!self)
            co_return false;
        // Has to come before the warning dialog: the forced save started from there would
        // otherwise be turned away by the `_saving` test.
        setSaving(false);
        if (!failure)
            co_return true;
        // Warnings are a refusal the user may overrule; any other failure is only shown.
        if (const std::optional<QStringList> warnings = calendarWarningsOf(failure)) {
            const bool anyway = co_await showScheduleWarningDialog(this, *warnings);
            if (anyway && self)
                co_await save(true);
            // False even when the forced save succeeded: that pass has shown its message and
            // closed the sheet, and the outer one must not do so again.
            co_return false;
        }
        SnackBarHelper::showActionFailure(this, failure, texts::errorRescheduling(pageTexts(this)));
        co_return false;
    }

    // The day and times are saved already: a failure here leaves the sheet open, and saving
    // again saves them again and confirms.
    QCoro::Task<bool> sendConfirmation()
    {
        QPointer<RescheduleSheetBody> self(this);
        setSaving(true);
        std::exception_ptr failure;
        try {
            const auto actions = _scope.notifier(activityActionsProvider);
            co_await actions->confirmActivity(_activity.id);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return false;
        // Switched back on failure as well, so the user can try again from the open sheet.
        setSaving(false);
        if (failure)
            SnackBarHelper::showActionFailure(
                this, failure, texts::errorCompletingActivityMsg(_l10n));
        co_return !failure;
    }

    // Not owned: the container has to outlive the sheet.
    state::Container &_scope;
    // Declared before _draft, which the constructor works out from it; members are initialised in
    // the order they are declared.
    ScheduledActivity _activity;
    RescheduleDraft _draft;
    // Weak, because the page can be closed while a save is still waiting.
    QPointer<QWidget> _page;
    AppLocalizations _l10n;
    QPointer<ui::BottomSheet> _sheet;
    state::Subscription _settings;
    state::Subscription _members;
    PickerOpeningField *_date = nullptr;
    PickerOpeningField *_start = nullptr;
    // Null when rescheduling.
    PickerOpeningField *_end = nullptr;
    // Null when confirming or without a current company; showResponsible runs only once it exists.
    QWidget *_responsibleArea = nullptr;
    QLabel *_reasonLabel = nullptr;
    ui::TextArea *_reason = nullptr;
    ui::Button *_save = nullptr;
    ui::CircularProgress *_spinner = nullptr;
    // True while a request or the cascade offer is under way; a further save returns at once.
    bool _saving = false;
};

} // namespace

// The body is made first, the sheet is built around it, and only then does the body learn which
// sheet to close. The coroutine ends once the sheet has closed, whether anything was saved or not.
QCoro::Task<> showActivityRescheduleSheet(
    QWidget *context, state::Container &scope, ScheduledActivity activity, RescheduleMode mode)
{
    auto *body = new RescheduleSheetBody(scope, std::move(activity), mode, context);
    QPointer<ui::BottomSheet> sheet = AppBottomSheet::build(context, body, 0, false);
    sheet->setObjectName(
        mode == RescheduleMode::Reschedule ? u"rescheduleBottomSheet"_s : u"confirmBottomSheet"_s);
    body->setSheet(sheet);
    sheet->open();
    co_await DialogClosed(sheet);
}
