#pragma once

#include "l10n/app_localizations.h"

#include "state/subscription.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <optional>

class CalendarSettingsDraft;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class ExpansionTile;
}

/// The hours of each weekday, Monday to Sunday: a row per day that says its hours and lunch
/// break, with its working-day tick, opening on its times, its break and the copy of its hours
/// to other days. It edits the page's draft; the page saves it.
class WeekHoursCard : public QWidget {
    Q_OBJECT
public:
    WeekHoursCard(state::Scope &scope, const AppLocalizations &l10n, CalendarSettingsDraft &draft,
        QWidget *parent = nullptr);

    /// The first worked day whose times cannot be kept, with what is wrong ("Monday: ..."), in
    /// the order of the week; none when every day can be saved.
    [[nodiscard]] std::optional<QString> firstFault() const;
    /// The row of a day key ("monday").
    [[nodiscard]] ui::ExpansionTile *row(const QString &dayKey) const;

private:
    void rebuild();
    QWidget *dayRow(const QString &key);
    QWidget *dayBody(const QString &key);
    void copyDay(const QString &key);

    const AppLocalizations _l10n;
    CalendarSettingsDraft &_draft;
    bool _use12Hour = false;
    // Which rows the user opened: a row keeps its state while the card is drawn anew.
    QSet<QString> _open;
    QVBoxLayout *_rows;
    state::Subscription _settings;
};
