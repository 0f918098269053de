#pragma once

#include "presentation/common/widgets/fields/app_dropdown_field.h"

#include <optional>

/// The language a client's or an account's documents go out in: none (follow `noneText`'s
/// owner), English, Portuguese or Spanish. A stored code outside these shows as none.
class DocumentLanguageField : public AppDropdownField {
    Q_OBJECT
public:
    using OnLocale = std::function<void(std::optional<QString>)>;

    DocumentLanguageField(
        const AppLocalizations &l10n, OnLocale onChanged, QWidget *parent = nullptr);

    void setLocale(const std::optional<QString> &code, const QString &noneText);
};
