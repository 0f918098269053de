#pragma once

#include "presentation/features/settings/quote_pdf/sections/quote_pdf_section.h"

#include <QList>
#include <QWidget>

#include <utility>

class ColorPickerTile;
class PairRow;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The card of the document's six colours, two tiles to a row where both fit whole, else one
/// above the other; each tile opens the colour
/// dialog (with the company's colours of `scope`) and stores the colour text it gives as it is.
class PdfColorsSection : public QWidget {
    Q_OBJECT
public:
    PdfColorsSection(state::Scope &scope, const QuotePdfSettings &initial,
        UpdateQuotePdfSettings update, QWidget *parent = nullptr);

    void showSettings(const QuotePdfSettings &current);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void change(const std::function<void(QuotePdfSettings &)> &edit);

    QuotePdfSettings _current;
    UpdateQuotePdfSettings _update;
    QList<std::pair<QString QuotePdfSettings::*, ColorPickerTile *>> _tiles;
    QList<PairRow *> _pairs;
};
