#pragma once

#include "presentation/features/settings/quote_pdf/sections/quote_pdf_section.h"

#include <QWidget>

class FontSizeRow;
class QWidget;

namespace ui {
class Switch;
class TextArea;
class TextField;
} // namespace ui

/// The card of the document's own texts: header title, the address in the header, the custom
/// header text with its size and justification, footer, terms and thank-you message. A text
/// field takes its text when the card is built and then follows the user's typing alone; an
/// emptied field stores none. The custom text's size and justification are offered only while
/// that text holds something; their room stays while they are not, so that nothing below moves.
class PdfCustomTextsSection : public QWidget {
    Q_OBJECT
public:
    PdfCustomTextsSection(
        const QuotePdfSettings &initial, UpdateQuotePdfSettings update, QWidget *parent = nullptr);

    void showSettings(const QuotePdfSettings &current);

private:
    void change(const std::function<void(QuotePdfSettings &)> &edit);

    QuotePdfSettings _current;
    UpdateQuotePdfSettings _update;
    FontSizeRow *_customSize;
    QWidget *_justifyRow;
    ui::Switch *_justify;
};
