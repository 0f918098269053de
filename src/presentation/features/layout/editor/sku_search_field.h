#pragma once

#include "features/layout/domain/catalog_item.h"

#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;

namespace ui {
class TextField;
}

/// A search over the line's cabinets by SKU, kind or width; a result tile places the box. With
/// no query it suggests what to type and offers the boxes of one kind at a time.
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
    void showKinds();
    [[nodiscard]] QWidget *tile(const layout::CatalogItem &item, QWidget *parent);

    QList<layout::CatalogItem> _items;
    std::optional<QString> _chosenKind;
    ui::TextField *_field;
    QWidget *_results;
    QLabel *_note;
    QWidget *_kinds;
    QScrollArea *_picks;
    QString _shown;
};
