#pragma once

#include "presentation/features/dashboard/hero/briefing_pill.h"

#include <QColor>
#include <QString>

/// A pill of the hero's briefing that leads to an outside assistant: its monochrome SVG icon
/// drawn in a tint, then the label in bold. The whole pill is the tap target.
class ConnectChip : public BriefingPill {
    Q_OBJECT
public:
    explicit ConnectChip(const QString &iconAsset, QWidget *parent = nullptr);

    void setContent(const QString &label, const QColor &tint);
    [[nodiscard]] const QString &label() const { return _label; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintIcon(QPainter &painter, const QRectF &box) const;

    QString _iconAsset;
    QString _label;
    QColor _tint;
};
