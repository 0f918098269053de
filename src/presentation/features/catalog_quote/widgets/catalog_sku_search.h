#pragma once

#include "data/models/catalog/catalog.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

class AppClock;
class ClockTimer;
class LayoutPricingHolder;
class QLabel;

namespace ui {
class TextField;
}

/// A search over one line's items by SKU, asked of the backend after a pause in typing; each
/// result adds its item with a left, a right or no hinge.
class CatalogSkuSearch : public QWidget {
    Q_OBJECT

public:
    static constexpr int kShown = 12;
    static constexpr std::chrono::milliseconds kPause { 300 };

    /// The pause in typing is measured on `clock`.
    CatalogSkuSearch(std::shared_ptr<LayoutPricingHolder> catalog,
        std::shared_ptr<const AppClock> clock, QString lineId, QWidget *parent = nullptr);

    [[nodiscard]] ui::TextField *field() const { return _field; }

signals:
    void picked(const CatalogItem &item, const std::optional<QString> &hinge);

private:
    QCoro::Task<void> search();
    void showResults();

    std::shared_ptr<LayoutPricingHolder> _catalog;
    QString _lineId;
    ui::TextField *_field;
    QWidget *_results;
    QLabel *_noResults;
    ClockTimer *_pause;
    QList<CatalogItem> _found;
    bool _searched = false;
};
