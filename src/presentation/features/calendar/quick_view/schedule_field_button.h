#pragma once

#include <QAbstractButton>

class QLabel;
namespace ui {
class IconButton;
}

// An outlined field that opens a picker: an icon, a small label, the value on one line and,
// while clearing makes sense, a small clear button at its end.
class ScheduleFieldButton : public QAbstractButton {
    Q_OBJECT
public:
    ScheduleFieldButton(const QString &icon, const QString &label, QWidget *parent = nullptr);

    void setValue(const QString &value);
    [[nodiscard]] QString value() const;
    void setClearable(bool clearable);
    [[nodiscard]] ui::IconButton *clearButton() const { return _clear; }

    QSize sizeHint() const override;

signals:
    void cleared();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *_value;
    ui::IconButton *_clear;
};
