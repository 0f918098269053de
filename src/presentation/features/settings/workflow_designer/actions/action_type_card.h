#pragma once

#include "data/models/projects/auto_action_type.h"

#include <QFrame>

#include <functional>

class QVBoxLayout;

namespace ui {
class Checkbox;
class ExpansionTile;
} // namespace ui

/// The card of one automatic action type: its switch, icon, name and description, and the
/// type's editor below when opened. Filled and bordered in the "on" colour while switched on.
class ActionTypeCard : public QFrame {
    Q_OBJECT
public:
    ActionTypeCard(
        const AutoActionType &type, std::function<void(bool)> onToggled, QWidget *parent = nullptr);

    /// The icon of a type key; a lightning bolt for a type this system does not know.
    static QString iconOf(const QString &type);

    void setOn(bool on);
    [[nodiscard]] bool isOn() const { return _on; }
    [[nodiscard]] bool isOpen() const;
    void setOpen(bool open);
    /// Shows `editor` in place of the one shown.
    void setEditor(QWidget *editor);
    [[nodiscard]] ui::Checkbox *checkbox() const { return _check; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void restyle();

    QString _type;
    QString _name;
    bool _on = false;
    ui::Checkbox *_check;
    ui::ExpansionTile *_tile;
    QWidget *_editorHost;
    QVBoxLayout *_editorLayout;
    QWidget *_editor = nullptr;
};
