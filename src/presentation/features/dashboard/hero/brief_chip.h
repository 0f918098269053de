#pragma once

#include "presentation/features/dashboard/hero/briefing_pill.h"

#include <QColor>
#include <QString>

#include <optional>

/// One pill of the hero's briefing: an icon, a count in bold ("—" without one) and a label. An
/// urgent chip is tinted with its accent. The whole pill opens what it counts.
class BriefChip : public BriefingPill {
    Q_OBJECT
public:
    BriefChip(const QString &icon, const QColor &accent, QWidget *parent = nullptr);

    void setContent(std::optional<int> count, const QString &label, bool urgent);
    [[nodiscard]] QString countText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    QColor _accent;
    std::optional<int> _count;
    QString _label;
    bool _urgent = false;
};
