#pragma once

#include <QWidget>

namespace ui {
class IconButton;
}

/// The floating project chat folded away: a pill with the project's code or title and its
/// unread count ("99+" from 100); a tap restores the chat, its close button closes it.
class MinimizedChatPill : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLabelMax = 160;

    explicit MinimizedChatPill(QWidget *parent);

    void setContent(const QString &label, qint64 unread);
    [[nodiscard]] QString label() const { return _label; }
    [[nodiscard]] QString badgeText() const;
    [[nodiscard]] ui::IconButton *closeButton() const { return _close; }
    /// The count as the badge writes it.
    [[nodiscard]] static QString unreadText(qint64 unread);

    QSize sizeHint() const override;

signals:
    void tapped();
    void closeRequested();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] QFont badgeFont() const;
    [[nodiscard]] int labelWidth() const;
    [[nodiscard]] int badgeWidth() const;

    ui::IconButton *_close;
    QString _label;
    qint64 _unread = 0;
};
