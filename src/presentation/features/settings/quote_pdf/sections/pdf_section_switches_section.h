#pragma once

#include "presentation/features/settings/quote_pdf/sections/quote_pdf_section.h"

#include <QList>
#include <QWidget>

#include <utility>

namespace ui {
class Switch;
class TextField;
} // namespace ui

/// The card of the blocks the document prints: logo, company address and contacts (with the
/// phone and e-mail under them), client and project blocks, the project description and where
/// it goes, notes, validity, footer, page numbers, the portal's QR code, salesperson, the
/// responsible user with the caption of that line, and the purchase order. A row that is hidden
/// or cannot be changed keeps its stored value.
class PdfSectionSwitchesSection : public QWidget {
    Q_OBJECT
public:
    PdfSectionSwitchesSection(
        const QuotePdfSettings &initial, UpdateQuotePdfSettings update, QWidget *parent = nullptr);

    void showSettings(const QuotePdfSettings &current);

private:
    void change(const std::function<void(QuotePdfSettings &)> &edit);

    QuotePdfSettings _current;
    UpdateQuotePdfSettings _update;
    QList<std::pair<bool QuotePdfSettings::*, ui::Switch *>> _switches;
    QWidget *_contactLines;
    QWidget *_descriptionInBox;
    ui::TextField *_caption;
    QWidget *_captionRow;
    bool _captionShown = false;
};
