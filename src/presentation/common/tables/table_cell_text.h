#pragma once

#include "presentation/common/widgets/labels/laid_out_line.h"

#include <QLabel>

/// A table cell's one line of plain text. It shapes its text once, so that a row painted again
/// (a scroll, a hover, a new selection) shapes nothing; a text it cannot paint so (several lines,
/// right to left, selectable, disabled) it paints as any label does. A line wider than the cell
/// is cut with an ellipsis, the whole text in the tooltip, however it is painted.
class TableCellText : public QLabel {
    Q_OBJECT
public:
    explicit TableCellText(const QString &text, QWidget *parent = nullptr);

    /// Makes the text selectable and copyable once the pointer reaches it (enters or presses),
    /// so that the rows of a long list scrolled past build no text document for it.
    void becomeCopyableOnReach();
    /// The text as the cell shows it at its width: whole, or cut with an ellipsis.
    [[nodiscard]] QString shownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] bool paintsItsOwnLine() const;
    /// The text cut to the cell's width with an ellipsis, when `_isCut`.
    [[nodiscard]] const QString &cutText() const;

    LaidOutLine _line;
    bool _copyableOnReach = false;
    /// What the cut was worked out for, so that a paint measures nothing new.
    mutable QString _cutFrom;
    mutable QFont _cutFont;
    mutable int _cutWidth = -1;
    mutable QString _cut;
    mutable bool _isCut = false;
    /// The tooltip is the whole text, set because it was cut.
    bool _tipIsWhole = false;
};
