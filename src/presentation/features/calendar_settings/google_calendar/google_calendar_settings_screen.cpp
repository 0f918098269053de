/*
 * Lays out the settings page: a fixed title above a scrolling column of cards. The first card
 * holds the Google accounts and looks after its own state; the second, a link to the company's
 * calendar settings, is added only for users who may edit the company. The page itself watches
 * nothing and is composed once, in the constructor.
 */
#include "presentation/features/calendar_settings/google_calendar/google_calendar_settings_screen.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_quick_view.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/calendar_settings/google_calendar/google_calendar_content.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

GoogleCalendarSettingsScreen::GoogleCalendarSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"googleCalendarSettingsScreen"_s);
    const ui::Theme &theme = ui::theme();
    auto *title
        = new SettingsScopeTitle(texts::calendarGoogleCalendar, SettingsScope::personal, this);
    auto *list = new QWidget;
    QVBoxLayout *column = ui::column(list, theme.spacing.lg);
    auto *accounts = new ui::Card(ui::Card::Variant::Outlined);
    accounts->setObjectName(u"googleCalendarCard"_s);
    accounts->contentLayout()->addWidget(new GoogleCalendarContent(scope));
    column->addWidget(accounts);
    // The right is read once, so a later change of it neither adds nor removes the link on a page
    // already open.
    if (scope.read(authProvider).mayEditCompany()) {
        const AppLocalizations l10n = pageTexts(this);
        auto *settings = new ui::Card(ui::Card::Variant::Outlined);
        auto *link = new ui::ListTile(
            texts::calendarSettings(l10n), texts::calendarSettingsDescription(l10n));
        link->setObjectName(u"googleCalendarSettingsLink"_s);
        link->setLeadingIcon(u"calendar_month"_s);
        link->setTrailingIcon(u"chevron_right"_s);
        connect(link, &ui::ListTile::clicked, this, [this] {
            // The router is looked up at the click, not while the page is being built; if none is
            // found, the click does nothing.
            if (router::Router *router = routerOf(this))
                router->push(locationOf(routeids::calendarSettings));
        });
        settings->contentLayout()->addWidget(link);
        column->addWidget(settings);
    }
    // Takes the spare height, so the cards stay at the top and are not stretched on a tall window.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    // Lets the list follow the width of the view; otherwise it would keep its own size and not
    // fill the page.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    // The title sits outside the scroll area and so stays in view, while the stretch gives the
    // scroll area the remaining height.
    ui::column(this, theme.spacing.sm, { title, scroll }, theme.spacing.page)
        ->setStretchFactor(scroll, 1);
}
