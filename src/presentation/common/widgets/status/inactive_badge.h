#pragma once

#include "presentation/common/widgets/status/status_badge.h"

/// The small "Inactive" badge beside an inactive client, with the reason as tooltip.
class InactiveBadge : public StatusBadge {
    Q_OBJECT
public:
    explicit InactiveBadge(const QString &reason = {}, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
