#include "presentation/common/settings/related_settings_menu_button.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/recent_settings_provider.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString kAllSettingsRoute = locationOf(routeids::settings);

} // namespace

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
    // A page builds the button before it places it: shown without a parent, it would open as a
    // window of its own for a moment, and a window that comes and goes takes the focus from an
    // open menu, which closes.
    if (offered().isEmpty())
        hide();
    else if (parentWidget())
        show();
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
