#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

/// An icon in its colour on a rounded square of the same colour at 10 %, as the quote page's
/// rows lead with.
class QuoteTintedIcon : public QWidget {
    Q_OBJECT
public:
    QuoteTintedIcon(QString icon, QColor color, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    QColor _color;
};
