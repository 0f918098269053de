#pragma once

#include "data/models/accounting/quickbooks_sync_log.h"
#include "l10n/app_localizations.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class QListView;

/// The sync log's entries; the display text is the entry's kind and status, for assistive
/// tools and tests.
class SyncLogRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    /// `time` writes an entry's moment in the user's locale and clock; `l10n` gives the words.
    SyncLogRowsModel(std::function<QString(const QDateTime &)> time, const AppLocalizations &l10n,
        QObject *parent = nullptr);

    void setEntries(QList<QuickBooksSyncLog> entries);
    [[nodiscard]] const QList<QuickBooksSyncLog> &entries() const { return _entries; }
    [[nodiscard]] QString timeOf(const QuickBooksSyncLog &entry) const;
    [[nodiscard]] const AppLocalizations &l10n() const { return _l10n; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::function<QString(const QDateTime &)> _time;
    AppLocalizations _l10n;
    QList<QuickBooksSyncLog> _entries;
};

/// Paints one entry of the sync log as a card: its kind and status, direction and time, the
/// error in at most two lines, and the ids on both sides. Only the cards in view are painted.
class SyncLogCard : public QStyledItemDelegate {
    Q_OBJECT
public:
    /// Cards as wide as the view's viewport.
    explicit SyncLogCard(QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(
        const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPointer<QAbstractItemView> _view;
};

/// "Local: a1b2c3d4...  QB: 129": the ids an entry carries, empty when it carries none.
QString syncLogIdsText(const QuickBooksSyncLog &entry, const AppLocalizations &l10n);

/// The entries as cards, newest first as given, in a list that paints only those in view; times
/// in the language's locale and the user's clock.
QListView *syncLogList(
    QList<QuickBooksSyncLog> entries, const AppLocalizations &l10n, const QString &timeZone);
