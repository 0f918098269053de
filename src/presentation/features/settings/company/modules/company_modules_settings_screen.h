#pragma once

#include "presentation/features/settings/company/modules/module_switches.h"

#include <QWidget>

class QVBoxLayout;
class SaveButtonBar;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The modules and project page cards the company does not use, switched off for every member,
/// and whether members stop seeing the menu entries they may not open. Nothing is stored until
/// Save, which replaces the company's whole list and hands the company to the session at once.
class CompanyModulesSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit CompanyModulesSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] const ModuleSwitches &switches() const { return _switches; }
    [[nodiscard]] bool isSaving() const { return _saving; }

private:
    void showRows();
    QWidget *switchRow(const QString &key, const QString &label);
    void saveChanges();
    void setSaving(bool saving);

    state::Scope &_scope;
    ModuleSwitches _switches;
    QString _query;
    bool _saving = false;
    QVBoxLayout *_rows;
    SaveButtonBar *_saveBar = nullptr;
};
