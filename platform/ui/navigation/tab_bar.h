#pragma once

#include "ui/item_strip.h"

namespace ui {

/// Primary tabs: equal-width labels (with optional icons) and an indicator under the current.
class TabBar : public ItemStrip {
    Q_OBJECT
public:
    explicit TabBar(QWidget *parent = nullptr);

    int addTab(const QString &label, const QString &iconName = {});
    [[nodiscard]] QRect itemRect(int index) const override;
    [[nodiscard]] QColor labelColor(int index) const;
    QSize sizeHint() const override;

protected:
    void paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
