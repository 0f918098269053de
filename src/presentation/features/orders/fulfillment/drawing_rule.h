#pragma once

#include <QWidget>

/// The 2-pixel rule in the drawing colour under a fulfillment page's heading.
class DrawingRule : public QWidget {
    Q_OBJECT
public:
    explicit DrawingRule(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
