#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>

class AppClock;
class ClockTimer;
class QVariantAnimation;
class QWidget;

/// The gestures of one message row. Dragged sideways towards the middle of the chat (to the
/// right for others' messages, to the left for the user's own) the row follows the pointer up to
/// 100 px with a reply mark beside it; let go after it reached 60 px at any moment of the drag, it
/// answers the message, and it springs back either way. A press held still by touch or stylus is a
/// long press; a mouse press is not. Without a reply the row only has the long press.
class BubbleGestures : public QObject {
    Q_OBJECT
public:
    struct Actions {
        /// Its presence lets the row be dragged.
        std::function<void()> onReply;
        std::function<void()> onLongPress;
        /// Moves the row by this many pixels, positive to the right.
        std::function<void(int)> onShift;
    };

    static constexpr qreal kMaxOffset = 100;
    static constexpr qreal kReplyDistance = 60;
    /// The reply mark shows once the row moved further than this.
    static constexpr qreal kCueDistance = 10;
    static constexpr int kSpringBackMs = 200;

    /// Watches `row` and every widget inside it; a clock of null is the system's.
    BubbleGestures(QWidget *row, bool isMe, Actions actions, std::shared_ptr<const AppClock> clock);

    [[nodiscard]] qreal offset() const { return _offset; }
    [[nodiscard]] bool triggered() const { return _triggered; }
    [[nodiscard]] QVariantAnimation *springBack() const { return _springBack; }
    [[nodiscard]] QWidget *cue() const;
    /// A touch or stylus press is being held towards a long press.
    [[nodiscard]] bool holdPending() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool press(const QPoint &global, bool touchLike);
    bool move(const QPoint &global);
    bool release();
    void dragBy(int dx);
    void setOffset(qreal offset);
    void holdElapsed();

    QWidget *_row;
    bool _isMe;
    Actions _actions;
    QWidget *_cue = nullptr;
    ClockTimer *_hold;
    QVariantAnimation *_springBack;
    qreal _offset = 0;
    bool _triggered = false;
    bool _pressed = false;
    bool _dragging = false;
    /// The press went on vertically, or was held: no drag comes of it.
    bool _settled = false;
    bool _held = false;
    QPoint _start;
    int _lastX = 0;
};
