#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

/// One tile of the status figures: the amount in the status's colour, the status, the count.
class InvoiceStatusTile : public QWidget {
    Q_OBJECT
public:
    struct Content {
        QString amount;
        QString label;
        QString count;
        // The status's colour on the current theme.
        std::function<QColor()> color;
        bool selected = false;
    };

    explicit InvoiceStatusTile(Content content, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyColors();

    Content _content;
    QLabel *_amount;
    QLabel *_label;
    QLabel *_count;
};
