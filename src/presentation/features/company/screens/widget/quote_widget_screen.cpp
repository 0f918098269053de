#include "presentation/features/company/screens/widget/quote_widget_screen.h"

#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/company/widgets/widget/quote_widget_settings_page.h"

#include "state/container.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

bool mayEditCompany(const AuthState &session)
{
    static const PermissionDependencies dependencies;
    return session.user && session.user->company
        && session.user->company->hasPermission(u"company.edit"_s, dependencies);
}

} // namespace

QuoteWidgetScreen::QuoteWidgetScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"quoteWidgetScreen"_s);
    const AppLocalizations l10n = pageTexts(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *title = new SettingsScopeTitle(texts::quoteWidget(l10n), SettingsScope::company, this);
    title->setObjectName(u"quoteWidgetTitle"_s);
    layout->addWidget(title);
    const AuthState &session = scope.read(authProvider);
    if (!session.user || !session.user->company) {
        auto *notice = new QLabel(texts::needCompanyRegistered(l10n), this);
        notice->setObjectName(u"quoteWidgetNeedsCompany"_s);
        layout->addWidget(notice, 1, Qt::AlignCenter);
        return;
    }
    // The settings load once, when the page opens with the permission.
    _page = new QuoteWidgetSettingsPage(scope, session.user->company->id, mayEditCompany(session));
    auto *wall = new AccessDeniedWall(scope, texts::permEditSettings(l10n), u"company.edit"_s);
    wall->setObjectName(u"quoteWidgetAccessWall"_s);
    layout->addWidget(new PermissionGuard(scope, mayEditCompany, _page, wall, this), 1);
}
