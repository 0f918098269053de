#pragma once

#include "features/layout/domain/catalog_item.h"

#include <QList>
#include <QWidget>

class QLabel;

namespace ui {
class TextField;
}

/// A search over the line's cabinets by SKU, kind or width; a result tile places the box.
class SkuSearchField : public QWidget {
    Q_OBJECT

public:
    static constexpr int kShown = 16;

    explicit SkuSearchField(QWidget *parent = nullptr);

    void setItems(QList<layout::CatalogItem> items);
    [[nodiscard]] ui::TextField *field() const { return _field; }

signals:
    void chosen(layout::CatalogItem item);

private:
    void showResults();

    QList<layout::CatalogItem> _items;
    ui::TextField *_field;
    QWidget *_results;
    QLabel *_note;
    QString _shown;
};
