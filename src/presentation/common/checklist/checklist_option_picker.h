#pragma once

#include "ui/dialog.h"

#include <QString>
#include <QStringList>

#include <optional>

/// Offers an item's options, the chosen one marked, and "Clear selection" once one is chosen.
class ChecklistOptionPicker : public ui::Dialog {
    Q_OBJECT
public:
    ChecklistOptionPicker(const QString &title, const QStringList &options,
        const std::optional<QString> &selected, QWidget *parent);

    /// The option picked, the empty text for "Clear selection", none while nothing was picked.
    [[nodiscard]] std::optional<QString> picked() const { return _picked; }

    /// Opens the picker and waits; none when it was closed without a pick.
    static std::optional<QString> pick(QWidget *context, const QString &title,
        const QStringList &options, const std::optional<QString> &selected);

private:
    void choose(const QString &option);

    std::optional<QString> _picked;
};
