#pragma once

#include <QWidget>

namespace ui {
class Checkbox;
}

/// A checklist row: a press anywhere on it turns its box.
class CheckRow : public QWidget {
    Q_OBJECT
public:
    explicit CheckRow(ui::Checkbox *box, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ui::Checkbox *_box;
};
