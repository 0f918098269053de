/*
 * Connects the import page to the catalogue data source: each operation starts a request, awaits
 * it and converts the answer into the page's types. No state is kept between calls, and missing or
 * mistyped fields in an answer become empty values.
 */
#include "presentation/features/catalog/import/price_list_manager.h"

#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Accepts a count given as a number or as a list: 3 and a list of three entries both give 3. A
// missing key, null or text gives 0.
qint64 countOf(const Json &answer, const char *key)
{
    const auto found = answer.find(key);
    if (found == answer.end())
        return 0;
    if (found->is_array())
        return static_cast<qint64>(found->size());
    return found->is_number() ? found->get<qint64>() : 0;
}

} // namespace

QCoro::Task<PriceListIdle> PriceListManager::build()
{
    co_return PriceListIdle {};
}

QCoro::Task<ReadPriceList> PriceListManager::readDocument(
    QByteArray document, std::optional<QString> column, QString fileName, QString lineId)
{
    const auto catalog = read(catalogDataSourceProvider);
    auto reading = catalog->parsePriceList(
        std::move(document), std::move(column), std::move(fileName), std::move(lineId));
    const Json answer = co_await std::move(reading);
    ReadPriceList read;
    // An answer without a list of items yields no rows rather than an error.
    if (const auto items = answer.find("items"); items != answer.end() && items->is_array()) {
        for (const Json &item : *items)
            read.rows.append(ImportRow::fromParsed(item));
    }
    if (const auto note = answer.find("note"); note != answer.end() && note->is_string())
        read.note = QString::fromStdString(note->get<std::string>());
    co_return read;
}

QCoro::Task<QList<CatalogItem>> PriceListManager::lineItems(QString lineId)
{
    const auto catalog = read(catalogDataSourceProvider);
    auto loading = catalog->allItems(std::move(lineId), std::nullopt, std::nullopt);
    co_return co_await std::move(loading);
}

QCoro::Task<ImportOutcome> PriceListManager::saveRows(
    QString lineId, QString source, QList<ImportRow> rows, QList<ImportChange> changes)
{
    // The assertion acts only in debug builds; the loop's double bound keeps indexing in range in
    // release builds too.
    Q_ASSERT(rows.size() == changes.size());
    QList<Json> items;
    for (qsizetype i = 0; i < rows.size() && i < changes.size(); ++i) {
        // Each body needs its row and change from the same index, so unchanged rows are skipped
        // only here, after pairing.
        if (changes[i].changesSomething())
            items.append(importRowBody(rows[i], changes[i]));
    }
    const auto catalog = read(catalogDataSourceProvider);
    auto saving = catalog->importRows(std::move(items), std::move(lineId), std::move(source));
    const Json answer = co_await std::move(saving);
    co_return ImportOutcome { countOf(answer, "created"), countOf(answer, "updated"),
        countOf(answer, "skipped") };
}
