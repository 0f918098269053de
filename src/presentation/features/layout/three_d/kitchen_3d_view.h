#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/drawing/kitchen_scene.h"
#include "features/layout/drawing/orbit_camera.h"

#include <QHash>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

// The kitchen in 3D: drag to orbit, wheel or pinch to zoom, double-click to return home.
class Kitchen3dView : public QWidget {
    Q_OBJECT

public:
    Kitchen3dView(std::shared_ptr<const layout::KitchenScene> scene, layout::OrbitCamera home,
        QHash<QString, layout::BoxSpec> specs, QWidget *parent = nullptr);

    [[nodiscard]] const layout::OrbitCamera &camera() const { return _camera; }
    void setCamera(const layout::OrbitCamera &camera);
    void setScene(std::shared_ptr<const layout::KitchenScene> scene, layout::OrbitCamera home);

signals:
    void cameraChanged(const layout::OrbitCamera &camera);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void orbit(QPointF delta);
    void zoom(double factor);

    std::shared_ptr<const layout::KitchenScene> _scene;
    layout::OrbitCamera _home;
    layout::OrbitCamera _camera;
    QHash<QString, layout::BoxSpec> _specs;
    std::optional<QPointF> _dragFrom;
    double _pinchStartDistance = 0;
    double _pinchScale = 1;
};
