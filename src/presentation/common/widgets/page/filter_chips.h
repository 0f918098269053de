#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace ui {
class Chip;
class FlowLayout;
} // namespace ui

/// The filter chips of a list page's search, in groups each headed by a small icon, ending in
/// a "clear all" chip while a filter is set. The page builds them again after each change; a
/// chip may be what asked for that.
class FilterChips : public QWidget {
    Q_OBJECT
public:
    /// Named `<name>FilterChips`; the clear-all chip is `<name>ClearFilters`.
    explicit FilterChips(const QString &name, QWidget *parent = nullptr);

    /// Takes every chip and heading away.
    void clear();
    /// Starts a group of chips under `icon`.
    void addGroup(const QString &icon);
    /// A chip named `name` that calls `pressed` when pressed.
    ui::Chip *addChip(
        const QString &name, const QString &label, bool selected, std::function<void()> pressed);
    /// The chip that sets every filter back to its default.
    ui::Chip *addClearAll(const QString &label, std::function<void()> pressed);

private:
    QString _name;
    ui::FlowLayout *_flow;
};
