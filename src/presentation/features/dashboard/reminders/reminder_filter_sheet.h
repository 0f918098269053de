#pragma once

#include "l10n/app_localizations.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace ui {
class Chip;
} // namespace ui

/// The reminders page's filters, chosen in a sheet: a status and a type by their stored values,
/// empty for all. Nothing applies until "Apply Filters".
class ReminderFilterSheet : public QWidget {
    Q_OBJECT
public:
    ReminderFilterSheet(const QString &status, const QString &type, const AppLocalizations &l10n,
        QWidget *parent = nullptr);

    [[nodiscard]] QString status() const { return _status; }
    [[nodiscard]] QString type() const { return _type; }

signals:
    void applied(const QString &status, const QString &type);

private:
    QWidget *buildChoices(const QList<std::pair<QString, QString>> &values, QString *chosen,
        QList<ui::Chip *> *chips, const QString &name);
    void showChoices();

    AppLocalizations _l10n;
    QString _status;
    QString _type;
    QList<ui::Chip *> _statusChips;
    QList<ui::Chip *> _typeChips;
};
