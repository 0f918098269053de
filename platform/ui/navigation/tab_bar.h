#pragma once

#include "ui/item_strip.h"

namespace ui {

/// Primary tabs: equal-width labels (with optional icons) and an indicator under the current; or,
/// as tabs a row scrolls through, each as wide as its own label, from the start.
class TabBar : public ItemStrip {
    Q_OBJECT
public:
    explicit TabBar(QWidget *parent = nullptr);

    int addTab(const QString &label, const QString &iconName = {});
    /// Each tab as wide as its label, from the start, rather than the bar's width shared out.
    void setTabsFitTheirLabels(bool fit);
    [[nodiscard]] QRect itemRect(int index) const override;
    [[nodiscard]] QColor labelColor(int index) const;
    QSize sizeHint() const override;

protected:
    void paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int labelWidth(int index) const;

    bool _fitLabels = false;
};

} // namespace ui
