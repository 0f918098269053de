#pragma once

#include "presentation/features/catalog/import/catalog_import.h"

#include "state/state.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

/// What a saved import did to the line.
struct ImportOutcome {
    qint64 created = 0;
    qint64 updated = 0;
    qint64 skipped = 0;
};

/// The rows the backend read from a price list's document, with its remark.
struct ReadPriceList {
    QList<ImportRow> rows;
    std::optional<QString> note;
};

/// The price-list import holds nothing between its steps: its state is always this.
struct PriceListIdle {
    bool operator==(const PriceListIdle &) const = default;
};

/// Brings price lists into a line: the backend's reading of a document, the line's SKUs to
/// fill in, and the save of the reviewed rows, whose change notice reloads the line's lists.
/// A failure reaches the caller.
class PriceListManager : public state::AsyncNotifier<PriceListIdle> {
public:
    QCoro::Task<PriceListIdle> build() override;

    QCoro::Task<ReadPriceList> readDocument(
        QByteArray document, std::optional<QString> column, QString fileName, QString lineId);
    /// Every item of the line, for the list of SKUs handed to the user.
    QCoro::Task<QList<CatalogItem>> lineItems(QString lineId);
    /// Saves each row as its change says, leaving out the rows that change nothing.
    QCoro::Task<ImportOutcome> saveRows(
        QString lineId, QString source, QList<ImportRow> rows, QList<ImportChange> changes);
};

/// Kept from its first use: a save still on its way when the page closes finishes.
inline const auto priceListManagerProvider
    = state::asyncNotifierProvider<PriceListManager>(state::Lifetime::KeepAlive);
