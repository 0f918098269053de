#pragma once

#include <QPoint>
#include <QWidget>

class QAbstractScrollArea;
class QTimer;

namespace ui {

/// Pull-down refresh for a scroll area on the desktop: with the list at its top, scrolling on
/// upwards with the wheel or the touchpad, or dragging the list's background downwards, pulls;
/// letting go once the pull has come 80 pixels asks for a refresh. A ring at the top shows how
/// far the pull has come.
class PullToRefresh : public QWidget {
    Q_OBJECT
public:
    static constexpr int kThreshold = 80;
    /// How far one notch of a mouse wheel pulls.
    static constexpr int kNotch = 40;
    /// A wheel pull ends when no further turn comes within this time.
    static constexpr int kWheelPauseMs = 250;

    explicit PullToRefresh(QAbstractScrollArea *area);

    /// How far the current pull has come, 0 to 1.
    [[nodiscard]] qreal progress() const;

signals:
    void refreshRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool atTop() const;
    void setPull(qreal distance);
    void release();
    void place();

    QAbstractScrollArea *_area;
    QTimer *_wheelPause;
    qreal _pull = 0;
    bool _dragging = false;
    QPoint _dragStart;
};

} // namespace ui
