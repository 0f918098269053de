#pragma once

#include "l10n/app_localizations.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class IconView;
class QLabel;
namespace ui {
class IconButton;
} // namespace ui

/// The priority choice of the task dialogs: four entries, each with its symbol in its colour;
/// the field's own symbol follows the choice. It holds the priority by its name.
class TaskPriorityField : public AppDropdownField {
    Q_OBJECT
public:
    TaskPriorityField(const AppLocalizations &l10n, const QString &priority, QWidget *parent);

    [[nodiscard]] QString priority() const { return _priority; }

private:
    void choose(const QString &priority);

    QString _priority;
};

/// The due date of the task dialogs: a row that opens the date picker within the given range, on
/// the date or, with none, on the user's `today`, with a button that removes a date that is set.
class TaskDueDateRow : public QWidget {
    Q_OBJECT
public:
    TaskDueDateRow(const AppLocalizations &l10n, std::optional<QDate> date, QDate today,
        QDate first, QDate last, QWidget *parent);

    [[nodiscard]] std::optional<QDate> date() const { return _date; }
    void setDate(std::optional<QDate> date);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void pick();
    void applyTextColor();

    AppLocalizations _l10n;
    std::optional<QDate> _date;
    QDate _today;
    QDate _first;
    QDate _last;
    QLabel *_text;
    ui::IconButton *_clear;
};
