#pragma once

#include <QScrollArea>
#include <QStringList>

class AppLocalizations;

/// One switch per company module, on while the module shows in the menu.
class ModulesPage : public QScrollArea {
    Q_OBJECT

public:
    ModulesPage(const AppLocalizations &l10n, const QStringList &disabled, QWidget *parent);

signals:
    void switched(const QString &key, bool on);
};
