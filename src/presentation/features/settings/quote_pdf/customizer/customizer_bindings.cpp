/*
 * Defines the customizer's section, sample page and style editor functions with bodies that do
 * nothing: the section list is empty, the page is a bare widget, and the other two calls return at
 * once.
 */
#include "presentation/features/settings/quote_pdf/customizer/customizer_bindings.h"

#include <QWidget>

std::vector<CustomizerSection> buildCustomizerSections(
    const QuotePdfSettings &, const UpdateCustomizerSettings &, QWidget *)
{
    return {};
}

QWidget *buildSamplePage(std::function<void(const QString &)>)
{
    return new QWidget;
}

void showSamplePage(QWidget *, const QuotePdfSettings &, const std::optional<QString> &,
    const CustomizerSampleData &)
{ }

void openElementStyleEditor(QWidget *, const QString &, const QuotePdfSettings &,
    UpdateCustomizerSettings, std::function<void()>)
{ }
