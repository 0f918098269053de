#pragma once

#include "presentation/common/clients/clickable_row.h"

#include <QString>

class ActivityTypeLookup;
class AppLocalizations;
struct ScheduledActivity;

// What a search result says of its activity; an empty text is not shown.
struct CalendarSearchTileTexts {
    QString code;
    QString heading;
    // Under the heading, only when the client's name is the heading and differs from it.
    QString projectLine;
    QString details;
    QString material;
    QString address;
};

[[nodiscard]] CalendarSearchTileTexts calendarSearchTileTexts(
    const AppLocalizations &l10n, const ScheduledActivity &activity, const QString &typeLabel);

// One activity found by the calendar's search: the type's dot, the code, the heading, the
// details, the material and the address; a click or Enter opens it.
class CalendarSearchTile : public ClickableRow {
    Q_OBJECT
public:
    CalendarSearchTile(const AppLocalizations &l10n, const ScheduledActivity &activity,
        const ActivityTypeLookup &types, std::function<void()> onOpen, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> _onOpen;
};
