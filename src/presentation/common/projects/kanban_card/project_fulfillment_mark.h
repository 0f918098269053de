#pragma once

#include "presentation/common/widgets/status/state_mark.h"

#include "data/models/quotes/fulfillment.h"

#include <QList>

#include <optional>

class AppLocalizations;

/// The line of marks a project card shows for the project's manufacturer order: the order's
/// status, then, with open claims, their number in the danger tone. A project without an order
/// shows nothing.
class ProjectFulfillmentMark {
public:
    ProjectFulfillmentMark(
        const std::optional<ProjectFulfillment> &fulfillment, const AppLocalizations &l10n);

    [[nodiscard]] const QList<StateMark> &marks() const { return _marks; }
    [[nodiscard]] bool isEmpty() const { return _marks.isEmpty(); }

private:
    QList<StateMark> _marks;
};
