#pragma once

#include "state/subscription.h"

#include <QWidget>

class AppLocalizations;
class CalendarSettingsDraft;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class FlowLayout;
}

/// The switches and choices of automatic scheduling, the calendar's look, the reasons asked
/// for and the time clock; for the whole company also the activity types whose overdue
/// activities move to today.
class SchedulingRulesCard : public QWidget {
    Q_OBJECT
public:
    SchedulingRulesCard(state::Scope &scope, const AppLocalizations &l10n,
        CalendarSettingsDraft &draft, bool companyWide, QWidget *parent = nullptr);

private:
    QWidget *rollOverBlock(const AppLocalizations &l10n);
    void showRollOverChips();

    state::Scope &_scope;
    CalendarSettingsDraft &_draft;
    QWidget *_chips = nullptr;
    ui::FlowLayout *_chipFlow = nullptr;
    state::Subscription _lookup;
    state::Subscription _companyTypes;
};
