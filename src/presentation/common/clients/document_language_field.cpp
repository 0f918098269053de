/*
 * Offers a "none" entry and three languages in a dropdown, and converts between the dropdown's
 * string value and an optional language code.
 */
#include "presentation/common/clients/document_language_field.h"

#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"

using namespace Qt::StringLiterals;

namespace {

// Codes and names pair by index, so both lists need the same length and order: index 1 joins pt-BR
// with Português.
const QStringList kCodes { u"en-US"_s, u"pt-BR"_s, u"es-ES"_s };
const QStringList kNames { u"English"_s, u"Português"_s, u"Español"_s };

} // namespace

DocumentLanguageField::DocumentLanguageField(
    const AppLocalizations &l10n, OnLocale onChanged, QWidget *parent)
    : AppDropdownField(l10n, texts::documentLanguage(l10n), parent)
{
    setObjectName(u"documentLanguageField"_s);
    setHelperText(texts::documentLanguageHelper(l10n));
    setPrefixIcon(u"language"_s);
    setOnChanged([onChanged = std::move(onChanged)](const QVariant &value) {
        const QString code = value.toString();
        onChanged(code.isEmpty() ? std::nullopt : std::optional(code));
    });
}

void DocumentLanguageField::setLocale(const std::optional<QString> &code, const QString &noneText)
{
    // The empty value marks "none": setValue selects it below, and the change handler reports it
    // as nullopt.
    QList<DropdownItem> items { { .value = QString(), .text = noneText, .italic = true } };
    for (qsizetype index = 0; index < kCodes.size(); ++index)
        items.append({ .value = kCodes.at(index), .text = kNames.at(index) });
    setItems(std::move(items));
    setValue(code && kCodes.contains(*code) ? *code : QString());
}
