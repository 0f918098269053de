#pragma once

#include "presentation/features/settings/quote_pdf/sections/quote_pdf_section.h"

#include <QList>
#include <QWidget>

#include <utility>

class AppDropdownField;
class FontSizeRow;

/// The card of the document's type: its font family and the header, body and footer sizes,
/// each size a whole number of points within its own range.
class PdfTypographySection : public QWidget {
    Q_OBJECT
public:
    PdfTypographySection(
        const QuotePdfSettings &initial, UpdateQuotePdfSettings update, QWidget *parent = nullptr);

    void showSettings(const QuotePdfSettings &current);

private:
    void change(const std::function<void(QuotePdfSettings &)> &edit);

    QuotePdfSettings _current;
    UpdateQuotePdfSettings _update;
    AppDropdownField *_family;
    QList<std::pair<qint64 QuotePdfSettings::*, FontSizeRow *>> _sizes;
};
