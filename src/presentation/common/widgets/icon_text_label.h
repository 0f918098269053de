#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

/// A label with a small icon before its text, painted in the room its left margin leaves: one
/// widget where a row of an icon and a label would take three, which counts in lists that build
/// many of them. A plain text on one line longer than its room ends in an ellipsis.
class IconTextLabel : public QLabel {
public:
    IconTextLabel(QString iconName, int iconSize, QColor iconColor, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _iconName;
    int _iconSize;
    QColor _iconColor;
};
