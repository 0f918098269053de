#pragma once

#include <QDate>
#include <QWidget>

#include <optional>

class AppLocalizations;
class CalendarSettingsDraft;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The holidays of the scope shown, with the way to the holiday messages. A holiday is stored
/// at once when added or removed; the page's copy takes it in and keeps its other edits.
class HolidaysCard : public QWidget {
    Q_OBJECT
public:
    HolidaysCard(state::Scope &scope, const AppLocalizations &l10n, CalendarSettingsDraft &draft,
        QString facilityId, QWidget *parent = nullptr);

    /// The day picked for a new holiday, from `today` to 730 days ahead; none when dismissed.
    [[nodiscard]] std::optional<QDate> pickDay(QDate today);
    /// The new holiday's name; none unless added with a name.
    [[nodiscard]] std::optional<QString> askName();

private:
    void showHolidays();
    void add();
    void remove(const QString &date);

    state::Scope &_scope;
    CalendarSettingsDraft &_draft;
    QString _facilityId;
    QWidget *_list;
    QVBoxLayout *_rows;
};
