#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

/// A pill of the hero's briefing that leads to an outside assistant: its monochrome SVG icon
/// drawn in a tint, then the label in bold. The whole pill is the tap target.
class ConnectChip : public QWidget {
    Q_OBJECT
public:
    explicit ConnectChip(const QString &iconAsset, QWidget *parent = nullptr);

    void setContent(const QString &label, const QColor &tint);
    void setOnTap(std::function<void()> onTap) { _onTap = std::move(onTap); }
    [[nodiscard]] const QString &label() const { return _label; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void paintIcon(QPainter &painter, const QRectF &box) const;

    QString _iconAsset;
    QString _label;
    QColor _tint;
    std::function<void()> _onTap;
};
