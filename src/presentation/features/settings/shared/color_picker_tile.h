#pragma once

#include <QWidget>

#include <functional>

class ColorSwatchTile;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Opens the colour dialog over `context` at `colorText`, titled `title` (the dialog's own title
/// when empty); the chosen colour text reaches `onChosen` while `context` lives.
void openSettingsColorDialog(state::Scope &scope, QWidget *context, const QString &colorText,
    std::function<void(const QString &)> onChosen, const QString &title = {});

/// A settings row for one colour: its swatch, label, colour text and an edit button; a click
/// anywhere on it opens the colour dialog, whose choice goes to `onChanged` as text.
class ColorPickerTile : public QWidget {
    Q_OBJECT
public:
    ColorPickerTile(state::Scope &scope, const QString &label, const QString &colorText,
        std::function<void(const QString &)> onChanged, QWidget *parent = nullptr);

    void setColorText(const QString &colorText);
    /// The title of the colour dialog the tile opens, when it names what the colour is for.
    void setDialogTitle(const QString &title) { _dialogTitle = title; }
    void openDialog();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    state::Scope &_scope;
    QString _label;
    QString _colorText;
    QString _dialogTitle;
    std::function<void(const QString &)> _onChanged;
    ColorSwatchTile *_swatch;
    QLabel *_text;
};
