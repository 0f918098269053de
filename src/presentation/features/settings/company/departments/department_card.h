#pragma once

#include "data/models/company/department.h"

#include "ui/card.h"

class AppLocalizations;

/// One department: its colour mark, name and description, activity types, roles and members,
/// with the edit and delete actions.
class DepartmentCard : public ui::Card {
    Q_OBJECT
public:
    DepartmentCard(
        const AppLocalizations &l10n, const Department &department, QWidget *parent = nullptr);

    /// The colour the card is drawn in: the department's, or blue when it does not read.
    static QColor markColor(const QString &text);
    /// The fixed label of a built-in activity type; the key itself for any other.
    static QString activityTypeText(const QString &key, const AppLocalizations &l10n);

signals:
    void editRequested();
    void deleteRequested();

private:
    QWidget *buildChips(const Department &department, const AppLocalizations &l10n);
};
