#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/catalog/catalog.h"
#include "data/models/catalog/catalog_item_search.h"
#include "data/models/catalog/catalog_pricing.h"
#include "data/models/quotes/quick_estimate.h"
#include "data/models/text_key_map.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ApiClient;

/// The company's cabinet catalog on the backend: items, lines, manufacturers, labour rates and
/// multipliers, the public library, pricing, quick estimates, starter rates and imports.
class CatalogDataSource : public BaseDataSource {
public:
    explicit CatalogDataSource(std::shared_ptr<ApiClient> client);

    // Reads
    QCoro::Task<QList<CatalogItem>> itemsByIds(QStringList ids);
    QCoro::Task<QList<CatalogItem>> searchItems(QString lineId, CatalogItemSearch search);
    /// Every item of the line, page after page; a line longer than the backend keeps throws
    /// rather than give part of it.
    QCoro::Task<QList<CatalogItem>> allItems(
        QString lineId, std::optional<QString> kind, std::optional<QString> query);
    QCoro::Task<QList<CatalogLine>> getLines(bool includeInactive = false);
    QCoro::Task<QList<Manufacturer>> getManufacturers();
    QCoro::Task<QList<LibraryManufacturer>> getLibrary();
    QCoro::Task<QList<LaborRate>> getLaborRates();
    QCoro::Task<QList<CompanyMultiplier>> getMultipliers();
    /// The catalog input saved with a quote; none when the quote was never priced from it.
    QCoro::Task<std::optional<Json>> getQuoteInput(QString quoteId);
    /// The starter catalog's typical rates; none when it gives none.
    QCoro::Task<std::optional<TextKeyMap<std::optional<double>>>> typicalStarterRates();

    // Pricing
    QCoro::Task<CatalogPricing> price(Json request);
    QCoro::Task<CatalogPricing> saveToQuote(QString quoteId, Json request);
    QCoro::Task<QuickEstimate> quickEstimate(std::optional<double> baseLinearFeet, QString lineId,
        std::optional<qint64> tallCount, std::optional<double> wallLinearFeet);
    QCoro::Task<QList<LinePriceComparison>> priceCompare(
        Json request, QStringList lineIds, QStringList linesToKeep);
    /// Prices the starter catalog, or one line, by run; gives how many items were priced.
    QCoro::Task<qint64> priceStarterByRun(std::optional<double> base, std::optional<QString> lineId,
        std::optional<double> tall, std::optional<double> wall);

    // Writes
    QCoro::Task<void> setLibraryActivation(
        bool activate, std::optional<QString> lineId, QString manufacturerId);
    QCoro::Task<CatalogLine> addStarterCatalog();
    QCoro::Task<CatalogItem> saveItem(std::optional<QString> itemId, Json fields);
    QCoro::Task<Manufacturer> saveManufacturer(std::optional<QString> manufacturerId, Json fields);
    QCoro::Task<CatalogLine> saveLine(std::optional<QString> lineId, Json fields);
    QCoro::Task<LaborRate> saveLaborRate(std::optional<QString> laborRateId, Json fields);
    QCoro::Task<void> saveMultiplier(std::optional<QString> manufacturerId,
        std::optional<QString> lineId, double costMultiplier, std::optional<double> sellMarkup);
    QCoro::Task<CatalogLine> uploadLineSwatchImage(
        QString lineId, QByteArray image, QString fileName);
    QCoro::Task<void> removeLineSwatchImage(QString lineId);
    /// `kind` is one of "items", "lines", "manufacturers", "labor-rates" and "multipliers".
    QCoro::Task<void> deleteEntity(QString kind, QString id);

    // Imports
    QCoro::Task<Json> importRows(QList<Json> rows, QString lineId, QString source);
    QCoro::Task<Json> parsePriceList(
        QByteArray document, std::optional<QString> columnHint, QString fileName, QString lineId);

private:
    struct ItemsPage {
        QList<CatalogItem> items;
        /// The backend's count of pages, when it gives one.
        std::optional<int> lastPage;
    };

    QCoro::Task<QList<CatalogItem>> fetchItems(http::Query query);
    QCoro::Task<ItemsPage> fetchItemsPage(http::Query query);

    std::shared_ptr<ApiClient> _client;
};
