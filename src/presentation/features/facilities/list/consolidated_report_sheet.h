#pragma once

#include "data/models/company/facility.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QWidget>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The counts across the company's facilities and per facility, read anew each time the sheet
/// opens; a failed read says so without a retry, and opening the sheet again reads again.
class ConsolidatedReportSheet : public QWidget {
    Q_OBJECT
public:
    explicit ConsolidatedReportSheet(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render(const state::AsyncValue<FacilitiesConsolidatedReport> &report);
    QWidget *buildReport(const FacilitiesConsolidatedReport &report);

    HolderArea *_body;
    state::Subscription _report;
};
