/*
 * Puts the customizer form under a header, in one of two arrangements fixed at construction. With
 * a template the form is built at once from the given record and no provider is watched. Without
 * one, render() builds the form from the company's settings and runs again when the settings or
 * the current company change. It keeps a form that still fits, passing it newly stored settings,
 * and otherwise lets the body area show the state of the read.
 */
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_form.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QuotePdfCustomizerScreen::QuotePdfCustomizerScreen(
    state::Scope &scope, std::optional<DocumentTemplate> documentTemplate, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"quotePdfCustomizerScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(
        theme.spacing.page.left(), theme.spacing.page.top(), theme.spacing.page.right(), 0);
    layout->addLayout(header);

    if (documentTemplate) {
        // A template is edited on a page of its own, left by its back button or Escape for the
        // templates' list; the edits are saved on the way out.
        auto *back = new ui::IconButton(u"arrow_back"_s);
        back->setObjectName(u"quotePdfTemplateBack"_s);
        back->setToolTip(texts::back(l10n));
        back->setAccessibleName(texts::back(l10n));
        const auto leave
            = [this] { popOrGo(this, locationOf(routeids::documentTemplateSettings)); };
        connect(back, &ui::IconButton::clicked, this, leave);
        auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        // Escape counts only while the focus is inside this screen, not elsewhere in the window.
        escape->setContext(Qt::WidgetWithChildrenShortcut);
        connect(escape, &QShortcut::activated, this, leave);
        header->addWidget(back);
        auto *title = new QLabel(documentTemplate->name);
        title->setObjectName(u"quotePdfTemplateTitle"_s);
        // A template's name is free text; without this, a name that contains tags could be drawn
        // as rich text.
        title->setTextFormat(Qt::PlainText);
        title->setFont(theme.font(theme.text.titleLarge));
        keepTextColor(title, [] { return ui::theme().colors.onSurface; });
        header->addWidget(title, 1);
        _form = new QuotePdfCustomizerForm(
            scope, documentTemplate->settings, std::move(documentTemplate), this);
        layout->addWidget(_form, 1);
        // Leaves before the watches are set up: `_body` is null on a template's page, and render()
        // needs it.
        return;
    }

    header->addWidget(new SettingsScopeTitle(texts::pdfSettings, SettingsScope::company, this), 1);
    auto *reset = new ui::Button(texts::reset(l10n), ui::Button::Variant::Text);
    reset->setObjectName(u"quotePdfReset"_s);
    reset->setIconName(u"restore"_s);
    // There is no form to reset while the settings load or after they failed.
    connect(reset, &ui::Button::clicked, this, [this] {
        if (_form)
            _form->resetToDefaults();
    });
    header->addWidget(reset);
    _body = new HolderArea(u"quotePdfSettings"_s);
    layout->addWidget(_body, 1);
    // The value passed in is ignored, as render() reads both providers itself; one function can
    // thus serve both watches.
    const auto rerender = [this](const auto &) { render(); };
    _subscriptions.push_back(state::watch(scope, quotePdfSettingsProvider, this, rerender));
    _subscriptions.push_back(state::watch(scope, currentCompanyIdProvider, this, rerender));
}

QuotePdfCustomizerForm *QuotePdfCustomizerScreen::form() const
{
    return _form.data();
}

void QuotePdfCustomizerScreen::render()
{
    const auto settings = _scope.read(quotePdfSettingsProvider);
    // The form stays through its own saves and reloads; it gives way only to a failed read and
    // to another company, whose settings it never shows or saves.
    const bool failed = settings.hasError() && !settings.isLoading();
    // An error that is being loaded again does not count as failed, so a retry leaves the form
    // standing.
    if (_form && !failed && _form->companyId() == _scope.read(currentCompanyIdProvider)) {
        // Only a settled value is passed on; during a reload the value at hand may still be the
        // old one.
        if (settings.hasValue() && !settings.isLoading())
            _form->takeStoredSettings(settings.value());
        return;
    }
    const auto retry = [this] { _scope.invalidate(quotePdfSettingsProvider); };
    _body->show<QuotePdfSettings>(settings, retry, [this](const QuotePdfSettings &value) {
        // The form notes the current company as it is built, and later renders compare that note
        // with the company of the moment.
        _form = new QuotePdfCustomizerForm(_scope, value, std::nullopt, this);
        return _form.data();
    });
}
