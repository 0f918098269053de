#pragma once

#include "ui/item_strip.h"

#include <QSet>

namespace ui {

/// A row of two to five joined segments; one selected at a time, or several when multi-select.
class SegmentedButton : public ItemStrip {
    Q_OBJECT
public:
    explicit SegmentedButton(QWidget *parent = nullptr);

    /// `tip` names a segment shown by its icon alone, on hovering it.
    int addSegment(const QString &label, const QString &iconName = {}, const QString &tip = {});
    void setMultiSelect(bool multi);
    /// Whether a selected segment shows a check mark in place of its icon (it does by default).
    void setShowsSelectedIcon(bool shows);
    [[nodiscard]] QSet<int> selected() const { return _selected; }
    void setSelected(const QSet<int> &selected);
    [[nodiscard]] QColor segmentColor(int index) const;
    /// Equal segments where each label has its room in one; else each as wide as its label
    /// asks, the rest shared alike.
    [[nodiscard]] QRect itemRect(int index) const override;
    /// The segment's label as it shows: whole, its icon left out first where the segment is too
    /// narrow for both, and ending in an ellipsis only where the label alone does not fit (the
    /// whole label is then its tooltip).
    [[nodiscard]] QString shownLabel(int index) const;
    /// Whether the segment shows its icon beside its label.
    [[nodiscard]] bool showsIcon(int index) const;
    QSize sizeHint() const override;
    /// As narrow as its labels and icons let it be, each whole: a row short of room squeezes it
    /// that far before it cuts anything.
    QSize minimumSizeHint() const override;
    /// The narrowest width at which every label shows whole, without icons where need be.
    [[nodiscard]] int wholeLabelsWidth() const;

signals:
    void selectionChanged(const QSet<int> &selected);

protected:
    bool event(QEvent *event) override;
    void activate(int index) override;
    void paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing) override;

private:
    [[nodiscard]] QString segmentIcon(int index) const;
    /// The width the segment's label asks for, with its icon or without.
    [[nodiscard]] int segmentNeed(int index, bool withIcon) const;

    QSet<int> _selected;
    bool _multi = false;
    bool _showsSelectedIcon = true;
};

} // namespace ui
