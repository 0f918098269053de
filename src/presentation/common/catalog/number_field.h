#pragma once

#include "ui/text_field.h"

/// The number field of the catalog's forms: a decimal keyboard and a check when the form
/// saves. Reading the number is the caller's (parseCatalogNumber).
class NumberField : public ui::TextField {
    Q_OBJECT
public:
    NumberField(const QString &label, bool required, QWidget *parent = nullptr);

    /// Empty is "Required" only for a required field; other text must read as a number
    /// ("Enter a number"). Shows the message, or clears it, and answers whether the text passes.
    bool validate();

private:
    bool _required;
};
