#pragma once

#include "data/models/company/facility.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

class AppDropdownField;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class SegmentedButton;
}

/// Chooses whose calendar settings the page shows: the company's, or one active facility's.
/// Shown only for a company with two active facilities or more; it tells the choice and shows
/// the one the page applies.
class CalendarScopeSelector : public QWidget {
    Q_OBJECT
public:
    CalendarScopeSelector(state::Scope &scope, QWidget *parent = nullptr);

    /// Shows `facilityId` as chosen; empty for the company's settings.
    void setFacility(const QString &facilityId);
    [[nodiscard]] ui::SegmentedButton *segments() const { return _segments; }
    [[nodiscard]] AppDropdownField *facilityField() const { return _facility; }

    /// The facility a segment stands for: none for the company, else the first facility.
    [[nodiscard]] static QString facilityForSegment(int segment, const QList<Facility> &facilities);

signals:
    void chosen(const QString &facilityId);

private:
    void showFacilities();

    state::Scope &_scope;
    QList<Facility> _facilities;
    QString _facilityId;
    ui::SegmentedButton *_segments;
    AppDropdownField *_facility;
    state::Subscription _watch;
};
