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
/// opens; a failed read says so with a retry.
class ConsolidatedReportSheet : public QWidget {
    Q_OBJECT
public:
    explicit ConsolidatedReportSheet(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render(const state::AsyncValue<FacilitiesConsolidatedReport> &report);
    QWidget *buildReport(const FacilitiesConsolidatedReport &report);

    state::Scope &_scope;
    HolderArea *_body;
    state::Subscription _report;
};
