#pragma once

#include "presentation/common/widgets/drag_or_tap.h"

#include "data/models/identity/user.h"

#include <QColor>
#include <QList>
#include <QWidget>

class CrewAvatars;

namespace ui {
class IconButton;
}

/// The small form of a running activity's timer: a pill in the activity's colour with its type,
/// crew and time, and a close button that folds all timers away. A tap opens the timer, a drag
/// moves it; `setPulse` breathes the pill between 100 % and 105 %.
class ActivityTimerPill : public QWidget {
    Q_OBJECT
public:
    struct Content {
        QString icon;
        QString label;
        QList<User> crew;
        QColor color;
        QString closeLabel;
    };

    ActivityTimerPill(Content content, QWidget *parent);

    void setTime(const QString &text, bool paused, const QColor &color);
    void setPulse(double value);
    [[nodiscard]] QString timeText() const { return _time; }
    [[nodiscard]] QColor color() const { return _color; }
    [[nodiscard]] bool showsPause() const { return _paused; }
    [[nodiscard]] ui::IconButton *closeButton() const { return _close; }

    QSize sizeHint() const override;

signals:
    void tapped();
    void dragged(QPointF delta);
    void closeRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] QFont timeFont() const;
    [[nodiscard]] int labelWidth() const;

    Content _content;
    CrewAvatars *_crew = nullptr;
    ui::IconButton *_close;
    QString _time;
    QColor _color;
    bool _paused = false;
    double _pulse = 0;
    DragOrTap _drag;
};
