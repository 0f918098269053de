#pragma once

#include "data/models/catalog/catalog.h"
#include "features/layout/domain/quote_draft.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class LayoutPricingHolder;
class QLabel;
class QVBoxLayout;

namespace ui {
class TextField;
}

/// The paid modifications of one box of a catalog quote: their list prices, the line's own
/// modification items to add and a custom one.
class ModsSheet : public QWidget {
    Q_OBJECT

public:
    /// With `report`, a flag in the header reports a problem with the box's catalog item.
    ModsSheet(const layout::DraftItem &item, std::shared_ptr<LayoutPricingHolder> catalog,
        std::optional<QString> lineId, std::function<void(QWidget *)> report = {},
        QWidget *parent = nullptr);

    /// Opens the sheet over `context`; the new modifications, none when it was dismissed.
    /// `report`, when given, is called with the sheet to report a problem with the item.
    static QCoro::Task<std::optional<QList<layout::DraftMod>>> ask(QWidget *context,
        const layout::DraftItem &item, std::shared_ptr<LayoutPricingHolder> catalog,
        std::optional<QString> lineId, std::function<void(QWidget *)> report = {});

    /// The rows as they read now: prices that do not read, or are negative, count as 0.
    [[nodiscard]] QList<layout::DraftMod> mods() const;

signals:
    void done();

private:
    QCoro::Task<void> loadLineMods();
    void addRow(const QString &name, double listPrice);
    void showRows();
    void showLineMods();

    std::shared_ptr<LayoutPricingHolder> _catalog;
    std::optional<QString> _lineId;
    QList<std::pair<QString, QString>> _rows;
    QList<CatalogItem> _lineMods;
    QLabel *_none;
    QWidget *_rowsBox;
    QWidget *_lineBox;
    ui::TextField *_customName;
    ui::TextField *_customPrice;
};
