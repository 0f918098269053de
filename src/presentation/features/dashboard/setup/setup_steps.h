#pragma once

#include "data/models/catalog/catalog.h"
#include "data/models/identity/user.h"
#include "presentation/common/catalog/catalog_lines.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class AppLocalizations;

/// What the company has set up so far, as the checklist judges it.
struct SetupFacts {
    Company company;
    bool hasKitchenLayout = false;
    bool hasFirstQuote = false;
    bool hasTaxRates = false;
    bool hasOwnPriceList = false;
    bool hasClients = false;
    bool hasFacilities = false;
    int teamSize = 0;
    bool hasPaymentMethods = false;
    bool quickBooksActive = false;
    bool hasWebhooks = false;
    QStringList featureInterests;
};

/// One step of the setup checklist. The first kitchen and the first quote run an action and have
/// no route.
struct SetupStep {
    QString key;
    QString title;
    QString subtitle;
    QString icon;
    bool done = false;
    QString route;

    bool operator==(const SetupStep &) const = default;
};

inline const QString kFirstKitchenStep = QStringLiteral("first_kitchen");
inline const QString kFirstQuoteStep = QStringLiteral("first_quote");

/// Every step in the checklist's order, judged from `facts`: the first kitchen and quote, the
/// company's profile, tax rates, price list, clients, facilities, team and payment methods, the
/// features the company showed interest in, and the AI assistants.
QList<SetupStep> setupSteps(const SetupFacts &facts, const AppLocalizations &l10n);

/// The steps neither skipped nor done, in their order.
QList<SetupStep> pendingSetupSteps(const QList<SetupStep> &steps, const QSet<QString> &skipped);
