#pragma once

#include "data/models/team/design_time.h"
#include "presentation/features/layout/design_time/design_time_period.h"

#include "state/subscription.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace ui {
class Chip;
class IconButton;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How long designers worked in the layout editor and the 3D view over a chosen period, by
/// designer and by project, with its CSV export.
class DesignTimeReportScreen : public QWidget {
    Q_OBJECT

public:
    explicit DesignTimeReportScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] DesignTimePeriod period() const { return _period; }
    [[nodiscard]] DayRange days() const;
    void choosePeriod(DesignTimePeriod period);
    void chooseCustom(DayRange range);

private:
    void watchReport();
    void render();
    void pickCustom();
    void exportCsv();
    [[nodiscard]] QDate today() const;

    state::Scope &_scope;
    DesignTimePeriod _period = DesignTimePeriod::month;
    std::optional<DayRange> _custom;
    QList<ui::Chip *> _chips;
    ui::IconButton *_export;
    QVBoxLayout *_content;
    QWidget *_shown = nullptr;
    std::optional<DesignTimeReport> _loaded;
    state::Subscription _watch;
};
