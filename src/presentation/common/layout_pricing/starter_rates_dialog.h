#pragma once

#include "presentation/common/layout_pricing/starter_rates.h"

#include "ui/dialog.h"

#include <QHash>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class LayoutPricingHolder;
class QLabel;

namespace ui {
class Button;
class TextField;
} // namespace ui

/// Prices the boxes without a price by a list rate per linear foot (per metre in metric shops)
/// of their run: for the starter line, or for one line. It warns once about rates far under
/// the typical list before sending them.
class StarterRatesDialog : public ui::Dialog {
    Q_OBJECT
public:
    StarterRatesDialog(std::shared_ptr<LayoutPricingHolder> catalog, std::optional<QString> lineId,
        bool beforeQuote, QWidget *parent);

    /// Opens the dialog over `context`; true when rates were applied.
    static QCoro::Task<bool> ask(QWidget *context, std::shared_ptr<LayoutPricingHolder> catalog,
        std::optional<QString> lineId, bool beforeQuote);

    [[nodiscard]] RunRates currentRates() const;

private:
    QCoro::Task<void> loadTypical();
    QCoro::Task<void> apply();
    void useTypical();
    void refresh();
    [[nodiscard]] QString warningText() const;
    [[nodiscard]] QString money(double amount, std::optional<int> decimals = {}) const;
    [[nodiscard]] bool readable();

    std::shared_ptr<LayoutPricingHolder> _catalog;
    std::optional<QString> _lineId;
    QHash<QString, ui::TextField *> _fields;
    /// A link, so that its long text wraps.
    QLabel *_typicalLink;
    QLabel *_warning;
    QLabel *_error;
    ui::Button *_skip;
    ui::Button *_apply;
    bool _saving = false;
    std::optional<QString> _errorText;
    std::optional<RunRates> _warnedFor;
    QStringList _warnings;
    std::optional<TypicalRates> _typical;
};
