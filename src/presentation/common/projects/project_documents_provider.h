#pragma once

#include "data/models/billing/invoice.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// A project's quotes, orders and invoices, each in the order the backend lists them.
struct ProjectDocumentHierarchy {
    QList<Quote> quotes;
    QList<Order> orders;
    QList<Invoice> invoices;
};

/// The project's documents of the three kinds, fetched at once; a kind the user may not see
/// (403) comes empty, any other failure fails the whole.
QCoro::Task<ProjectDocumentHierarchy> loadProjectDocuments(state::Ref &ref, QString projectId);
/// The project's quotes alone; every failure, a 403 too, is the member's error.
QCoro::Task<QList<Quote>> loadProjectQuotesOnly(state::Ref &ref, QString projectId);

inline const auto projectDocumentsProvider
    = state::futureProviderFamily<QString>(loadProjectDocuments);
inline const auto projectQuotesOnlyProvider
    = state::futureProviderFamily<QString>(loadProjectQuotesOnly);
