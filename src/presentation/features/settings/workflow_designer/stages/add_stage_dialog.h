#pragma once

#include "presentation/common/projects/kanban_stages_notifier.h"

#include "ui/dialog.h"

#include <QString>
#include <QStringList>

class QGridLayout;

namespace ui {
class Button;
class Checkbox;
class CircularProgress;
class TextField;
} // namespace ui

/// The dialog width for a window: 85 % of it, kept between 320 and 450.
[[nodiscard]] int addStageDialogWidth(int windowWidth);

/// Collects a new stage's name, colour, icon, flags and WIP limit. Save asks for the create with
/// `saveRequested` and stays busy until its owner closes it or gives it back with `setSaving`.
class AddStageDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit AddStageDialog(QWidget *parent);

    [[nodiscard]] ui::TextField *nameField() const { return _name; }
    void setSaving(bool saving);
    /// The stage the inputs describe, or none while the name is blank.
    [[nodiscard]] std::optional<NewKanbanStage> stage() const;

signals:
    void saveRequested(const NewKanbanStage &stage);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *buildColors();
    QWidget *buildIcons();
    void chooseColor(const QString &hex);
    void chooseIcon(const QString &name);

    ui::TextField *_name;
    ui::TextField *_wipLimit;
    ui::Checkbox *_default;
    ui::Checkbox *_final;
    ui::Checkbox *_cancelled;
    QString _color;
    QString _icon;
    QWidget *_colors = nullptr;
    QWidget *_icons = nullptr;
    ui::Button *_cancel = nullptr;
    ui::Button *_save = nullptr;
    ui::CircularProgress *_saving;
};
