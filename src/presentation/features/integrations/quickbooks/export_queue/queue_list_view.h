#pragma once

#include "presentation/features/integrations/quickbooks/export_queue/queue_item_tile.h"

#include "l10n/app_localizations.h"

#include <QWidget>

class QLabel;
class QListView;

namespace ui {
class Checkbox;
}

/// The export queue's list: a header with the select-all box, how many orders are queued and
/// how many chosen, and one tile per order below. It shows the choice its screen holds and
/// asks the screen to change it.
class QueueListView : public QWidget {
    Q_OBJECT
public:
    QueueListView(const AppLocalizations &l10n, QueueTileTexts texts, QWidget *parent = nullptr);

    void setRows(QList<QueueRow> rows, const QStringList &selection);
    void setSelection(const QStringList &selection);

    [[nodiscard]] QListView *list() const { return _list; }
    [[nodiscard]] ui::Checkbox *selectAll() const { return _selectAll; }

signals:
    /// A tile's box pressed: the order to choose or let go.
    void toggled(const QString &orderId, bool chosen);
    void toggleAllRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void restyle();
    void showCounts(const QStringList &selection);
    void pressRow(const QModelIndex &index);

    AppLocalizations _l10n;
    QWidget *_header;
    ui::Checkbox *_selectAll;
    QLabel *_count;
    QLabel *_selected;
    QListView *_list;
    QueueRowsModel *_model;
};
