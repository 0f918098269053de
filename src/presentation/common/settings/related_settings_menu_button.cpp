#include "presentation/common/settings/related_settings_menu_button.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/recent_settings_provider.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/icon_button.h"
#include "ui/popup_menu.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString kAllSettingsRoute = locationOf(routeids::settings);

} // namespace

QList<RelatedSetting> relatedSettingsOf(RelatedSettingsScreen screen)
{
    switch (screen) {
    case RelatedSettingsScreen::projects:
        return {
            { u"account_tree"_s, locationOf(routeids::workflowDesigner), true,
                [](const AppLocalizations &l10n) { return texts::workflowDesigner(l10n); } },
            { u"category"_s, locationOf(routeids::activityTypeSettings), true,
                [](const AppLocalizations &l10n) { return texts::activityTypes(l10n); } },
            { u"assignment_turned_in"_s, locationOf(routeids::installSignOffTemplates), true,
                [](const AppLocalizations &l10n) { return texts::installSignOffTemplates(l10n); } },
            { u"group_work"_s, locationOf(routeids::departmentSettings), true,
                [](const AppLocalizations &l10n) { return texts::departments(l10n); } },
            { u"business"_s, locationOf(routeids::facilitySettings), true,
                [](const AppLocalizations &l10n) { return texts::facilities(l10n); } },
            { u"format_list_numbered"_s, locationOf(routeids::documentNumberingSettings), true,
                [](const AppLocalizations &l10n) { return texts::documentNumbering(l10n); } },
        };
    case RelatedSettingsScreen::quotes:
        return {
            { u"picture_as_pdf"_s, locationOf(routeids::quotePdfSettings), true,
                [](const AppLocalizations &l10n) { return texts::pdfSettings(l10n); } },
            { u"format_list_numbered"_s, locationOf(routeids::documentNumberingSettings), true,
                [](const AppLocalizations &l10n) { return texts::documentNumbering(l10n); } },
        };
    case RelatedSettingsScreen::invoices:
        return {
            { u"description"_s, locationOf(routeids::invoiceSettings), true,
                [](const AppLocalizations &l10n) { return texts::invoiceSettings(l10n); } },
            { u"picture_as_pdf"_s, locationOf(routeids::quotePdfSettings), true,
                [](const AppLocalizations &l10n) { return texts::pdfSettings(l10n); } },
        };
    case RelatedSettingsScreen::accounts:
        return {
            { u"category"_s, locationOf(routeids::accountTypeSettings), true,
                [](const AppLocalizations &l10n) { return texts::accountTypesSettings(l10n); } },
            { u"web"_s, locationOf(routeids::clientPortalSettings), true,
                [](const AppLocalizations &l10n) { return texts::clientPortal(l10n); } },
            { u"email"_s, locationOf(routeids::emailTemplateSettings), true,
                [](const AppLocalizations &l10n) { return texts::emailTemplate(l10n); } },
        };
    }
    return {};
}

RelatedSettingsMenuButton::RelatedSettingsMenuButton(state::Scope &scope,
    RelatedSettingsScreen screen, std::function<void()> beforeNavigating, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _screen(screen)
    , _beforeNavigating(std::move(beforeNavigating))
    , _button(new ui::IconButton(u"settings"_s))
{
    setObjectName(u"relatedSettingsMenuButton"_s);
    _button->setObjectName(u"relatedSettingsButton"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_button);
    connect(_button, &ui::IconButton::clicked, this, &RelatedSettingsMenuButton::openMenu);
    _company
        = state::watch(_scope, signedInCompanyProvider, this, [this](const auto &) { refresh(); });
    refresh();
    // The tooltip is set once the button is inside the page's language.
    QTimer::singleShot(
        0, this, [this] { _button->setToolTip(texts::relatedSettings(pageTexts(this))); });
}

QList<RelatedSetting> RelatedSettingsMenuButton::offered() const
{
    static const PermissionDependencies dependencies;
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    const bool mayEdit = company && company->canEditCompany(dependencies);
    QList<RelatedSetting> kept;
    for (const RelatedSetting &setting : relatedSettingsOf(_screen))
        if (!setting.needsCompanyEdit || mayEdit)
            kept << setting;
    return kept;
}

void RelatedSettingsMenuButton::refresh()
{
    setVisible(!offered().isEmpty());
}

void RelatedSettingsMenuButton::openMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"relatedSettingsMenu"_s);
    menu.setItemHeight(48);
    for (const RelatedSetting &setting : offered())
        menu.addItem(setting.icon, setting.title(l10n), setting.route);
    menu.addSeparator();
    menu.addItem(u"tune"_s, texts::allSettings(l10n), kAllSettingsRoute);
    const QPointer<RelatedSettingsMenuButton> alive(this);
    const auto chosen = menu.choose(_button->mapToGlobal(QPoint(0, _button->height())));
    if (alive && chosen)
        open(chosen->toString());
}

void RelatedSettingsMenuButton::open(const QString &route)
{
    // The router is taken first: the action before navigating may close what holds the button.
    const QPointer<router::Router> router = routerOf(this);
    if (route != kAllSettingsRoute)
        _scope.notifier(recentSettingsProvider)->record(route);
    if (_beforeNavigating)
        _beforeNavigating();
    if (!router)
        return;
    runForOwner(router, [router, route]() -> QCoro::Task<> { co_await router->push(route); });
}
