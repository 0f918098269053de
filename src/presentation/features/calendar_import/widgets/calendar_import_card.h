#pragma once

#include "presentation/features/calendar_import/calendar_import_entry.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

// One appointment of the review: its tick, type, day and times, and the fields the import
// sends, each edit written into the entry at once.
class CalendarImportCard : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onSelectionChanged;
        std::function<void()> onRemove;
    };

    /// `today` is the user's: the date picker opens on it for an entry without a date.
    CalendarImportCard(std::shared_ptr<CalendarImportEntry> entry, Actions actions,
        std::function<QDate()> today, QWidget *parent = nullptr);

private:
    QWidget *topLine();
    QWidget *whenLine();
    QWidget *pickField(const QString &name, const QString &label, const QString &icon,
        const QString &value, std::function<void()> onOpen);
    QWidget *textField(const QString &name, const QString &label,
        QString CalendarImportEntry::*text, std::function<void()> onEdited = {}, int lines = 1);
    QWidget *linkedMark(const QString &tooltip, bool linked);
    void pickDate();
    void pickTime(std::optional<QString> CalendarImportEntry::*time);
    void refreshWhen();

    std::shared_ptr<CalendarImportEntry> _entry;
    Actions _actions;
    std::function<QDate()> _today;
    QWidget *_when = nullptr;
    QWidget *_clientMark = nullptr;
    QWidget *_assigneeMark = nullptr;
};
