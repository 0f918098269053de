#pragma once

#include "ui/item_strip.h"

#include <QSet>

namespace ui {

/// A row of two to five joined segments; one selected at a time, or several when multi-select.
class SegmentedButton : public ItemStrip {
    Q_OBJECT
public:
    explicit SegmentedButton(QWidget *parent = nullptr);

    int addSegment(const QString &label, const QString &iconName = {});
    void setMultiSelect(bool multi);
    /// Whether a selected segment shows a check mark in place of its icon (it does by default).
    void setShowsSelectedIcon(bool shows);
    [[nodiscard]] QSet<int> selected() const { return _selected; }
    void setSelected(const QSet<int> &selected);
    [[nodiscard]] QColor segmentColor(int index) const;
    [[nodiscard]] QRect itemRect(int index) const override;
    QSize sizeHint() const override;

signals:
    void selectionChanged(const QSet<int> &selected);

protected:
    void activate(int index) override;
    void paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing) override;

private:
    QSet<int> _selected;
    bool _multi = false;
    bool _showsSelectedIcon = true;
};

} // namespace ui
