#pragma once

#include "ui/dialog.h"

#include <QString>

class QScrollArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class TextArea;
class TextField;
} // namespace ui

/// Makes a department on the spot from the member form: a name, an optional description and a
/// colour of the palette. Save sends it and closes with the new department's id; a refusal is
/// shown and the dialog stays with what was typed.
class CreateDepartmentDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit CreateDepartmentDialog(state::Scope &scope, QWidget *parent = nullptr);

    /// The department made; empty until a save went through.
    [[nodiscard]] const QString &createdId() const { return _createdId; }
    [[nodiscard]] QString chosenColor() const { return _color; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *buildPalette();
    void save();

    state::Scope &_scope;
    ui::TextField *_name;
    ui::TextArea *_description;
    QScrollArea *_scroll = nullptr;
    QString _color;
    QString _createdId;
    bool _saving = false;
};
