#pragma once

#include "features/layout/domain/layout_document.h"

#include <QWidget>

#include <functional>

namespace ui {
class Button;
}

/// The selected box's note, or the button that adds one; a press opens the note dialog.
class BoxNoteButton : public QWidget {
    Q_OBJECT

public:
    using Change = std::function<void(const layout::LayoutDocument &)>;

    explicit BoxNoteButton(Change onChanged, QWidget *parent = nullptr);

    /// `label` names the box in the dialog's title: its SKU, else its kind.
    void setBox(const layout::LayoutDocument &doc, const QString &boxId, const QString &label);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void open();
    void showLabel();

    Change _onChanged;
    layout::LayoutDocument _doc;
    QString _boxId;
    QString _label;
    ui::Button *_button;
};
