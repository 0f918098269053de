/*
 * Edits one company's week of work hours and stores it. The constructor copies the signed-in
 * company's hours into `_schedule`, and the editor's callback replaces that copy on each reported
 * change, so nothing outside the page sees an edit before a save. `save()` refuses a faulty week,
 * sends the copy to the company manager and hands the stored company back to the session.
 * `_saving` and the save bar's busy state are set and cleared together around that request.
 */
#include "presentation/features/calendar_settings/work_hours/work_hours_settings_screen.h"

#include "data/models/identity/user.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/calendar/work_hours_editor.h"
#include "presentation/common/company/company_manager.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/settings_scope_chip.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

// The week is read before the body runs, because the editor built there starts from `_schedule`.
// The save bar's callback reaches `_editor`, so it must not fire before the constructor has set
// it.
WorkHoursSettingsScreen::WorkHoursSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _schedule(startingWeek(scope))
    , _saveBar(new SaveButtonBar([this] { save(); }, false, {}))
{
    setObjectName(u"workHoursSettingsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _saveBar->setObjectName(u"workHoursSaveBar"_s);

    auto *helper = new QLabel(texts::workHoursScreenHelper(l10n));
    helper->setObjectName(u"workHoursHelper"_s);
    helper->setTextFormat(Qt::PlainText);
    helper->setWordWrap(true);
    helper->setFont(theme.font(theme.text.bodyMedium));
    keepMutedText(helper);
    // The editor reports a whole week, not one day, so the callback can replace `_schedule`
    // outright.
    _editor = WorkHoursEditor::forScope(
        scope, l10n, _schedule, [this](const WorkSchedule &week) { _schedule = week; });
    _editor->setObjectName(u"companyWorkHoursEditor"_s);

    auto *content = new QWidget;
    auto *column = ui::column(content, theme.spacing.md, { helper, _editor });
    column->setContentsMargins(0, 0, theme.spacing.lg, theme.spacing.lg);
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);

    // Only the scroll area has a stretch factor, so it takes the spare height while the title and
    // save bar stay in view.
    ui::column(this, theme.spacing.sm,
        { new SettingsScopeTitle(texts::companyWorkHours, SettingsScope::company, this), scroll,
            _saveBar },
        theme.spacing.page)
        ->setStretchFactor(scroll, 1);
}

WorkSchedule WorkHoursSettingsScreen::startingWeek(state::Scope &scope)
{
    const AuthState session = scope.read(authProvider);
    // Each link may be absent: no user, a user without a company, or a company without hours. All
    // of them end in the default week.
    if (session.user && session.user->company && session.user->company->businessHours) {
        const auto &stored = session.user->company->businessHours->json();
        // An empty object counts as no stored hours, so `{}` gives the default week rather than
        // being parsed.
        if (stored.is_object() && !stored.empty())
            return WorkSchedule::fromJson(stored);
    }
    return WorkSchedule::defaultSchedule();
}

void WorkHoursSettingsScreen::save()
{
    // A second press while a request is running does nothing.
    if (_saving)
        return;
    const AuthState session = _scope.read(authProvider);
    if (!session.user || !session.user->company)
        return;
    // The check comes before `_saving` is set, so a refused week leaves the page ready for another
    // try.
    if (const auto fault = _editor->firstFault()) {
        SnackBarHelper::showError(this, *fault);
        return;
    }
    _saving = true;
    _saveBar->setSaving(true);
    const auto companies = _scope.notifier(companyManagerProvider);
    const auto auth = _scope.notifier(authProvider);
    // The week is turned into JSON here and captured by value, so edits made during the request do
    // not change what is sent.
    nlohmann::ordered_json changes { { "business_hours", _schedule.toJson() } };
    // The session takes the stored company even when the page has closed meanwhile, so every
    // view that reads the company's hours sees them.
    runAction(this,
        [companies, auth, id = session.user->company->id, changes]() -> QCoro::Task<> {
            auto updating = companies->update(id, changes);
            auth->updateCompanyFromModel(co_await std::move(updating));
        },
        { .done =
                [this] {
                    _saving = false;
                    _saveBar->setSaving(false);
                    SnackBarHelper::showSuccess(this, texts::workHoursSaved(pageTexts(this)));
                },
            .failed =
                [this](std::exception_ptr) {
                    // Only the busy state is undone; `_schedule` keeps the user's edits.
                    _saving = false;
                    _saveBar->setSaving(false);
                } });
}
