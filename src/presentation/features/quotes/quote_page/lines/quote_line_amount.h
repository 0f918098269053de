#pragma once

#include <QString>
#include <QWidget>

#include <optional>

/// One amount of a quote line on one line of text: its price in the muted colour, or its total in
/// semi-bold. Painted in the theme's colours rather than as a label coloured by a style sheet of
/// its own, which a page of two hundred lines would parse and polish four hundred times.
class QuoteLineAmount : public QWidget {
public:
    enum class Look { Muted, Total };

    QuoteLineAmount(QString text, Look look, QWidget *parent = nullptr);

    [[nodiscard]] const QString &text() const { return _text; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString _text;
    Look _look;
    /// The text's size in the current font: layouts ask for it dozens of times per showing.
    mutable std::optional<QSize> _size;
};
