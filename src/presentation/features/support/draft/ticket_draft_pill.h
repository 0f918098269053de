#pragma once

#include <QAbstractButton>
#include <QWidget>

class QLabel;

/// One of the pill's two actions: an icon and a short word on a rounded ground, blue when it is
/// the main one.
class TicketDraftPillAction : public QAbstractButton {
    Q_OBJECT
public:
    TicketDraftPillAction(bool highlighted, QWidget *parent);

    void setContent(const QString &iconName, const QString &text);
    [[nodiscard]] QString iconName() const { return _iconName; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _highlighted;
    QString _iconName;
};

/// The floating bar of an unfinished ticket: its name, the number of files gathered, a capture
/// action and an open action. A click anywhere else on it opens the draft as well.
class TicketDraftPill : public QWidget {
    Q_OBJECT
public:
    /// The gap between the pill and the foot of the area it floats over.
    static constexpr int kBottomGap = 24;

    explicit TicketDraftPill(QWidget *parent);

    void setContent(const QString &label, int attachmentCount, bool capturing);

    [[nodiscard]] QLabel *label() const { return _label; }
    /// Hidden while there is nothing to count.
    [[nodiscard]] QLabel *badge() const { return _badge; }
    [[nodiscard]] TicketDraftPillAction *captureAction() const { return _capture; }
    [[nodiscard]] TicketDraftPillAction *openAction() const { return _open; }

signals:
    void openRequested();
    void captureRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *_icon;
    QLabel *_label;
    QLabel *_badge;
    TicketDraftPillAction *_capture;
    TicketDraftPillAction *_open;
    bool _capturing = false;
};
