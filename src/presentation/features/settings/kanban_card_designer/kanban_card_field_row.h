#pragma once

#include "data/models/projects/kanban_card_field_pref.h"

#include "ui/card.h"

class QLabel;

namespace ui {
class IconButton;
class Switch;
} // namespace ui

/// One field of the card designer: its drag handle (in a zone of several), its label, dimmed
/// while hidden, its style button (for fields the company styles) and its switch.
class KanbanCardFieldRow : public ui::Card {
    Q_OBJECT
public:
    /// Whether the designer offers a company style for the field.
    static bool isStyled(const QString &key);

    KanbanCardFieldRow(const KanbanCardFieldPref &field, bool draggable, bool hasStyle,
        bool mayStyle, QWidget *parent = nullptr);

    /// The handle that drags the row; null in a zone of one field.
    [[nodiscard]] QWidget *handle() const { return _handle; }
    [[nodiscard]] ui::IconButton *styleButton() const { return _style; }
    [[nodiscard]] ui::Switch *visibleSwitch() const { return _visible; }

signals:
    void visibilityToggled();
    void styleRequested();

private:
    QWidget *_handle = nullptr;
    ui::IconButton *_style = nullptr;
    ui::Switch *_visible;
};
