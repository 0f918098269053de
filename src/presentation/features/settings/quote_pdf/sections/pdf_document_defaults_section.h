#pragma once

#include "presentation/features/settings/quote_pdf/sections/quote_pdf_section.h"

#include <QList>
#include <QWidget>

#include <utility>

class AppDropdownField;

namespace ui {
class Switch;
}

/// The card of the company's document defaults: whether new projects show price details,
/// whether exports stay out of the project's files, items as a table, quantities, the
/// signature line, and the pricing mode documents start from.
class PdfDocumentDefaultsSection : public QWidget {
    Q_OBJECT
public:
    PdfDocumentDefaultsSection(
        const QuotePdfSettings &initial, UpdateQuotePdfSettings update, QWidget *parent = nullptr);

    void showSettings(const QuotePdfSettings &current);

private:
    void change(const std::function<void(QuotePdfSettings &)> &edit);

    QuotePdfSettings _current;
    UpdateQuotePdfSettings _update;
    QList<std::pair<bool QuotePdfSettings::*, ui::Switch *>> _switches;
    AppDropdownField *_pricingMode;
};
