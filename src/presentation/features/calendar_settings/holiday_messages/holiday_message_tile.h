#pragma once

#include "data/models/calendar/calendar_settings.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace ui {
class TextField;
}

/// One holiday on the holiday messages page: its name and date with the message as quotes show
/// it, and, opened, the message, its colours, the last day it shows and a preview.
class HolidayMessageTile : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(const Holiday &)> changed;
        std::function<void()> pickActiveUntil;
    };

    HolidayMessageTile(
        Holiday holiday, bool mayEdit, QColor primary, Hooks hooks, QWidget *parent = nullptr);

    /// Takes the holiday as the working copy now holds it.
    void setHoliday(const Holiday &holiday);
    void setExpanded(bool expanded);
    [[nodiscard]] bool isExpanded() const { return _expanded; }

private:
    void apply(const Holiday &changed);
    void render();
    void showPreview();
    QWidget *header();
    QWidget *details();
    QWidget *colorRow(const QString &label, const QList<QColor> &colors,
        const std::optional<QColor> &selected, bool light, const QString &name,
        const std::function<void(const QColor &)> &picked);

    Holiday _holiday;
    bool _mayEdit;
    QColor _primary;
    Hooks _hooks;
    bool _expanded = false;
    ui::TextField *_message;
    QVBoxLayout *_column;
    QWidget *_header = nullptr;
    QVBoxLayout *_preview = nullptr;
};
