#pragma once

#include "l10n/app_localizations.h"
#include "presentation/features/calendar/widgets/calendar_filter_rules.h"

#include "state/subscription.h"
#include "ui/bottom_sheet.h"

#include <QPointer>

#include <functional>

class HolderArea;
class QLineEdit;
class QScrollArea;
namespace state {
class Container;
}

// The people whose activities the calendar loads, or the salespeople whose projects' activities
// it shows: a checklist of the team edited as a working copy, which reaches the calendar only
// through the bottom button.
class CalendarPeopleFilterSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    enum class Kind { Person, Salesperson };
    struct Choice {
        QStringList ids;
        QMap<QString, QString> names;
    };

    CalendarPeopleFilterSheet(state::Container &scope, const AppLocalizations &l10n, Kind kind,
        QString companyId, Choice chosen, QWidget *parent);

    [[nodiscard]] const Choice &workingCopy() const { return _working; }

signals:
    void applied(const CalendarPeopleFilterSheet::Choice &choice);

private:
    void buildHeader();
    void rebuild();
    void rebuildFooter();
    void showList(const QList<TeamMember> &members);
    QWidget *listOf(const QList<TeamMember> &members);
    QWidget *roleRow(const QList<TeamRole> &roles);
    QWidget *memberRow(const TeamMember &member);
    void toggle(const TeamMember &member, bool on);
    void refreshSoon();

    state::Container &_scope;
    AppLocalizations _l10n;
    Kind _kind;
    QString _companyId;
    Choice _working;
    std::optional<TeamRole> _role;
    QWidget *_clear = nullptr;
    QLineEdit *_search = nullptr;
    HolderArea *_area;
    QPointer<QScrollArea> _body;
    QWidget *_footer = nullptr;
    state::Subscription _members;
};

// The names a chosen member is shown by: the first word of the name in the person filter, the
// whole name in the salesperson filter.
[[nodiscard]] QString calendarChosenName(CalendarPeopleFilterSheet::Kind kind, const QString &name);
