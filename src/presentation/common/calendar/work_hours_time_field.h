#pragma once

#include "l10n/app_localizations.h"

#include <QAbstractButton>
#include <QTime>

#include <optional>

namespace ui {
class IconButton;
class TimePicker;
} // namespace ui

/// One time of a work-hours day: an outlined box with its label, the time on the user's clock
/// (or "Not set") and a clock icon, or a clear button when it may be cleared and holds a time.
/// A click opens the time picker; a chosen time is reported as "HH:mm".
class WorkHoursTimeField : public QAbstractButton {
    Q_OBJECT
public:
    struct Args {
        QString label;
        std::optional<QString> value;
        bool clearable = false;
        bool use12Hour = false;
    };

    WorkHoursTimeField(const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    /// "HH:mm" read leniently: two parts around one ":", a part that is no number counting as 0;
    /// anything else is no time.
    [[nodiscard]] static std::optional<QTime> parse(const QString &value);
    /// The stored form of a time: "HH:mm".
    [[nodiscard]] static QString storageFormat(QTime time);
    /// What the field shows for a value: the locale's hour and minute on the chosen clock,
    /// "Not set" for none, and a value that cannot be read as it stands.
    [[nodiscard]] QString displayText() const;
    /// A stored time as the field shows it in `l10n`'s language on the chosen clock.
    [[nodiscard]] static QString shownTime(
        const AppLocalizations &l10n, const QString &value, bool use12Hour);

    [[nodiscard]] ui::IconButton *clearButton() const { return _clear; }
    /// Opens the picker at the value, or at 08:00; answers the open picker.
    ui::TimePicker *pick();

    QSize sizeHint() const override;

signals:
    /// A chosen time ("HH:mm"), or none when cleared.
    void changed(const std::optional<QString> &value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const AppLocalizations _l10n;
    Args _args;
    ui::IconButton *_clear;
};
