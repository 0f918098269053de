#pragma once

class AppLocalizations;
class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// The part of the project's own checklist that concerns this kind of visit: its progress, its
// items to tick, ignore or restore, and the way to add one. Follows the project's checklist; an
// activity without a project says it can be linked to one.
QWidget *relatedChecklistCard(
    state::Container &scope, const ScheduledActivity &activity, const AppLocalizations &l10n);
