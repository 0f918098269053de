#pragma once

#include "presentation/common/widgets/labels/highlighted_text.h"

#include <QColor>
#include <QString>

/// A label with a small icon before its text, painted in the room its left margin leaves: one
/// widget where a row of an icon and a label would take three, which counts in lists that build
/// many of them.
class IconTextLabel : public HighlightedText {
public:
    IconTextLabel(QString iconName, int iconSize, QColor iconColor, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _iconName;
    int _iconSize;
    QColor _iconColor;
};
