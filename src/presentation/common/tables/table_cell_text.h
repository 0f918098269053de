#pragma once

#include "presentation/common/widgets/labels/laid_out_line.h"

#include <QLabel>

/// A table cell's one line of plain text. It shapes its text once, so that a row painted again
/// (a scroll, a hover, a new selection) shapes nothing; a text it cannot paint so (several lines,
/// right to left, selectable, disabled) it paints as any label does.
class TableCellText : public QLabel {
    Q_OBJECT
public:
    explicit TableCellText(const QString &text, QWidget *parent = nullptr);

    /// Makes the text selectable and copyable once the pointer reaches it (enters or presses),
    /// so that the rows of a long list scrolled past build no text document for it.
    void becomeCopyableOnReach();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool paintsItsOwnLine() const;

    LaidOutLine _line;
    bool _copyableOnReach = false;
};
