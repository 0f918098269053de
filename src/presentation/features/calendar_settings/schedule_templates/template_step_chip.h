#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

/// One step of a schedule template: its type's icon and label on a tint of the type's colour,
/// with the day it falls on after the first step.
class TemplateStepChip : public QWidget {
    Q_OBJECT
public:
    TemplateStepChip(const QColor &color, QString icon, QString text, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const { return _text; }
    [[nodiscard]] QColor color() const { return _color; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
    QString _icon;
    QString _text;
};
