#pragma once

#include <QString>
#include <QTime>
#include <QWidget>

#include <functional>
#include <optional>

namespace state {
class Container;
}

class AppLocalizations;
class QLabel;
namespace ui {
class Button;
class SegmentedButton;
class TextField;
class TextArea;
} // namespace ui

// A form section: its label, a small muted hint and the control.
QWidget *activityFormSection(const QString &label, const QString &hint, QWidget *control);

// A wrapping muted line of small text.
QLabel *activityHintText(const QString &text, QWidget *parent = nullptr);

// A bordered box with an icon and a value that opens a picker when clicked; a clear button at
// its end when `onClear` is given.
QWidget *activityPickerBox(const QString &objectName, const QString &icon, const QString &value,
    std::function<void()> onOpen, std::function<void()> onClear = {});

// The time box of the activity forms on `time`: "Select time" without one, a clear button
// with one; a pick or a clear is reported. Without a time the picker opens on the user's present
// time in their zone, as the calendar's clock reads it when the box is clicked.
QWidget *activityTimeBox(state::Container &scope, const QString &objectName,
    const AppLocalizations &l10n, std::optional<QTime> time,
    std::function<void(std::optional<QTime>)> onChanged);

// The notes of an activity: the format bar over a three-line field.
QWidget *activityNotesField(const QString &objectName, const AppLocalizations &l10n,
    const QString &notes, std::function<void(const QString &)> onChanged);

// The duration field with its "min" | "hr" switch. It reports the minutes its text means, the
// unit and the text, without asking its owner to rebuild.
class ActivityDurationRow : public QWidget {
    Q_OBJECT
public:
    struct Value {
        QString text;
        bool inHours = false;
        std::optional<int> minutes;
    };
    ActivityDurationRow(const QString &objectName, const AppLocalizations &l10n, Value value,
        std::function<void(const Value &)> onChanged, QWidget *parent = nullptr);

    [[nodiscard]] ui::TextField *field() const { return _field; }
    [[nodiscard]] ui::SegmentedButton *unit() const { return _unit; }

private:
    void showUnit();
    void typed(const QString &text);
    void switchUnit(bool toHours);

    ui::TextField *_field;
    ui::SegmentedButton *_unit;
    Value _value;
    std::function<void(const Value &)> _onChanged;
    QString _minutesLabel;
    QString _hoursLabel;
};
