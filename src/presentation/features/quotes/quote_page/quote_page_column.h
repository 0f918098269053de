#pragma once

#include <QWidget>

/// The size a container's layout asks for, without the height its contents would take at that
/// width. Asked for its widget's size, a layout holding wrapped text answers with the height at
/// the width it prefers, which lays all that text out at a width the page never shows it at.
[[nodiscard]] QSize layoutHintWithoutHeightForWidth(const QWidget &container);

/// A column of the quote page's blocks, sized by its layout's hint alone.
class QuotePageColumn : public QWidget {
public:
    using QWidget::QWidget;

    [[nodiscard]] QSize sizeHint() const override;
};
