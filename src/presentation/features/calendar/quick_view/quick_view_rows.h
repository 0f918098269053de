#pragma once

#include <QList>
#include <QString>

#include <functional>

class AppLocalizations;
class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// One line of the quick view: an icon, a title and an optional subtitle, which may be a call
// link; a copy button at its end when there is something to copy.
struct QuickViewRow {
    QString icon;
    QString title;
    QString subtitle;
    QString copyValue;
    int maxLines = 1;
    std::function<void()> onSubtitleTap;
};

[[nodiscard]] QWidget *quickViewRow(const AppLocalizations &l10n, const QuickViewRow &row);

// The rows of what the activity is about: time, client, site contacts, square feet with the
// areas, material, project types, assignee, salesperson, address and notes, those it has.
[[nodiscard]] QList<QWidget *> quickViewInfoRows(
    state::Container &scope, const AppLocalizations &l10n, const ScheduledActivity &activity);
