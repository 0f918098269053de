#pragma once

#include <QColor>

#include <optional>

class QWidget;

/// The colour choice of the quote widget: twelve swatches, the current one outlined; none when
/// the dialog is closed without a choice.
class QuoteWidgetColorDialog {
public:
    static const QList<QColor> &palette();
    static std::optional<QColor> choose(QWidget *context, const QColor &current);
};
