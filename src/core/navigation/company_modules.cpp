/*
 * Keeps the table of switchable modules and derives from it the lookup from route to module key.
 * Both are built on first use and handed out by reference, so a route added to the table reaches
 * the lookup without further work.
 */
#include "core/navigation/company_modules.h"

#include "core/route_ids/workspace_route_ids.h"

using namespace Qt::StringLiterals;

const QList<CompanyModule> &CompanyModules::modules()
{
    // companyModuleLabel has an entry for each of these keys; one added here alone would be shown
    // as the raw key.
    static const QList<CompanyModule> list {
        { u"clients"_s, { locationOf(routeids::clients) } },
        { u"accounts"_s, { locationOf(routeids::accounts) } },
        { u"team"_s, { locationOf(routeids::companyTeam) } },
        { u"calendar"_s, { locationOf(routeids::calendar) } },
        { u"reminders"_s, { locationOf(routeids::reminders) } },
        { u"messages"_s, { locationOf(routeids::messages) } },
        { u"quotes"_s, { locationOf(routeids::quotes) } },
        { u"orders"_s, { locationOf(routeids::orders) } },
        { u"invoices"_s, { locationOf(routeids::invoices) } },
        { u"payments"_s, { locationOf(routeids::payments) } },
        { u"commissions"_s, { locationOf(routeids::commissions) } },
        { u"reports"_s, { locationOf(routeids::analytics) } },
        { u"quickbooks"_s, { locationOf(routeids::quickbooks) } },
        { u"changelog"_s, { locationOf(routeids::changelog) } },
    };
    return list;
}

const QHash<QString, QString> &CompanyModules::routeToKey()
{
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> byRoute;
        for (const CompanyModule &module : modules()) {
            // A route listed under two modules would end up with the later one, since insert
            // replaces.
            for (const QString &route : module.routes)
                byRoute.insert(route, module.key);
        }
        return byRoute;
    }();
    return map;
}

QString CompanyModules::projectCardKey(const QString &cardName)
{
    // The card name "files" gives "project_card.files", which cannot equal a module key such as
    // "clients".
    return u"project_card."_s + cardName;
}
