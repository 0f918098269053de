#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractAnimation;

/// Holds a page while its route transition runs: pages are transparent so that the application
/// background shows through, but a page moving over another needs a ground of its own.
class RouteGlassBackdrop final : public QWidget {
public:
    RouteGlassBackdrop(QAbstractAnimation *transition, QWidget *page, QWidget *parent = nullptr);

    /// True while the ground is painted: the transition is running, reversed or never ran.
    [[nodiscard]] bool paintsGround() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QAbstractAnimation> _transition;
};
