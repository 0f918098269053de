#pragma once

#include "presentation/features/integrations/quickbooks/browse/browse_values.h"

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

/// What a browse card asks the screen to do with its record.
enum class BrowseCardAction {
    importCustomer,
    linkCustomer,
    viewClient,
    unlinkCustomer,
    linkInvoice,
    linkEstimate,
    linkPayment,
};

/// The colours a card's parts take; each stands for a meaning (linked, money owed, inactive...).
enum class BrowseTone { text, primary, green, amber, gold, grey, red, blue };

struct BrowseCardText {
    QString text;
    BrowseTone tone = BrowseTone::text;
    bool bold = false;
    bool operator==(const BrowseCardText &) const = default;
};

/// One record's card: a round mark, a title with a chip or a status badge, the detail lines
/// that the record has, the amounts at the end and the actions.
struct BrowseCardLook {
    QString icon;
    BrowseTone iconTone = BrowseTone::primary;
    /// The mark stands on its tone's tint, else on the theme's highest surface.
    bool tinted = true;
    QString title;
    /// A small chip after the title ("Linked", "Inactive").
    std::optional<BrowseCardText> chip;
    /// A status badge after the title, in capitals.
    std::optional<BrowseCardText> badge;
    QList<BrowseCardText> lines;
    QList<BrowseCardText> trailing;
    QList<BrowseCardAction> actions;
};

using BrowseRow = browsevalues::Json;

BrowseCardLook customerCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &l10n);
BrowseCardLook invoiceCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &l10n);
BrowseCardLook estimateCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &l10n);
BrowseCardLook itemCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &l10n);
BrowseCardLook vendorCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &l10n);
BrowseCardLook paymentCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &l10n);

/// The card of the tab `entity`; none for a kind without a card of its own, which shows the
/// record's text form.
std::optional<BrowseCardLook> cardLookOf(const QString &entity, const BrowseRow &row,
    const browsevalues::Formats &formats, const AppLocalizations &l10n);

// Reading a record the way every card does.
namespace browsecard {

/// Only the boolean true counts.
bool isTrue(const BrowseRow &row, const char *key);
/// The key holds a value other than null.
bool has(const BrowseRow &row, const char *key);
/// The amount under `key` as the user sees money ("***" hidden, a missing one as 0).
QString money(const browsevalues::Formats &formats, const BrowseRow &row, const char *key);
/// The date under `key` in the user's medium form; empty when missing.
QString date(const browsevalues::Formats &formats, const BrowseRow &row, const char *key);
/// The amount under `key` is above 0 (text read as its number, missing as 0).
bool isPositive(const BrowseRow &row, const char *key);
/// The text, else "Unknown".
QString nameOr(const AppLocalizations &l10n, const BrowseRow &row, const char *key);
/// "#" and the document number, or the id without one.
QString numberLabel(const BrowseRow &row);
/// "3 line items": these words stay English in every language, as QuickBooks writes them.
std::optional<QString> lineCountText(const BrowseRow &row);
/// "Linked" for a linked record, else "Inactive" for an inactive one; none for an active one.
std::optional<BrowseCardText> stateChip(const AppLocalizations &l10n, bool linked, bool active);
/// Those of `city` and `state` present, joined by ", "; empty without either.
QString cityAndState(const BrowseRow &row);

} // namespace browsecard
