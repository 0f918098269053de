#pragma once

#include "data/models/quotes/quote_pdf_settings.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

/// What the sample page shows besides the settings: the company, its logo, the currency.
struct CustomizerSampleData {
    std::optional<QString> companyName;
    std::optional<QString> companyAddress;
    std::optional<QString> companyPhone;
    std::optional<QString> companyEmail;
    std::optional<QByteArray> logoBytes;
    std::optional<QString> logoUrl;
    bool isLoadingLogo = false;
    QString currencySymbol;
};

/// A settings card of the form, and how it is told the settings after each change.
struct CustomizerSection {
    QWidget *card = nullptr;
    std::function<void(const QuotePdfSettings &)> showSettings;
};

using UpdateCustomizerSettings = std::function<void(const QuotePdfSettings &)>;

/// The cards of the settings column, in their order: colours, typography, page layout (holding
/// `logoBlock`), section switches, document defaults, custom texts.
std::vector<CustomizerSection> buildCustomizerSections(
    const QuotePdfSettings &initial, const UpdateCustomizerSettings &update, QWidget *logoBlock);

/// The sample page; `onElementTap` hears the key of a tapped element.
QWidget *buildSamplePage(std::function<void(const QString &)> onElementTap);
/// Shows the settings, the selected element and the data on a page of buildSamplePage.
void showSamplePage(QWidget *page, const QuotePdfSettings &settings,
    const std::optional<QString> &selectedElement, const CustomizerSampleData &data);

/// Opens the style editor of one element over `owner`.
void openElementStyleEditor(QWidget *owner, const QString &key, const QuotePdfSettings &settings,
    UpdateCustomizerSettings onChange, std::function<void()> onSave);
