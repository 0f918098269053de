#pragma once

#include "presentation/common/widgets/drag_or_tap.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

class UserAvatar;

/// The folded live chat: a pulsing pill in the primary colour. With one active chat it shows
/// that chat's visitor and context line; otherwise how many chats need attention. A badge
/// carries the unread total. A tap opens it, a drag moves it.
class LiveChatBubble : public QWidget {
    Q_OBJECT
public:
    struct Content {
        /// One active chat: its display name, context line and picture.
        bool single = false;
        QString name;
        QString context;
        QString avatarUrl;
        /// Otherwise: the label.
        QString label;
        qint64 unread = 0;
    };

    explicit LiveChatBubble(QWidget *parent);

    void setContent(const Content &content);
    void setPulse(double value);
    [[nodiscard]] const Content &content() const { return _content; }

    QSize sizeHint() const override;

signals:
    void tapped();
    void dragged(QPointF delta);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont nameFont() const;
    [[nodiscard]] QFont contextFont() const;
    [[nodiscard]] int textWidth() const;
    [[nodiscard]] int badgeWidth() const;

    Content _content;
    QPointer<UserAvatar> _avatar;
    double _pulse = 0;
    DragOrTap _drag;
};
