#pragma once

#include <QList>
#include <QString>

#include <functional>

class AppLocalizations;

/// The places that carry a menu of related settings.
enum class RelatedSettingsScreen {
    clients,
    accounts,
    projects,
    calendar,
    createActivity,
    financial,
    team,
    quotes,
    sendQuote,
    orders,
    invoices,
    payments,
    messages,
    mail,
    liveVisitors,
    priceLists,
    timeClock,
    paymentTerms,
    pricing,
    sendInvoice,
    inventory,
};

/// One settings screen a place links to.
struct RelatedSetting {
    QString icon;
    QString route;
    /// Offered only to users who may edit the company.
    bool needsCompanyEdit = true;
    std::function<QString(const AppLocalizations &)> title;
};

/// The settings related to a place, in menu order.
[[nodiscard]] QList<RelatedSetting> relatedSettingsOf(RelatedSettingsScreen screen);
