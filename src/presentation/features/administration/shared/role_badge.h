#pragma once

#include "presentation/common/widgets/labels/pill_label.h"

/// A small badge of a status in upper case, in two colour roles of the theme in force (an
/// error container and its text, say).
PillLabel *roleBadge(const QString &text, PillLabel::Colour background,
    PillLabel::Colour foreground, QWidget *parent = nullptr);
