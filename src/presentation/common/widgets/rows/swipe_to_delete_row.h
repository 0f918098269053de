#pragma once

#include <QColor>
#include <QWidget>

/// Holds one row that the user swipes away from end to start to delete it; behind the row the
/// error colour with a delete icon shows. A drag shorter than the threshold springs back, and a
/// drag never counts as a click on the row.
class SwipeToDeleteRow : public QWidget {
    Q_OBJECT
public:
    /// Share of the row's width a drag must pass to delete it.
    static constexpr qreal kThreshold = 0.4;

    SwipeToDeleteRow(QWidget *content, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    /// Puts a dismissed row back in its place, for a deletion the user declined.
    void springBack();
    /// What shows behind the row in place of the delete icon: `icon` above `label`, on `colour`.
    void setBehind(const QString &icon, const QString &label, const QColor &colour);

signals:
    void dismissed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setOffset(int offset);
    [[nodiscard]] int towardsStart(int dx) const;

    QWidget *_content;
    QString _icon = QStringLiteral("delete_outline");
    QString _label;
    QColor _colour;
    int _pressX = 0;
    int _offset = 0;
    bool _pressed = false;
    bool _dragging = false;
};
