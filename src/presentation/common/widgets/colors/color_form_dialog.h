#pragma once

#include "l10n/app_localizations.h"
#include "presentation/common/widgets/colors/company_colors.h"

#include "ui/dialog.h"

#include <optional>

class QFrame;

namespace ui {
class TextField;
}

/// Names a company colour: a preview, the name and the hex text.
class ColorFormDialog : public ui::Dialog {
    Q_OBJECT
public:
    ColorFormDialog(const AppLocalizations &l10n, const QString &title, const CompanyColor &initial,
        QWidget *parent = nullptr);

    /// The colour confirmed, or none when the dialog was cancelled.
    [[nodiscard]] std::optional<CompanyColor> result() const { return _result; }
    [[nodiscard]] ui::TextField *labelField() const { return _label; }
    [[nodiscard]] ui::TextField *hexField() const { return _hex; }
    /// What "Confirm" does: nothing without a name or with fewer than six hex characters.
    void confirm();

private:
    void showPreview(const QColor &color);

    ui::TextField *_label;
    ui::TextField *_hex;
    QFrame *_preview;
    std::optional<CompanyColor> _result;
};
