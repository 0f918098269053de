#pragma once

#include "data/models/team/design_time.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <utility>

/// The first and last day (yyyy-MM-dd) a design-time report covers.
using DesignTimeReportDays = std::pair<QString, QString>;

QCoro::Task<DesignTimeReport> loadDesignTimeReport(state::Ref &ref, DesignTimeReportDays days);

/// The company's design time over those days, read again when design time is recorded.
inline const auto designTimeReportProvider
    = state::futureProviderFamily<DesignTimeReportDays>(loadDesignTimeReport);
