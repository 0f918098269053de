#pragma once

#include "data/models/company/department.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include "ui/card.h"

class AppLocalizations;

/// One department: its colour mark, name and description, activity types, roles and members,
/// with the edit and delete actions.
class DepartmentCard : public ui::Card {
    Q_OBJECT
public:
    /// Its activity types are drawn in the colours `types` gives them.
    DepartmentCard(const AppLocalizations &l10n, const ActivityTypeLookup &types,
        const Department &department, QWidget *parent = nullptr);

    /// The colour the card is drawn in: the department's, or blue when it does not read.
    static QColor markColor(const QString &text);
    /// The fixed label of a built-in activity type; the key itself for any other.
    static QString activityTypeText(const QString &key, const AppLocalizations &l10n);

signals:
    void editRequested();
    void deleteRequested();

private:
    QWidget *buildChips(const Department &department, const ActivityTypeLookup &types,
        const AppLocalizations &l10n);
};
