#pragma once

#include "data/models/billing/tax_rate.h"
#include "l10n/app_localizations.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

class PickerOpeningField;
class QLabel;
class QVBoxLayout;
namespace ui {
class Dropdown;
class Switch;
} // namespace ui

/// The editor's tax card: the switch and, while tax is on, the company's active rates and the
/// tax they make on the taxable lines. It reports the active rates once it has them; it shows
/// nothing while they load, when they cannot be read, or when none is active.
class InvoiceTaxSection : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<void(bool)> onSwitched;
        std::function<void(const std::optional<TaxRate> &)> onRateChosen;
        std::function<void(const QList<TaxRate> &)> onRates;
        std::function<QString(double)> money;
    };

    InvoiceTaxSection(
        state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    /// What the editor holds now.
    void show(bool enabled, const std::optional<TaxRate> &rate, double taxableSubtotal);
    /// The active rates reported, none before they are read.
    [[nodiscard]] const QList<TaxRate> &rates() const { return _rates; }

private:
    void rebuild();

    state::Scope &_scope;
    AppLocalizations _l10n;
    Args _args;
    QList<TaxRate> _rates;
    bool _enabled = false;
    std::optional<TaxRate> _rate;
    double _taxable = 0;
    QVBoxLayout *_content = nullptr;
    state::Subscription _watch;
};

/// A day of the invoice in the user's short date form; a tap opens the date picker, on the day
/// or, with none, on the user's today.
class InvoiceDateField : public QWidget {
    Q_OBJECT
public:
    InvoiceDateField(const AppLocalizations &l10n, const QString &label, const QString &helper,
        std::function<QString(const QDate &)> format, std::function<QDate()> today,
        std::function<void(const QDate &)> onPicked, QWidget *parent = nullptr);

    void setDate(const QDate &date);
    [[nodiscard]] PickerOpeningField *field() const { return _field; }

private:
    void pick();

    AppLocalizations _l10n;
    QString _label;
    std::function<QString(const QDate &)> _format;
    std::function<QDate()> _today;
    std::function<void(const QDate &)> _onPicked;
    PickerOpeningField *_field = nullptr;
    QDate _date;
};

/// The files that go with the invoice: each opens on a tap when it has a web address, and goes
/// from the list with its close button; the add button gives way to a loader while one uploads.
class InvoiceAttachmentsSection : public QWidget {
    Q_OBJECT
public:
    InvoiceAttachmentsSection(const AppLocalizations &l10n, std::function<void()> onAdd,
        std::function<void(int)> onRemove, QWidget *parent = nullptr);

    void show(const QList<nlohmann::ordered_json> &attachments, bool uploading);

private:
    AppLocalizations _l10n;
    std::function<void()> _onAdd;
    std::function<void(int)> _onRemove;
    QVBoxLayout *_rows = nullptr;
    QWidget *_add = nullptr;
    QWidget *_loader = nullptr;
};

/// The icon of an attachment by its type.
QString invoiceAttachmentIcon(const std::optional<QString> &mimeType);
