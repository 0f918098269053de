#pragma once

#include "ui/item_strip.h"

namespace ui {

/// The navigation drawer: a column of full-width destinations (icon, label, badge text),
/// with an optional headline above them.
class NavigationDrawer : public ItemStrip {
    Q_OBJECT
public:
    explicit NavigationDrawer(QWidget *parent = nullptr);

    void setHeadline(const QString &headline);
    int addDestination(const QString &label, const QString &iconName, const QString &badge = {});
    [[nodiscard]] QRect itemRect(int index) const override;
    QSize sizeHint() const override;

protected:
    void paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int top() const;
    QString _headline;
};

} // namespace ui
