/*
 * Runs the form that books an activity with its linked activities, or edits a schedule template.
 * All input but the template's name lives in _draft: field callbacks write to it, and render
 * throws the widgets away and builds them anew from it. Changes that affect other parts of the
 * form, and news from the watched providers, go through rebuildSoon; typed text updates the draft
 * alone, so the cursor stays put. The main button runs create or saveAsTemplate, and _created
 * records whether either one succeeded.
 */
#include "presentation/common/calendar/forms/create_activity_dialog.h"

#include "core/errors/failure_log.h"
#include "core/navigation/router_sharing.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "data/labels/project_labels.h"
#include "data/models/calendar/calendar_settings.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/team/member_day_override.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activity_form_close.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_type_field.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/calendar/forms/activity_form_parts.h"
#include "presentation/common/calendar/forms/activity_form_setup.h"
#include "presentation/common/calendar/forms/calendar_warnings.h"
#include "presentation/common/calendar/forms/create_failure.h"
#include "presentation/common/calendar/forms/schedule_template_form.h"
#include "presentation/common/calendar/forms/schedule_template_plan.h"
#include "presentation/common/calendar/forms/schedule_templates_provider.h"
#include "presentation/common/calendar/forms/schedule_warning_dialog.h"
#include "presentation/common/calendar/forms/template_step_sheets.h"
#include "presentation/common/calendar/google_calendar_providers.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/team/member_day_overrides_provider.h"
#include "presentation/common/team/participants_selector_field.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/common/widgets/scale_effect.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/flow_layout.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QDebug>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Width in pixels from which the dialog leaves the base class's geometry and the forms use two
// columns. surfaceGeometry tests the overlay against it, wide the host window.
constexpr int kWideCreateDialog = 600;
constexpr int kSuggestedMinutes = 60;

// `today` is the user's: a dialog opened without a day starts on it.
ActivityDraft draftFrom(const CreateActivityDialogArgs &args, QDate today)
{
    ActivityDraft draft;
    // This key stands when the caller names no type and takeCompanyDefaultType finds no active
    // one.
    draft.typeKey = args.initialType.value_or(u"template"_s);
    draft.date = args.initialDate.value_or(today);
    draft.time = args.initialTime;
    // A new activity's field shows the hour it suggests as a value, so that what the user sees
    // is saved; a template's steps keep only what they were given.
    draft.durationMinutes = args.templateMode ? args.initialDuration
                                              : args.initialDuration.value_or(kSuggestedMinutes);
    // The text mirrors the number, because the duration row is filled from both.
    if (draft.durationMinutes)
        draft.durationText = QString::number(*draft.durationMinutes);
    draft.projectId = args.projectId;
    draft.assignedTo = args.initialAssignedTo;
    // The assignee is also a participant, so the selector shows that person from the start.
    if (args.initialAssignedTo)
        draft.participantIds.append(*args.initialAssignedTo);
    draft.clientId = args.clientId;
    if (args.templateMode) {
        // A template has days after its start, not dates: its first step stands on today.
        draft.date = today;
        if (args.scheduleTemplate)
            loadScheduleTemplate(draft, *args.scheduleTemplate);
    }
    return draft;
}

QString dialogTitle(const AppLocalizations &l10n, const CreateActivityDialogArgs &args)
{
    if (!args.templateMode)
        return texts::newActivity(l10n);
    return args.scheduleTemplate ? texts::scheduleTemplates(l10n)
                                 : texts::newScheduleTemplate(l10n);
}

QDate mondayOf(QDate day)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday: a Wednesday adds 1 - 3, two days back,
    // and a Monday stays where it is.
    return day.addDays(1 - day.dayOfWeek());
}

} // namespace

QCoro::Task<bool> showCreateActivityDialog(
    QWidget *context, state::Scope &scope, CreateActivityDialogArgs args)
{
    // Without a parent widget nothing opens, and the caller sees the same false as after a
    // cancelled dialog.
    if (!context)
        co_return false;
    // The exit code is ignored; the answer comes from created(), so it tells whether something was
    // stored and not how the dialog was closed.
    auto answering = answerOf<bool>(new CreateActivityDialog(scope, args, context),
        [](const CreateActivityDialog &view, int) { return view.created(); });
    co_return co_await std::move(answering);
}

QCoro::Task<bool> showScheduleTemplateDialog(
    QWidget *context, state::Scope &scope, std::optional<ScheduleTemplate> edited)
{
    CreateActivityDialogArgs args;
    args.templateMode = true;
    // An empty value means a new template. Its presence also decides the title and whether the
    // draft is loaded from it.
    args.scheduleTemplate = std::move(edited);
    co_return co_await showCreateActivityDialog(context, scope, std::move(args));
}

// _opened copies _draft, so _draft has to be initialised first, which follows the order of
// declaration in the class. The body builds the lasting parts once (name field or settings button,
// tab strip, scroll area, actions), then sets up the watches and ends with the first render, which
// needs all of them.
CreateActivityDialog::CreateActivityDialog(
    state::Scope &scope, const CreateActivityDialogArgs &args, QWidget *parent)
    : ui::Dialog(dialogTitle(AppLocalizations::of(parent), args), parent)
    , _scope(scope)
    , _templateMode(args.templateMode)
    , _editedTemplate(args.scheduleTemplate)
    , _draft(draftFrom(args, userToday(scope)))
    , _opened(_draft)
    , _typeFollowsCompany(!args.initialType && !args.scheduleTemplate)
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    setObjectName(u"createActivityDialog"_s);
    if (_templateMode) {
        // Made in template mode alone, so other code has to test for the mode or the pointer
        // before using it.
        _templateName = new ui::TextField(texts::name(l10n), this);
        _templateName->setObjectName(u"scheduleTemplateName"_s);
        _templateName->setText(_editedTemplate ? _editedTemplate->name : QString());
        contentLayout()->addWidget(_templateName);
    } else {
        // The settings open on the page below, so the dialog goes first.
        shareRouterOf(parent, this);
        // Leaving for the settings goes through reject, so unsaved changes are asked about just as
        // with Cancel.
        auto *related = new RelatedSettingsMenuButton(
            _scope, RelatedSettingsScreen::createActivity, [this] { reject(); });
        related->setObjectName(u"createActivityRelatedSettings"_s);
        setTitleTrailing(related);
    }
    _strip = new QWidget(this);
    _strip->setObjectName(u"createActivityTabs"_s);
    // Many tabs wrap onto a second row rather than hide behind a scroll bar.
    _stripRow = new ui::FlowLayout(_strip, 4);
    contentLayout()->addWidget(_strip);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"createActivityContent"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A window 900 high gives the scroll area at least 570; 500 gives 170, raised to 240; 1200
    // gives 870, cut to 620. No parent counts as 720 and gives 390.
    const int windowHeight = parent ? parent->window()->height() : 720;
    // Room for the title, the tabs and the actions within the dialog's share of the window.
    _scroll->setMinimumHeight(std::clamp(windowHeight - 330, 240, 620));
    contentLayout()->addWidget(_scroll, 1);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"createActivityCancel"_s);
    _createButton
        = addAction(_templateMode ? texts::save(l10n) : texts::create(l10n), ActionRole::Primary);
    _createButton->setObjectName(u"createActivityCreate"_s);
    connect(_createButton, &ui::Button::clicked, this, [this] {
        // Keeps a second click from starting another request while one is running.
        if (_busy)
            return;
        // A booking is first sent without force, so calendar warnings can come back as a question
        // before anything overrides them.
        runForOwner(this, [this]() -> QCoro::Task<> {
            if (_templateMode)
                co_await saveAsTemplate();
            else
                co_await create(false);
        });
    });
    // The list may arrive after the dialog has opened, so the default type is taken from it before
    // the rebuild that shows it.
    _types = state::watch(_scope, companyActivityTypesProvider, this,
        [this](const state::AsyncValue<QList<CompanyActivityType>> &types) {
            takeCompanyDefaultType(types.valueOr({}));
            rebuildSoon();
        });
    // The list may also be loaded already; reading it here gives the first render the right type
    // without waiting for a change.
    takeCompanyDefaultType(_scope.read(companyActivityTypesProvider).valueOr({}));
    // The add button does not exist yet at this point; applyAddPulse returns when it finds none,
    // so the early start does no harm.
    startAddPulse();
    _google = state::watch(_scope, googleCalendarStatusProvider, this,
        [this](const state::AsyncValue<GoogleCalendarStatus> &) { rebuildSoon(); });
    _settings = state::watch(_scope, calendarSettingsProvider(QString()), this,
        [this](const state::AsyncValue<CalendarSettings> &) { rebuildSoon(); });
    watchWarningInputs();
    // Called directly, since no form widget exists yet whose signal could be running.
    render();
    if (_templateName)
        _templateName->lineEdit()->setFocus(Qt::OtherFocusReason);
}

void CreateActivityDialog::takeCompanyDefaultType(const QList<CompanyActivityType> &types)
{
    // The flag drops with the user's first pick in the main type field, and is off from the start
    // when a type or a template was given. After that the company's list no longer changes the
    // choice.
    if (!_typeFollowsCompany)
        return;
    // The company's first type in use, as its settings order them, is what it books by default.
    const CompanyActivityType *first = nullptr;
    for (const CompanyActivityType &type : types) {
        // The strict comparison keeps the earlier of two types with the same sortOrder.
        if (type.isActive && (!first || type.sortOrder < first->sortOrder))
            first = &type;
    }
    // _opened gets the same key, so a default that arrives late does not look like an edit when
    // reject compares the two drafts. With no active type both keep their key.
    if (first) {
        _draft.typeKey = first->key;
        _opened.typeKey = first->key;
    }
}

void CreateActivityDialog::reject()
{
    // No question comes after a successful save, while a request is running, or when the draft
    // equals the one the dialog opened with.
    if (!_created && !_busy && _draft != _opened) {
        const AppLocalizations l10n = AppLocalizations::of(this);
        // Choosing to stay returns before the base call, so the dialog remains open with its
        // input.
        if (!askLeaveWithChanges(this, texts::activityFormDiscardTitle(l10n),
                texts::activityFormDiscardMessage(l10n)))
            return;
    }
    ui::Dialog::reject();
}

// Keeps the member list and the day overrides for the draft's week under watch. It runs in the
// constructor and again from warningsBox, because the date may have moved to another week in
// between.
void CreateActivityDialog::watchWarningInputs()
{
    const QString company = _scope.read(currentCompanyIdProvider).value_or(QString());
    const QString week = mondayOf(_draft.date).toString(Qt::ISODate);
    // The member list does not depend on the date, so an active watch is left alone.
    if (!_members.active())
        _members = state::watch(_scope, teamMembersProvider(company), this,
            [this](const state::AsyncValue<QList<TeamMember>> &) { rebuildSoon(); });
    // Days of one week share a watch: going from Tuesday to Friday changes nothing, while going to
    // the next Monday replaces it.
    if (week == _overridesWeek && _overrides.active())
        return;
    // warningsBox reads the overrides with this same week, so it has to change together with the
    // watch.
    _overridesWeek = week;
    _overrides = state::watch(_scope, memberDayOverridesProvider({ company, week }), this,
        [this](const state::AsyncValue<QList<MemberDayOverride>> &) { rebuildSoon(); });
}

void CreateActivityDialog::selectTab(int tab)
{
    // Tab 0 is the main activity and tab n stands for linked[n - 1], so the highest valid tab
    // equals the number of linked drafts.
    _activeTab = std::clamp(tab, 0, int(_draft.linked.size()));
    render();
}

QRect CreateActivityDialog::surfaceGeometry(const QSize &overlay) const
{
    // A narrow overlay keeps the placement of the base class.
    if (overlay.width() < kWideCreateDialog)
        return ui::Dialog::surfaceGeometry(overlay);
    // Nine tenths of the overlay, held between 640 and 1120, but leaving 24 pixels on each side.
    // An overlay 1000 wide gives 900; one 650 wide gives 585, raised to 640 and then cut to 602.
    const int width
        = std::min(std::clamp(int(overlay.width() * 0.9), 640, 1120), overlay.width() - 48);
    // The surface gets the height its content asks for, up to nine tenths of the overlay.
    const int height = std::min(surface()->sizeHint().height(), int(overlay.height() * 0.9));
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}

bool CreateActivityDialog::wide() const
{
    // Measured on the window that holds the dialog, so the column count does not depend on the
    // dialog's own layout. With no parent the dialog itself is measured.
    const QWidget *host = parentWidget() ? parentWidget()->window() : this;
    return host->width() >= kWideCreateDialog;
}

QStringList CreateActivityDialog::companyTypeKeys() const
{
    // Keys come in the order of the list, with inactive types included; there are none while the
    // list has no value.
    QStringList keys;
    for (const CompanyActivityType &type : _scope.read(companyActivityTypesProvider).valueOr({}))
        keys.append(type.key);
    return keys;
}

// A state change may come from a widget whose signal is still running: the form is rebuilt
// on the next turn, once.
void CreateActivityDialog::rebuildSoon()
{
    if (_rebuildQueued)
        return;
    _rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before rendering, so a change raised while the form is being built can still
        // queue another turn.
        _rebuildQueued = false;
        render();
    });
}

// Nothing may hold a pointer to a tab button or a form field across this call, as all of them are
// replaced.
void CreateActivityDialog::render()
{
    // Linked activities may have been removed or replaced since the last call, so the tab is
    // brought back into range.
    _activeTab = std::clamp(_activeTab, 0, int(_draft.linked.size()));
    while (QLayoutItem *item = _stripRow->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            // Taking the item out leaves the widget behind as a child of _strip. Hiding it clears
            // the screen now, and deleteLater spares a button whose clicked signal is still
            // running, as when selectTab renders directly.
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    tabStrip();
    QWidget *content = _activeTab == 0 ? mainForm() : linkedForm(_activeTab - 1);
    // The position is read before the old form is taken out and put back after the new one is in,
    // so a rebuild does not throw the user back to the top.
    const int scrolled = _scroll->verticalScrollBar() ? _scroll->verticalScrollBar()->value() : 0;
    // takeWidget returns the old form without deleting it. setWidget on its own would delete it at
    // once, possibly while one of its fields is still sending a signal.
    if (QWidget *old = _scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    _scroll->setWidget(content);
    _scroll->verticalScrollBar()->setValue(scrolled);
}

QWidget *CreateActivityDialog::tabStrip()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    const ui::Theme &theme = ui::theme();
    // The position in this list is the tab number: the main type first, then the linked drafts in
    // order.
    QStringList keys { _draft.typeKey };
    for (const LinkedActivityDraft &linked : _draft.linked)
        keys.append(linked.type);
    for (int tab = 0; tab < keys.size(); ++tab) {
        const ActivityTypeChrome chrome = types.activityTypeChromeForKey(l10n, keys.at(tab));
        auto *button = new ui::Button(chrome.label, ui::Button::Variant::Text, _strip);
        button->setObjectName(u"createActivityTab"_s + QString::number(tab));
        button->setIconName(chrome.icon);
        button->setCheckable(true);
        button->setChecked(tab == _activeTab);
        button->setContentColor(
            tab == _activeTab ? theme.colors.primary : theme.colors.onSurfaceVariant);
        connect(button, &ui::Button::clicked, this, [this, tab] { selectTab(tab); });
        _stripRow->addWidget(button);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        button->show();
    }
    // A template can be applied to a booking, but not while a template itself is being edited.
    if (!_templateMode) {
        auto *templates
            = new ui::Button(texts::applyScheduleTemplate(l10n), ui::Button::Variant::Text, _strip);
        templates->setObjectName(u"createActivityApplyTemplate"_s);
        templates->setIconName(u"event_repeat"_s);
        connect(templates, &ui::Button::clicked, this,
            [this] { runForOwner(this, [this]() -> QCoro::Task<> { co_await applyTemplate(); }); });
        _stripRow->addWidget(templates);
        templates->show();
    }
    // At the limit the button is left out altogether, so no further linked activity can be added
    // from here.
    if (_draft.linked.size() < kMaxLinkedActivities) {
        auto *add = new ui::Button(texts::addActivityTab(l10n), ui::Button::Variant::Text, _strip);
        add->setObjectName(u"createActivityAddTab"_s);
        add->setIconName(u"add"_s);
        add->setToolTip(texts::createSisterActivityHint(l10n));
        connect(add, &ui::Button::clicked, this, [this] {
            // The new draft's tab becomes the active one. The rebuild waits a turn because it will
            // replace the very button that was clicked.
            _activeTab = addLinkedActivity(_draft, companyTypeKeys());
            rebuildSoon();
        });
        _stripRow->addWidget(add);
        add->show();
        if (_addPulse && _addPulse->state() == QAbstractAnimation::Running)
            applyAddPulse(_addPulse->currentValue().toReal());
    }
    return _strip;
}

void CreateActivityDialog::startAddPulse()
{
    // Three times out to 1.12 and back, 550 ms each way, eased at both ends; gone with the dialog.
    _addPulse = new QVariantAnimation(this);
    _addPulse->setDuration(1100);
    _addPulse->setLoopCount(3);
    _addPulse->setStartValue(0.0);
    _addPulse->setEndValue(1.0);
    connect(_addPulse, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const qreal t = value.toReal();
        // Each loop runs t from 0 to 1, and folding it gives way from 0 to 1 and back. At t 0.25
        // way is 0.5, eased to 0.5, for a scale of 1.06; at 0.5 the scale is 1.12, and at 0.75 it
        // is 1.06 again.
        const qreal way = t < 0.5 ? t * 2 : (1 - t) * 2;
        applyAddPulse(1 + 0.12 * QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(way));
    });
    // The end is set outright, so the button finishes at its natural size.
    connect(_addPulse, &QAbstractAnimation::finished, this, [this] { applyAddPulse(1); });
    _addPulse->start();
}

void CreateActivityDialog::applyAddPulse(qreal scale)
{
    // The button is looked up by name for each step, because render replaces it while the
    // animation goes on, and it is absent once the limit of linked activities is reached.
    auto *add = _strip ? _strip->findChild<QWidget *>(u"createActivityAddTab"_s) : nullptr;
    if (!add)
        return;
    // A button gets its effect at the first step and reuses it afterwards. setGraphicsEffect hands
    // ownership to the widget, so the effect goes when the button does.
    auto *effect = qobject_cast<ScaleEffect *>(add->graphicsEffect());
    if (!effect) {
        effect = new ScaleEffect(add);
        add->setGraphicsEffect(effect);
    }
    effect->setScale(scale);
}

QWidget *CreateActivityDialog::typeSection(
    const QString &key, std::function<void(const QString &)> onChanged)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    auto *field = new ActivityTypeField(l10n, QString(), _scope.read(activityTypeLookupProvider),
        _scope.read(companyActivityTypesProvider).valueOr({}), key,
        [this, onChanged](const QString &picked) {
            // The draft is written first and the rebuild follows on a later turn, so the tab's
            // label and icon and the participants field are built with the new type.
            onChanged(picked);
            rebuildSoon();
        });
    return activityFormSection(texts::activityType(l10n), texts::activityTypeHint(l10n), field);
}

QWidget *CreateActivityDialog::dateSection(
    QDate day, const QString &pattern, std::function<void(QDate)> onPicked)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    // The object name follows the active tab, so this has to be called while that tab's form is
    // being built. The picker reaches back 30 days here, not the 365 that ActivityDateBox has by
    // default.
    return activityDateBox(this, l10n,
        { .objectName = _activeTab == 0 ? u"createActivityDate"_s : u"linkedActivityDate"_s,
            .date = day,
            .today = userToday(_scope),
            .pattern = pattern,
            .daysBack = 30,
            .onPicked = [this, onPicked](QDate picked) {
                // The new day is stored before the rebuild, which then looks up the warnings for
                // it.
                onPicked(picked);
                rebuildSoon();
            } });
}

QWidget *CreateActivityDialog::participantsSection(
    const QList<int> &ids, const QString &type, std::function<void(QList<int>)> onChanged)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    return new ParticipantsSelectorField(_scope, l10n,
        { .selectedIds = ids,
            .onChanged =
                [this, onChanged](const QList<int> &picked) {
                    onChanged(picked);
                    rebuildSoon();
                },
            .helperText = texts::participantsFieldHint(l10n),
            .activityType = type,
            .owner = this });
}

// Returns null unless a calendar is connected and an account syncs to Google; the caller then adds
// nothing to the form.
QWidget *CreateActivityDialog::googleBox(bool sync, std::function<void(bool)> onChanged)
{
    const auto status = _scope.read(googleCalendarStatusProvider);
    if (!status.hasValue() || !status.value().connected)
        return nullptr;
    const auto &accounts = status.value().accounts;
    // The first account that syncs lends its email to the label.
    const auto syncing = std::find_if(accounts.begin(), accounts.end(),
        [](const GoogleCalendarAccount &account) { return account.syncToGoogle; });
    if (syncing == accounts.end())
        return nullptr;
    const AppLocalizations l10n = AppLocalizations::of(this);
    auto *box = new ui::Checkbox(texts::syncThisEventToGoogle(l10n, syncing->email));
    box->setObjectName(u"createActivityGoogleSync"_s);
    box->setCheckState(sync ? Qt::Checked : Qt::Unchecked);
    // The tick is stored without a rebuild, since no other part of the form is built from it.
    connect(box, &ui::Checkbox::checkStateChanged, this,
        [onChanged](Qt::CheckState state) { onChanged(state == Qt::Checked); });
    return box;
}

QWidget *CreateActivityDialog::warningsBox()
{
    // Null means that no box is shown: in template mode, while the settings have no value, and
    // when no warning was found.
    if (_templateMode)
        return nullptr;
    const auto settings = _scope.read(calendarSettingsProvider(QString()));
    if (!settings.hasValue())
        return nullptr;
    // Has to come before the reads below, so that _overridesWeek fits the draft's current day.
    // Otherwise the overrides of the week shown before would be read and none would match the new
    // date.
    watchWarningInputs();
    const AppLocalizations l10n = AppLocalizations::of(this);
    // Members and overrides are read only while their watches are active. Without a watch an empty
    // list stands in, and the participant checks then find nothing.
    const QStringList warnings = calendarWarningsFor(l10n, settings.value(),
        _members.active() ? _scope
                                .read(teamMembersProvider(
                                    _scope.read(currentCompanyIdProvider).value_or(QString())))
                                .valueOr({})
                          : QList<TeamMember>(),
        _overrides.active() ? _scope
                                  .read(memberDayOverridesProvider(
                                      { _scope.read(currentCompanyIdProvider).value_or(QString()),
                                          _overridesWeek }))
                                  .valueOr({})
                            : QList<MemberDayOverride>(),
        { _draft.date, _draft.time, _draft.participantIds });
    if (warnings.isEmpty())
        return nullptr;
    const ui::Theme &theme = ui::theme();
    auto *box = new QWidget;
    box->setObjectName(u"createActivityWarnings"_s);
    box->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one box, so the border does not spread to the labels inside it.
    box->setStyleSheet(
        u"#createActivityWarnings { border: 1px solid %1; border-radius: 8px; }"_s.arg(
            theme.colors.outlineVariant.name()));
    auto *column = new QVBoxLayout(box);
    auto *head = new QHBoxLayout;
    head->addWidget(new IconView(u"warning_amber"_s, 20, theme.colors.tertiary, box));
    auto *title = new QLabel(texts::calendarWarning(l10n), box);
    QFont bold = theme.font(theme.text.labelLarge);
    bold.setBold(true);
    title->setFont(bold);
    head->addWidget(title, 1);
    column->addLayout(head);
    for (const QString &warning : warnings) {
        QLabel *line = activityHintText(warning, box);
        line->setObjectName(u"createActivityWarningLine"_s);
        column->addWidget(line);
    }
    return box;
}

QWidget *CreateActivityDialog::mainForm()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    auto *form = new QWidget;
    form->setObjectName(u"createActivityMainForm"_s);
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    // The column count is settled once for the whole form, at the time it is built.
    const bool twoColumns = wide();
    auto *outer = new QVBoxLayout(form);

    if (!_templateMode)
        outer->addWidget(activityProjectBlock(_scope, l10n,
            { .project = { .projectId = _draft.projectId,
                  .projectName = _draft.projectLabel,
                  .onChanged =
                      [this, l10n](const std::optional<Project> &picked) {
                          // The id and the label are set or emptied together, so clearing the
                          // project leaves no label behind.
                          _draft.projectId = picked ? std::optional(picked->id) : std::nullopt;
                          _draft.projectLabel = picked
                              ? std::optional(getDisplayLabel(*picked, l10n))
                              : std::nullopt;
                          // The project's address fills an empty field and does not overwrite text
                          // that is already there.
                          if (picked && _draft.address.trimmed().isEmpty())
                              _draft.address = picked->fullAddress().value_or(QString());
                          rebuildSoon();
                      },
                  .label = texts::projectOptional(l10n),
                  .helperText = texts::projectFieldHint(l10n),
                  .clientId = _draft.clientId },
                .areas = { _draft.areaIds, _draft.phaseId },
                .onAreas = [this](const AreaPhaseSelection &next) {
                    // Choosing a project also comes through here, with an empty selection, just
                    // before onChanged above runs. Both ask for a rebuild, and rebuildSoon folds
                    // them into one.
                    _draft.areaIds = next.areaIds;
                    _draft.phaseId = next.phaseId;
                    rebuildSoon();
                } }));
    if (twoColumns) {
        columns->addLayout(left, 1);
        columns->addLayout(right, 1);
        outer->addLayout(columns);
    } else {
        outer->addLayout(left);
        outer->addLayout(right);
    }

    left->addWidget(typeSection(_draft.typeKey, [this](const QString &key) {
        _draft.typeKey = key;
        _typeFollowsCompany = false;
    }));
    // The section has no field, only its texts: the first step is where the template starts, so
    // there is no offset to enter.
    if (_templateMode)
        left->addWidget(activityFormSection(texts::scheduleTemplateDayOffset(l10n),
            texts::scheduleTemplateFirstStepHint(l10n), nullptr));
    // Scheduling later is offered for a single booking; the box is left out once there are linked
    // activities, and in template mode.
    if (_draft.linked.isEmpty() && !_templateMode) {
        auto *later = new ui::Checkbox(texts::scheduleLaterToggle(l10n));
        later->setObjectName(u"createActivityScheduleLater"_s);
        later->setCheckState(_draft.scheduleLater ? Qt::Checked : Qt::Unchecked);
        connect(later, &ui::Checkbox::checkStateChanged, this, [this](Qt::CheckState state) {
            _draft.scheduleLater = state == Qt::Checked;
            // The tick decides whether the date and time fields are built at all, hence the
            // rebuild.
            rebuildSoon();
        });
        left->addWidget(later);
        left->addWidget(activityHintText(texts::scheduleLaterHint(l10n)));
    }
    // Leaving the fields out does not clear the draft, so unticking the box brings back the same
    // day and time.
    if (!_draft.scheduleLater) {
        if (!_templateMode)
            left->addWidget(activityFormSection(texts::date(l10n), texts::dateFieldHint(l10n),
                dateSection(_draft.date, u"ddd, d MMM yyyy"_s,
                    [this](QDate day) { moveMainDay(_draft, day); })));
        left->addWidget(activityFormSection(texts::timeOptional(l10n), texts::timeFieldHint(l10n),
            activityTimeBox(_scope, u"createActivityTime"_s, l10n, _draft.time,
                [this](std::optional<QTime> time) {
                    _draft.time = time;
                    rebuildSoon();
                })));
    }
    left->addStretch(1);

    right->addWidget(activityFormSection(texts::duration(l10n), texts::durationFieldHint(l10n),
        new ActivityDurationRow(u"createActivityDuration"_s, l10n,
            { _draft.durationText, _draft.durationInHours, _draft.durationMinutes },
            [this](const ActivityDurationRow::Value &value) {
                // Text, unit and minutes are stored together and without a rebuild. The next
                // render fills the row from the same three values, so text that is only half typed
                // survives it.
                _draft.durationText = value.text;
                _draft.durationInHours = value.inHours;
                _draft.durationMinutes = value.minutes;
            })));
    if (!_templateMode) {
        auto *address = AddressAutocompleteField::forScope(
            _scope, l10n, { .label = QString(), .hint = texts::activityAddressHint(l10n) });
        address->setObjectName(u"createActivityAddress"_s);
        // The text is set before connecting, so filling the field does not write back to the
        // draft. Typing then updates the draft alone, because a rebuild would replace the field
        // under the cursor.
        address->textField()->setText(_draft.address);
        connect(address->textField(), &ui::TextField::textChanged, this,
            [this](const QString &text) { _draft.address = text; });
        right->addWidget(activityFormSection(
            texts::activityAddressOptional(l10n), texts::activityAddressHint(l10n), address));
    }
    right->addWidget(activityFormSection(texts::notesOptional(l10n), texts::notesFieldHint(l10n),
        activityNotesField(u"createActivityNotes"_s, l10n, _draft.notes,
            [this](const QString &text) { _draft.notes = text; })));
    right->addWidget(participantsSection(_draft.participantIds, _draft.typeKey,
        [this](QList<int> ids) { _draft.participantIds = std::move(ids); }));
    if (QWidget *google
        = googleBox(_draft.syncToGoogle, [this](bool sync) { _draft.syncToGoogle = sync; }))
        right->addWidget(google);
    // The warnings concern the main activity; linkedForm builds no such box.
    if (QWidget *warnings = warningsBox())
        right->addWidget(warnings);
    right->addStretch(1);
    return form;
}

QWidget *CreateActivityDialog::linkedForm(int index)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    // This reference points into _draft.linked and is meant for building the form. The callbacks
    // outlive this call and take the index instead.
    const LinkedActivityDraft &linked = _draft.linked.at(index);
    auto *form = new QWidget;
    form->setObjectName(u"linkedActivityForm"_s);
    auto *outer = new QVBoxLayout(form);
    auto *heading = new QHBoxLayout;
    auto *title = new QLabel(texts::linkedActivityNumber(l10n, index + 1), form);
    title->setFont(ui::theme().font(ui::theme().text.titleSmall));
    heading->addWidget(title, 1);
    auto *remove = new ui::Button(texts::remove(l10n), ui::Button::Variant::Text, form);
    remove->setObjectName(u"linkedActivityRemove"_s);
    remove->setIconName(u"delete"_s);
    connect(remove, &ui::Button::clicked, this, [this, index] {
        // Until the queued rebuild runs, the old form still stands with its old index, which is
        // why its callbacks compare the index with the size of the list before writing.
        _activeTab = removeLinkedActivity(_draft, index);
        rebuildSoon();
    });
    heading->addWidget(remove);
    outer->addLayout(heading);
    outer->addWidget(activityHintText(texts::createSisterActivityHint(l10n), form));
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    if (wide()) {
        columns->addLayout(left, 1);
        columns->addLayout(right, 1);
        outer->addLayout(columns);
    } else {
        outer->addLayout(left);
        outer->addLayout(right);
    }
    // Turns a setter into a callback that finds the draft by index at the moment it is called.
    // With two linked drafts and index 1, removing one leaves a size of 1, and a late call does
    // nothing. The generic value lets the same helper serve keys, ids, texts and ticks.
    const auto edit = [this, index](auto change) {
        return [this, index, change](auto value) {
            if (index < _draft.linked.size())
                change(_draft.linked[index], value);
        };
    };
    left->addWidget(typeSection(linked.type,
        edit([](LinkedActivityDraft &draft, const QString &key) { draft.type = key; })));
    left->addWidget(linkedDaySection(index));
    // Written out instead of going through edit, because a new time also has to rebuild the form.
    left->addWidget(activityFormSection(texts::timeOptional(l10n), QString(),
        activityTimeBox(_scope, u"linkedActivityTime"_s, l10n, linked.time,
            [this, index](std::optional<QTime> time) {
                if (index < _draft.linked.size())
                    _draft.linked[index].time = time;
                rebuildSoon();
            })));
    left->addStretch(1);
    right->addWidget(activityFormSection(texts::duration(l10n), QString(),
        new ActivityDurationRow(u"linkedActivityDuration"_s, l10n,
            { linked.durationText, linked.durationInHours, linked.durationMinutes },
            edit([](LinkedActivityDraft &draft, const ActivityDurationRow::Value &value) {
                draft.durationText = value.text;
                draft.durationInHours = value.inHours;
                draft.durationMinutes = value.minutes;
            }))));
    right->addWidget(participantsSection(linked.participantIds, linked.type,
        edit([](LinkedActivityDraft &draft, QList<int> ids) { draft.participantIds = ids; })));
    right->addWidget(activityFormSection(texts::notesOptional(l10n), texts::notesFieldHint(l10n),
        activityNotesField(u"linkedActivityNotes"_s, l10n, linked.notes,
            edit([](LinkedActivityDraft &draft, const QString &text) { draft.notes = text; }))));
    if (QWidget *google = googleBox(linked.syncToGoogle,
            edit([](LinkedActivityDraft &draft, bool sync) { draft.syncToGoogle = sync; })))
        right->addWidget(google);
    right->addStretch(1);
    return form;
}

QWidget *CreateActivityDialog::linkedDaySection(int index)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const LinkedActivityDraft &linked = _draft.linked.at(index);
    // In a booking the linked activity has a date of its own; in a template the user types a
    // number of days instead.
    if (!_templateMode)
        return activityFormSection(texts::date(l10n), QString(),
            dateSection(linked.date, u"ddd, MMM d, yyyy"_s, [this, index](QDate day) {
                if (index < _draft.linked.size())
                    _draft.linked[index].date = day;
            }));
    auto *offset = new ui::TextField;
    offset->setObjectName(u"linkedActivityOffsetDays"_s);
    offset->setPrefixIcon(u"today"_s);
    offset->setHint(u"7"_s);
    offset->setSuffixText(texts::days(l10n));
    // The pattern lets through digits and also an empty text, so the field can be cleared while
    // typing.
    offset->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), offset));
    // Filled before connecting, so showing the stored text does not count as typing.
    offset->setText(linked.offsetDaysText);
    // The typed offset moves the step's day without rebuilding the form under the cursor.
    connect(offset, &ui::TextField::textChanged, this, [this, index](const QString &text) {
        // The offset is applied against _draft.date, the day on which the template's first step
        // stands.
        if (index < _draft.linked.size())
            setLinkedOffsetText(_draft.linked[index], _draft.date, text);
    });
    return activityFormSection(
        texts::scheduleTemplateDayOffset(l10n), texts::scheduleTemplateDayOffsetHint(l10n), offset);
}

QCoro::Task<> CreateActivityDialog::saveAsTemplate()
{
    // The pointer turns null if the dialog is destroyed during the wait, so it is tested before
    // any member is touched again.
    QPointer<CreateActivityDialog> self(this);
    const AppLocalizations l10n = AppLocalizations::of(this);
    const QString name = _templateName->text().trimmed();
    // A blank name stops here, before setBusy, so the button stays usable.
    if (name.isEmpty()) {
        SnackBarHelper::showError(this, texts::name(l10n));
        co_return;
    }
    // The steps are taken from the draft before the wait, so edits made meanwhile do not change
    // what is sent.
    const QList<ScheduleTemplateItem> items = scheduleTemplateItems(_draft);
    setBusy(true);
    std::exception_ptr failure;
    const auto actions = _scope.notifier(activityActionsProvider);
    // An id goes along only when an existing template is being edited.
    const std::optional<QString> templateId
        = _editedTemplate ? std::optional(_editedTemplate->id) : std::nullopt;
    try {
        auto saving = actions->saveScheduleTemplate(templateId, name, items);
        co_await std::move(saving);
    } catch (...) {
        // Shown below in the words of the fields the backend refused.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Released before the failure is looked at, so the user can correct the form and press the
    // button again.
    setBusy(false);
    if (failure) {
        SnackBarHelper::showError(this, createFailureOf(failure, l10n).message);
        co_return;
    }
    // Set before accept, so created() already says true when the dialog's answer is read.
    _created = true;
    // The message has to appear on the parent because this dialog is closing, and the parent is
    // fetched while the dialog is still there.
    QWidget *host = parentWidget();
    accept();
    if (host)
        SnackBarHelper::showSuccess(host, texts::savedSuccessfully(l10n));
}

// Asks in turn for a template, a start day and the steps to use, and writes to the draft only
// after the last answer. Cancelling any of the questions leaves the form as it was.
QCoro::Task<> CreateActivityDialog::applyTemplate()
{
    QPointer<CreateActivityDialog> self(this);
    QList<ScheduleTemplate> templates;
    try {
        templates = co_await readProviderFuture(_scope, activeScheduleTemplatesProvider);
    } catch (...) {
        co_return;
    }
    if (!self)
        co_return;
    const AppLocalizations l10n = AppLocalizations::of(this);
    if (templates.isEmpty()) {
        SnackBarHelper::show(this, texts::noScheduleTemplatesHint(l10n));
        co_return;
    }
    const std::optional<ScheduleTemplate> chosen = co_await pickScheduleTemplate(this, templates);
    if (!chosen || !self)
        co_return;
    const QString startTitle = texts::scheduleTemplateStartDateTitle(l10n);
    const QString startName = u"templateStartDatePicker"_s;
    const std::optional<QDate> start
        = co_await pickTemplateDay(this, startTitle, _draft.date, userToday(_scope), startName);
    if (!start || !self)
        co_return;
    std::optional<CalendarSettings> settings;
    const auto settingsProvider = calendarSettingsProvider(QString());
    try {
        settings = co_await readProviderFuture(_scope, settingsProvider);
    } catch (...) {
        // When the read fails, the value the provider still holds is used. With none, settings
        // stays empty and the planning goes on without it.
        const auto held = _scope.read(settingsProvider);
        if (held.hasValue())
            settings = held.value();
    }
    if (!self)
        co_return;
    const QList<PlannedTemplateStep> plan
        = planTemplate(inTemplateOrder(chosen->items), *start, settings);
    // A plan of one step is used as it is; from two steps on the user picks. An empty template
    // gives an empty plan, which skips the picking and is stopped by the test further down.
    std::optional<QList<PlannedTemplateStep>> steps = plan;
    if (plan.size() >= 2) {
        const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
        // The lambda holds copies, so it does not depend on these locals while the sheet is open.
        const TemplateStepLabel labelOf = [l10n, types](const ScheduleTemplateItem &item) {
            return types.activityTypeChromeForKey(l10n, item.activityType).label;
        };
        steps = co_await pickTemplateSteps(this, plan, settings, userToday(_scope), labelOf);
    }
    if (!steps || steps->isEmpty() || !self)
        co_return;
    applyTemplateSteps(_draft, *steps);
    // The tab that was open may stand for another activity after the steps are applied, so the
    // form goes back to the main one.
    _activeTab = 0;
    render();
    SnackBarHelper::showSuccess(this, texts::scheduleTemplateApplied(l10n, steps->size()));
}

// The flag turns away further clicks and lets reject close without a question; disabling the
// button makes the wait visible.
void CreateActivityDialog::setBusy(bool busy)
{
    _busy = busy;
    _createButton->setEnabled(!busy);
}

// Sends the draft, with force as part of the payload. When the calendar answers with warnings and
// the user accepts them, it calls itself again with force set.
QCoro::Task<> CreateActivityDialog::create(bool force)
{
    QPointer<CreateActivityDialog> self(this);
    setBusy(true);
    // Built before the wait, so what is sent is the draft as it stood at this call.
    const nlohmann::ordered_json body = activityDraftPayload(_draft, force);
    // A catch handler may not contain co_await, so the exception is stored here and handled after
    // the block, where the warning dialog can be awaited.
    std::exception_ptr failure;
    const auto actions = _scope.notifier(activityActionsProvider);
    try {
        auto creating = actions->createActivity(body);
        const ScheduledActivity created = co_await std::move(creating);
        // The activity exists by now, but with the dialog gone there is nothing left to close or
        // report.
        if (!self)
            co_return;
        qDebug().noquote() << u"[CREATE ACTIVITY] Success: id="_s + created.id + u", type="_s
                + created.typeKeyOrName();
        _created = true;
        QWidget *host = parentWidget();
        // The text and the host are fetched before accept, while the dialog they come from is
        // still open.
        const QString done = texts::activityCreatedSuccess(AppLocalizations::of(this));
        accept();
        if (host)
            SnackBarHelper::showSuccess(host, done);
        co_return;
    } catch (...) {
        // A refusal names the fields it is about, and the calendar's warnings are a question:
        // both are shown below, with the form kept as it was.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Released before the warning dialog as well; a repeated create sets it again.
    setBusy(false);
    const CreateFailure refused = createFailureOf(failure, AppLocalizations::of(this));
    qDebug().noquote() << u"[CREATE ACTIVITY] Error: "_s + describeFailure(failure);
    // Declining leaves the form open with its input; accepting sends the draft once more, this
    // time with force.
    if (refused.calendarWarning) {
        const bool again = co_await showScheduleWarningDialog(this, refused.warnings);
        if (again && self)
            co_await create(true);
        co_return;
    }
    // The tab with the refused fields is opened first, so the message appears over the form it is
    // about. Without field names the current tab stays.
    if (!refused.errorKeys.isEmpty())
        selectTab(fieldErrorsTab(refused.errorKeys, int(_draft.linked.size())));
    SnackBarHelper::showError(this, refused.message, std::chrono::seconds(5));
}
