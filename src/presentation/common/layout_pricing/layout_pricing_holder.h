#pragma once

#include "data/models/catalog/catalog.h"
#include "data/models/catalog/catalog_item_search.h"
#include "data/models/catalog/catalog_pricing.h"
#include "data/models/quotes/quick_estimate.h"
#include "data/models/text_key_map.h"

#include "state/providers.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>

class CatalogDataSource;
class CrmRepository;

/// What the kitchen drawings and the catalog quote read of the company's catalog when they price,
/// and the writes they make from it. It keeps no reads: each read is the backend's answer of the
/// moment, each failure (a refused write included) is thrown to the caller. It keeps only the
/// quotes it made whose pricing then failed, so that a later try prices those instead of making
/// more. A write's change
/// notice reloads what shows the catalog or the quotes.
class LayoutPricingHolder {
public:
    using Json = nlohmann::ordered_json;

    LayoutPricingHolder(
        std::shared_ptr<CatalogDataSource> catalog, std::shared_ptr<CrmRepository> crm);

    // Reads
    QCoro::Task<QList<CatalogItem>> itemsByIds(QStringList ids);
    QCoro::Task<QList<CatalogItem>> searchItems(QString lineId, CatalogItemSearch search);
    QCoro::Task<QList<CatalogItem>> allItems(
        QString lineId, std::optional<QString> kind, std::optional<QString> query);
    QCoro::Task<QList<CatalogLine>> getLines(bool includeInactive = false);
    QCoro::Task<QList<LibraryManufacturer>> getLibrary();
    QCoro::Task<QList<LaborRate>> getLaborRates();
    /// The catalog input saved with a quote; none when the quote was never priced from it.
    QCoro::Task<std::optional<Json>> getQuoteInput(QString quoteId);
    /// The starter catalog's typical rates; none when it gives none.
    QCoro::Task<std::optional<TextKeyMap<std::optional<double>>>> typicalStarterRates();
    /// The client's default discount of the project's client; none when it has none.
    QCoro::Task<std::optional<double>> defaultDiscountForProject(QString projectId);

    // Pricing, which stores nothing
    QCoro::Task<CatalogPricing> price(Json request);
    QCoro::Task<QuickEstimate> quickEstimate(std::optional<double> baseLinearFeet, QString lineId,
        std::optional<qint64> tallCount, std::optional<double> wallLinearFeet);
    QCoro::Task<QList<LinePriceComparison>> priceCompare(
        Json request, QStringList lineIds, QStringList linesToKeep);

    // Writes
    /// Makes an empty quote on the project, named `name` when given, in the shop's currency;
    /// gives its id.
    QCoro::Task<QString> createQuote(std::optional<QString> projectId, std::optional<QString> name);
    QCoro::Task<CatalogPricing> saveToQuote(QString quoteId, Json request);
    /// Prices the starter catalog, or one line, by run; gives how many items were priced.
    QCoro::Task<qint64> priceStarterByRun(std::optional<double> base, std::optional<QString> lineId,
        std::optional<double> tall, std::optional<double> wall);
    QCoro::Task<void> setLibraryActivation(
        bool activate, std::optional<QString> lineId, QString manufacturerId);
    QCoro::Task<CatalogLine> addStarterCatalog();

    /// The quote made for the project in the line whose pricing failed, if any: the next try,
    /// from this sheet or one opened later, prices it again rather than making a second quote.
    [[nodiscard]] std::optional<QString> unpricedQuote(
        const QString &projectId, const QString &lineId) const;
    void setUnpricedQuote(
        const QString &projectId, const QString &lineId, std::optional<QString> quoteId);

private:
    std::shared_ptr<CatalogDataSource> _catalog;
    std::shared_ptr<CrmRepository> _crm;
    QHash<std::pair<QString, QString>, QString> _unpricedQuotes;
};

/// The holder on the session's catalog data source and CRM repository.
extern const state::Provider<std::shared_ptr<LayoutPricingHolder>> layoutPricingProvider;
