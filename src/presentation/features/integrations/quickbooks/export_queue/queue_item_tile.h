#pragma once

#include "presentation/features/integrations/quickbooks/export_queue/export_queue_rows.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>

#include <functional>

/// What every tile of the queue shares: the words of the user's language, money in the user's
/// currency (or hidden) and dates in the user's locale.
struct QueueTileTexts {
    /// "Order #3" for a row without a number, by its place counted from 1.
    std::function<QString(int position)> untitled;
    QString unknownClient;
    QString pending;
    QString failed;
    QString success;
    /// The amount in the user's currency; "***" while figures are hidden.
    std::function<QString(double amount)> money;
    /// "Mar 5, 2026" in the user's locale.
    std::function<QString(const QDateTime &moment)> date;
};

/// The queue's rows and which of them are chosen. The tile's check state is the choice; the
/// display text is the tile's title, for assistive tools and tests.
class QueueRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit QueueRowsModel(QueueTileTexts texts, QObject *parent = nullptr);

    void setRows(QList<QueueRow> rows, const QStringList &selection);
    void setSelection(const QStringList &selection);

    [[nodiscard]] const QList<QueueRow> &rows() const { return _rows; }
    [[nodiscard]] const QueueTileTexts &texts() const { return _texts; }
    [[nodiscard]] QString titleOf(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QueueTileTexts _texts;
    QList<QueueRow> _rows;
    QSet<QString> _selected;
};

/// Paints one order of the queue as a card: its check box, title and status, client, amount
/// and date. Only the tiles in view are painted.
class QueueItemTile : public QStyledItemDelegate {
    Q_OBJECT
public:
    /// Cards as wide as the view's viewport.
    explicit QueueItemTile(QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(
        const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPointer<QAbstractItemView> _view;
};
