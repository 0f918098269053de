#pragma once

#include <QAbstractButton>

namespace ui {

/// A small raised square button with one icon, laid over a map.
class MapZoomButton : public QAbstractButton {
    Q_OBJECT
public:
    MapZoomButton(QString iconName, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _iconName;
};

} // namespace ui
