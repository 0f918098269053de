/*
 * Runs the settings page: it watches the provider of the chosen scope, shows the form made from
 * its value and sends the form's draft on Save. A scope change, from the selector or a caller,
 * goes through `chooseScope`, which drops the form and watches the new provider; each provider
 * update comes back through `render`. `_form` is the shared state that decides most steps: while
 * it is set, reloads leave the page alone, and clearing it is how the other methods ask `render`
 * for a new form.
 */
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_scope_selector.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_draft.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_form.h"
#include "presentation/features/calendar_settings/settings_screen/week_hours_card.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CalendarSettingsScreen::CalendarSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _selector(new CalendarScopeSelector(scope, parent))
    , _body(new HolderArea(u"calendarSettings"_s))
    , _saveBar(new SaveButtonBar([this] { save(); }, false, texts::saveSettings(pageTexts(parent))))
{
    setObjectName(u"calendarSettingsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _saveBar->setObjectName(u"calendarSettingsSaveBar"_s);
    // The selector only reports a choice; it is told to show it by `chooseScope`, once the change
    // has been accepted.
    connect(_selector, &CalendarScopeSelector::chosen, this,
        [this](const QString &facilityId) { chooseScope(facilityId); });

    auto *content = new QWidget;
    auto *scrolled = new QWidget;
    auto *column = ui::column(scrolled, theme.spacing.md, { _selector, _body });
    column->setContentsMargins(0, 0, theme.spacing.lg, theme.spacing.lg);
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"calendarSettingsScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(scrolled);
    // The bar lies outside the scroll area, which takes all the stretch, so Save stays in view
    // however long the form is.
    ui::column(content, 0, { scroll, _saveBar })->setStretchFactor(scroll, 1);
    auto *wall = new AccessDeniedWall(scope, texts::calendarSettings(l10n), u"company.edit"_s);
    wall->setObjectName(u"calendarSettingsAccessWall"_s);
    // Without the right the page reads nothing: the settings are watched once it is shown.
    auto *guard = new PermissionGuard(scope, &AuthState::mayEditCompany, content, wall);
    ui::column(this, theme.spacing.sm,
        { new SettingsScopeTitle(texts::calendarSettings, SettingsScope::company, this), guard },
        theme.spacing.page)
        ->setStretchFactor(guard, 1);
    // Hidden before the watch starts, because `render` inside `watchScope` may already have a form
    // and show the bar.
    _saveBar->hide();
    if (scope.read(authProvider).mayEditCompany())
        watchScope();
}

bool CalendarSettingsScreen::chooseScope(const QString &facilityId)
{
    // Choosing the scope already shown counts as done and must not go on, as the steps below would
    // throw away the form and its edits.
    if (facilityId == _facilityId)
        return true;
    if (_form && _form->draft().hasChanges()) {
        const AppLocalizations l10n = pageTexts(this);
        if (!askLeaveWithChanges(this, texts::calendarScopeDiscardTitle(l10n),
                texts::calendarScopeDiscardMessage(l10n)))
            return false;
    }
    // The id has to be set before `watchScope`, which picks the provider by it. `_form` has to be
    // cleared before it as well, or `render` could return early and leave the previous scope's
    // form on the page.
    _facilityId = facilityId;
    _selector->setFacility(facilityId);
    _form = nullptr;
    watchScope();
    return true;
}

void CalendarSettingsScreen::watchScope()
{
    // The new subscription takes the place of the one for the previous scope. The direct `render`
    // call after it shows the present state, loading included, without waiting for the next
    // change.
    _settings = state::watch(
        _scope, calendarSettingsProvider(_facilityId), this, [this](const auto &) { render(); });
    render();
}

void CalendarSettingsScreen::render()
{
    const auto value = _scope.read(calendarSettingsProvider(_facilityId));
    // The form is made once per scope: a reload after a holiday keeps the edits shown.
    if (_form && _body->content() && value.hasValue() && !value.hasError())
        return;
    const auto retry = [this] { _scope.invalidate(calendarSettingsProvider(_facilityId)); };
    // The builder makes the form from the loaded settings and records it in `_form`, so that later
    // calls find it.
    _body->show<CalendarSettings>(value, retry, [this](const CalendarSettings &settings) {
        _form = new CalendarSettingsForm(_scope, settings, _facilityId, this);
        return _form.data();
    });
    // With no content in the body there is no form to save, so the pointer is dropped and the bar
    // below hides.
    if (!_body->content())
        _form = nullptr;
    _saveBar->setVisible(_form != nullptr);
}

void CalendarSettingsScreen::save()
{
    // A second press while a save is running ends here.
    if (!_form || _saving)
        return;
    // A day the backend would refuse is told under the day; nothing is sent until it is mended.
    if (const auto fault = _form->workHours()->firstFault()) {
        SnackBarHelper::showError(this, *fault);
        return;
    }
    setSaving(true);
    const auto settings = _scope.notifier(calendarSettingsProvider(_facilityId));
    // The draft's settings are copied into the action, so the request does not depend on the form
    // staying alive. On failure only the saving state is reset: the form, its edits and
    // `hasChanges()` remain, and the user can press Save again.
    runAction(this,
        [settings, edited = _form->draft().settings()] { return settings->save(edited); },
        { .done =
                [this] {
                    setSaving(false);
                    // The form shows the settings as stored now.
                    _form = nullptr;
                    // With `_form` cleared, `render` gets past its early return and hands the
                    // stored value to the body for a new form, whose draft starts with no changes.
                    render();
                    SnackBarHelper::showSuccess(this, texts::settingsSavedSuccess(pageTexts(this)));
                },
            .failed = [this](std::exception_ptr) { setSaving(false); } });
}

void CalendarSettingsScreen::setSaving(bool saving)
{
    // The flag guards `save` and the bar shows the same state, so the two are set together.
    _saving = saving;
    _saveBar->setSaving(saving);
}
