#pragma once

#include <QWidget>

/// A SKU shown the same way everywhere: in capitals, semi-bold, in a
/// small bordered box at least `minimumWidth` wide.
class SkuTag : public QWidget {
    Q_OBJECT
public:
    SkuTag(const QString &sku, int minimumWidth, QWidget *parent = nullptr);

    [[nodiscard]] const QString &text() const { return _text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont tagFont() const;

    QString _text;
    int _minimumWidth;
};
