#include "core/navigation/company_modules.h"

using namespace Qt::StringLiterals;

const QList<CompanyModule> &CompanyModules::modules()
{
    static const QList<CompanyModule> list {
        { u"clients"_s, { u"/clients"_s } },
        { u"accounts"_s, { u"/accounts"_s } },
        { u"team"_s, { u"/company/team"_s } },
        { u"calendar"_s, { u"/calendar"_s } },
        { u"reminders"_s, { u"/reminders"_s } },
        { u"messages"_s, { u"/messages"_s } },
        { u"quotes"_s, { u"/quotes"_s } },
        { u"orders"_s, { u"/orders"_s } },
        { u"invoices"_s, { u"/invoices"_s } },
        { u"payments"_s, { u"/payments"_s } },
        { u"commissions"_s, { u"/commissions"_s } },
        { u"reports"_s, { u"/analytics"_s } },
        { u"quickbooks"_s, { u"/quickbooks"_s } },
        { u"changelog"_s, { u"/changelog"_s } },
    };
    return list;
}

const QHash<QString, QString> &CompanyModules::routeToKey()
{
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> byRoute;
        for (const CompanyModule &module : modules()) {
            for (const QString &route : module.routes)
                byRoute.insert(route, module.key);
        }
        return byRoute;
    }();
    return map;
}

QString CompanyModules::projectCardKey(const QString &cardName)
{
    return u"project_card."_s + cardName;
}
