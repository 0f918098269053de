#pragma once

#include <QList>
#include <QWidget>

/// The widest a child of the stats card may be at this width: all of it from 600 on, else half
/// of it less the gap, so that narrow screens show at most two per line.
[[nodiscard]] int statsChildMaxWidth(int width);

/// A card whose stat items flow in lines.
class StatsSummaryCard : public QWidget {
    Q_OBJECT
public:
    explicit StatsSummaryCard(QList<QWidget *> children, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QWidget *> _children;
    QWidget *_flow;
};
