#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

/// One line of text that shrinks its font to fit its width, never enlarging it.
class FittedLabel : public QWidget {
    Q_OBJECT
public:
    FittedLabel(QString text, QFont font, QColor color, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const { return _text; }
    /// The point size the text is drawn at for the current width.
    [[nodiscard]] qreal fittedPixelSize() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _text;
    QFont _font;
    QColor _color;
};
