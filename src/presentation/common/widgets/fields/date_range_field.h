#pragma once

#include "l10n/app_localizations.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
class Button;
class DatePicker;
class IconButton;
} // namespace ui

/// The from-to date filter of the money lists. The owner keeps both dates: a pick or a clear is
/// reported, and the owner sets the new range.
class DateRangeField : public QWidget {
    Q_OBJECT
public:
    /// `today` is the user's: an open side's picker starts on it, and the range ends after it.
    DateRangeField(
        const AppLocalizations &l10n, std::function<QDate()> today, QWidget *parent = nullptr);

    void setRange(std::optional<QDate> start, std::optional<QDate> end);
    /// Opens the date picker for one side; the chosen date is reported when the user confirms.
    ui::DatePicker *pickDate(bool start);

    [[nodiscard]] ui::Button *startButton() const { return _startButton; }
    [[nodiscard]] ui::Button *endButton() const { return _endButton; }
    [[nodiscard]] ui::IconButton *startClear() const { return _startClear; }
    [[nodiscard]] ui::IconButton *endClear() const { return _endClear; }

    /// The picker's range: 1 January 2020 to 1 January of the year after next.
    static std::pair<QDate, QDate> selectableRange(QDate today);

signals:
    void startChanged(std::optional<QDate> date);
    void endChanged(std::optional<QDate> date);

private:
    [[nodiscard]] QString dateText(const std::optional<QDate> &date, const QString &none) const;
    void showRange();

    AppLocalizations _l10n;
    std::function<QDate()> _today;
    std::optional<QDate> _start;
    std::optional<QDate> _end;
    ui::Button *_startButton;
    ui::IconButton *_startClear;
    ui::Button *_endButton;
    ui::IconButton *_endClear;
};
