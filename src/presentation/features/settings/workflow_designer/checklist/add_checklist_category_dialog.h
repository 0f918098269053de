#pragma once

#include "ui/dialog.h"

#include <QStringList>

#include <optional>

namespace ui {
class Button;
class TextField;
} // namespace ui

/// Asks for a new checklist category's name and icon; a name whose key is taken is refused in
/// the field and the dialog stays.
class AddChecklistCategoryDialog : public ui::Dialog {
    Q_OBJECT
public:
    AddChecklistCategoryDialog(const QStringList &takenKeys, QWidget *parent);

    [[nodiscard]] ui::TextField *nameField() const { return _name; }
    /// The trimmed name after Add; empty otherwise.
    [[nodiscard]] const QString &name() const { return _chosenName; }
    [[nodiscard]] const std::optional<QString> &icon() const { return _icon; }

private:
    void pickIcon();
    void showIcon();
    void add();

    QStringList _taken;
    ui::TextField *_name;
    ui::Button *_iconButton;
    std::optional<QString> _icon;
    QString _chosenName;
};
