#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class AppLocalizations;
class ListPageHeader;
class QWidget;
struct ProjectSelection;

/// The header's actions while rows are being selected: select all (`<name>SelectAllAction`) and
/// close (`<name>CloseSelection`).
void addSelectionActions(ListPageHeader &header, const AppLocalizations &l10n, const QString &name,
    std::function<void()> selectAll, std::function<void()> close);

/// Selects every one of `shownIds`, or none once they all are.
void toggleAllShown(ProjectSelection &selection, const QStringList &shownIds);

/// Checks or unchecks every one of `shownIds`, as the table's header box does; checking starts
/// the selection and unchecking ends it.
void checkAllShown(ProjectSelection &selection, const QStringList &shownIds, bool checked);
