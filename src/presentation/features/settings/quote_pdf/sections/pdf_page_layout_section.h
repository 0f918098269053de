#pragma once

#include "presentation/features/settings/quote_pdf/sections/quote_pdf_section.h"

#include <QWidget>

class AppDropdownField;
class FontSizeRow;
class QVBoxLayout;

/// The card of the page's geometry: the logo's box (whole numbers typed as digits only), where
/// the logo stands, the page margin and the paper size, with the form's logo block between the
/// logo's position and the margin. The two size fields take their text when the card is built
/// and then follow the user's typing alone.
class PdfPageLayoutSection : public QWidget {
    Q_OBJECT
public:
    PdfPageLayoutSection(
        const QuotePdfSettings &initial, UpdateQuotePdfSettings update, QWidget *parent = nullptr);

    void showSettings(const QuotePdfSettings &current);
    /// Places `block` third in the card, after the logo's position, in place of any earlier one;
    /// the card takes it.
    void setLogoBlock(QWidget *block);

private:
    void change(const std::function<void(QuotePdfSettings &)> &edit);

    QuotePdfSettings _current;
    UpdateQuotePdfSettings _update;
    AppDropdownField *_logoPosition;
    QWidget *_logoSlot;
    FontSizeRow *_margin;
    AppDropdownField *_pageFormat;
};
