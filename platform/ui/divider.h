#pragma once

#include <QWidget>

namespace ui {

/// A thin line between groups of content, horizontal or vertical, with optional insets.
class Divider : public QWidget {
    Q_OBJECT
public:
    explicit Divider(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);

    void setInsets(int start, int end);
    [[nodiscard]] QColor color() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation _orientation;
    int _start = 0;
    int _end = 0;
};

} // namespace ui
