#pragma once

#include "data/models/administration/audit_log.h"
#include "l10n/app_localizations.h"

#include "state/paged_items.h"

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <QStyledItemDelegate>
#include <QTimeZone>

#include <memory>

class AuditLogTile;

/// The entries of the log as rows of a list view; a later page of the same list is inserted
/// after the rows there, anything else replaces them.
class AuditLogModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    /// `generation` tells a longer list of the same query from a new one.
    void setEntries(const state::PagedItems<AuditLog> &entries, quint64 generation);
    [[nodiscard]] const AuditLog &entry(int row) const { return _entries.at(row); }
    /// The words and the zone the rows are told in; every row is told again.
    void setWords(const AppLocalizations &l10n, const QTimeZone &zone);
    [[nodiscard]] const AppLocalizations &words() const { return _l10n; }
    [[nodiscard]] const QTimeZone &zone() const { return _zone; }

    int rowCount(const QModelIndex &parent = {}) const override;
    /// The display role reads the row as its tile does, line by line.
    QVariant data(const QModelIndex &index, int role) const override;

private:
    state::PagedItems<AuditLog> _entries;
    quint64 _generation = 0;
    AppLocalizations _l10n { QStringLiteral("en") };
    QTimeZone _zone = QTimeZone::systemTimeZone();
};

/// Paints each row as its `AuditLogTile`: a tile is made only for a row on screen, and a row's
/// height is reckoned from its lines, so that a log of thousands of entries makes no widget for
/// each.
class AuditLogDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit AuditLogDelegate(QListView *view);
    ~AuditLogDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    /// Forgets the tiles and the measures made with an earlier theme or language.
    void forget();

private:
    /// The heights a tile takes without changes, and what a one- and a two-line change add; the
    /// room beside a change's text.
    struct Measures {
        int width = -1;
        int base = 0;
        int oneLine = 0;
        int twoLines = 0;
        int textInset = 0;
    };
    const Measures &measuresFor(int width, const AuditLogModel &model) const;
    AuditLogTile *tileFor(int row, int width, const AuditLogModel &model) const;

    QListView *_view;
    mutable Measures _measures;
    /// A tile made for a row, and when it was painted last.
    struct KeptTile {
        std::shared_ptr<AuditLogTile> tile;
        quint64 paintedAt = 0;
    };
    /// Lets go of the tile painted longest ago.
    void forgetOldestTile() const;

    mutable QHash<QString, KeptTile> _tiles;
    mutable quint64 _paints = 0;
};

/// The list of the log's entries, painted rows that do not take the focus or a selection.
class AuditLogList : public QListView {
    Q_OBJECT
public:
    explicit AuditLogList(QWidget *parent = nullptr);

    [[nodiscard]] AuditLogModel *entries() const { return _model; }
    /// Tells the rows again after the theme or the language changed.
    void retell(const AppLocalizations &l10n, const QTimeZone &zone);

private:
    AuditLogModel *_model;
    AuditLogDelegate *_delegate;
};
