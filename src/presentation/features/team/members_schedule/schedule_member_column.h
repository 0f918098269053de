#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class UserAvatar;

/// The members schedule's member column in one painted widget: a blank corner as tall as the
/// day headers, then one row per member with the avatar, the name, the department and
/// facility, the mark of the member's own hours and, when the member can be edited, a pencil.
/// A click on an editable row, or Enter on the focused one, asks for that member.
class ScheduleMemberColumn : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString memberId;
        QString name;
        QString avatarUrl;
        /// The department and facility, dot apart; empty when the member has neither.
        QString place;
        /// The own-hours mark; empty when the member keeps the regular week.
        QString ownHours;
    };

    ScheduleMemberColumn(QList<Row> rows, bool editable, QWidget *parent = nullptr);

    [[nodiscard]] bool editable() const { return _editable; }
    /// The member's row in this widget's coordinates; empty when it is not shown.
    [[nodiscard]] QRect rowRect(const QString &memberId) const;
    [[nodiscard]] int currentRow() const { return _current; }

signals:
    void memberActivated(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QRect rectOf(int row) const;
    [[nodiscard]] int rowAt(const QPoint &point) const;
    void paintRow(QPainter &painter, int row) const;

    QList<Row> _rows;
    QList<UserAvatar *> _avatars;
    bool _editable;
    int _current = 0;
    int _pressed = -1;
};
