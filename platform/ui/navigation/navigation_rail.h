#pragma once

#include "ui/item_strip.h"

namespace ui {

/// The navigation rail: a column of destinations, each an icon in a pill with its label below.
class NavigationRail : public ItemStrip {
    Q_OBJECT
public:
    explicit NavigationRail(QWidget *parent = nullptr);

    int addDestination(const QString &label, const QString &iconName, const QString &badge = {});
    [[nodiscard]] QRect itemRect(int index) const override;
    [[nodiscard]] QColor indicatorColor() const;
    QSize sizeHint() const override;

protected:
    void paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
