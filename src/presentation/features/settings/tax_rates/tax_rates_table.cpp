/*
 * Turns a list of tax rates into table rows, and clicks on those rows into signals. The
 * constructor fixes the columns and the row count and hands the virtual table a callback, through
 * which cells() builds the widgets of one row at a time. Missing QuickBooks links leave out a
 * whole column, while an empty list of links keeps it; a missing default id leaves out both the
 * badge and the star button. Nothing here changes a rate: that is left to whoever receives the
 * signals.
 */
#include "presentation/features/settings/tax_rates/tax_rates_table.h"

#include "data/labels/country_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/payment_methods_settings.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/tables/crm_table_cells.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/common/widgets/tables/virtual_table.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNumberColumn = 110;
constexpr int kStateColumn = 90;
constexpr int kStatusColumn = 120;
// Holds up to three icon buttons side by side without spacing, so check this width when a button
// is added to the row.
constexpr int kActionsColumn = 148;
constexpr int kQuickBooksLeast = 160;

// The status chip: a badge that is pressed as a whole.
class StatusToggle : public QAbstractButton {
public:
    // The badge lets mouse events through, so a press on it lands on this button and gives
    // clicked(). The layout has no margins, which makes the button exactly as large as its badge
    // asks for.
    explicit StatusToggle(StatusBadge *badge)
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(badge);
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        setCursor(Qt::PointingHandCursor);
        setToolTip(badge->text());
    }

protected:
    // QAbstractButton leaves paintEvent pure virtual, so it has to be defined. An empty body is
    // enough, because the badge is a child widget and paints itself.
    void paintEvent(QPaintEvent *) override { }
};

// The toggle is returned inside a row widget, and cells() finds it again by type to connect its
// click. It has to stay the one button of this cell, or that search could return another.
QWidget *statusCell(const TaxRate &rate, const AppLocalizations &l10n)
{
    auto *badge
        = new StatusBadge({ .label = rate.isActive ? texts::active(l10n) : texts::inactive(l10n),
            .variant = rate.isActive ? BadgeVariant::success : BadgeVariant::neutral });
    auto *toggle = new StatusToggle(badge);
    toggle->setObjectName(u"taxRateStatus"_s);
    return tableCellRow({ toggle }, -1);
}

// The percentage in the reader's decimals, with at most four of them: "6,25%" in Portuguese.
QString ratePercentText(const QLocale &locale, double percentage)
{
    // Rounding comes first because the shortest form prints as many digits as the value needs:
    // 8.123456 becomes 81234.56, then 81235, and is shown as 8.1235, while 7.0 is shown as 7
    // without trailing zeros.
    return locale.toString(
               std::round(percentage * 10000) / 10000, 'f', QLocale::FloatingPointShortest)
        + u"%"_s;
}

// Right-aligned like the headers of the sequence and tax columns, so that the figures stand under
// their titles.
QLabel *rateNumberCell(const QString &text, bool semiBold = false)
{
    QLabel *label = tableCellText(text, semiBold);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

TaxRatesTable::TaxRatesTable(QList<TaxRate> rates,
    std::optional<QList<QuickBooksTaxRateMapping>> quickBooksLinks,
    std::optional<QString> defaultRateId, const std::optional<QString> &country, QWidget *parent)
    : QWidget(parent)
    , _rates(std::move(rates))
    , _links(std::move(quickBooksLinks))
    , _defaultRateId(std::move(defaultRateId))
{
    setObjectName(u"taxRatesTable"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    VirtualTableOptions options;
    options.columns = { { tableHeaderText(texts::name(l10n)), std::nullopt, 3, 160 },
        { tableHeaderText(texts::sequence(l10n), Qt::AlignRight), kNumberColumn, 0, 0, 2 },
        { tableHeaderText(texts::tax(l10n), Qt::AlignRight), kNumberColumn, 0 },
        { tableHeaderText(countrylabels::state(l10n, country)), kStateColumn, 0, 0, 1 },
        { tableHeaderText(texts::status(l10n)), kStatusColumn, 0 },
        { tableHeaderText(texts::actions(l10n), Qt::AlignRight), kActionsColumn, 0 } };
    // Inserting before the last entry keeps the actions at the end: with six columns the new one
    // goes to index 5 and the actions move to 6. cells() adds its QuickBooks cell at the same
    // place under the same condition, and the two must change together.
    if (_links)
        options.columns.insert(options.columns.size() - 1,
            { tableHeaderText(u"QuickBooks"_s), std::nullopt, 2, kQuickBooksLeast });
    // Counted from the member, since the parameter of nearly the same name has already been moved
    // from. The count is set once, and _rates is not changed afterwards.
    options.rowCount = int(_rates.size());
    options.cellsBuilder = [this](int row) { return cells(row); };
    // A tap anywhere the row reports it does the same as the edit button; an index outside the
    // list is ignored.
    options.onRowTap = [this](int row) {
        if (row >= 0 && row < _rates.size())
            emit editRequested(_rates.at(row));
    };
    _table = new VirtualTable(std::move(options));
    _table->setObjectName(u"taxRatesVirtualTable"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_table);
}

// Builds new widgets for one row, in the order of the constructor's columns. A row outside the
// list gives no cells.
QList<QWidget *> TaxRatesTable::cells(int row)
{
    if (row < 0 || row >= _rates.size())
        return {};
    const AppLocalizations l10n = pageTexts(this);
    // The button handlers below capture this copy by value, so a click reports the rate the row
    // was built from without looking up the row index again.
    const TaxRate rate = _rates.at(row);
    QLabel *nameText = tableCellText(rate.name, true);
    nameText->setObjectName(u"taxRateRowName"_s);
    QWidget *name = nameText;
    // False for every row while the default is unknown. A known id that matches none of the rates
    // also marks no row, but then each active rate still gets the star button below.
    const bool isDefault = _defaultRateId && *_defaultRateId == rate.id;
    if (isDefault) {
        auto *badge = new StatusBadge(
            { .label = texts::defaultBadge(l10n), .variant = BadgeVariant::info });
        badge->setObjectName(u"taxRateDefault"_s);
        badge->setToolTip(texts::defaultTaxRate(l10n));
        // The name takes the room the badge leaves: a cell text has no width of its own, and a
        // row that gave the room to a stretch left the name none.
        name = tableCellRow({ nameText, badge }, 0);
    }
    QWidget *status = statusCell(rate, l10n);
    connect(status->findChild<QAbstractButton *>(), &QAbstractButton::clicked, this,
        [this, rate] { emit toggleRequested(rate); });
    auto *edit = new ui::IconButton(u"edit"_s);
    edit->setObjectName(u"taxRateEdit"_s);
    edit->setToolTip(texts::edit(l10n));
    connect(edit, &QAbstractButton::clicked, this, [this, rate] { emit editRequested(rate); });
    auto *remove = new ui::IconButton(u"delete"_s);
    remove->setObjectName(u"taxRateDelete"_s);
    remove->setToolTip(texts::delete_(l10n));
    remove->setContentColor(ui::theme().colors.error);
    connect(remove, &QAbstractButton::clicked, this, [this, rate] { emit deleteRequested(rate); });
    auto *actions = new QWidget;
    auto *buttons = new QHBoxLayout(actions);
    buttons->setContentsMargins({});
    buttons->setSpacing(0);
    // The stretch pushes the buttons to the right edge. The star is added before the other two, so
    // edit and delete stay in the same place whether a row has it or not.
    buttons->addStretch(1);
    // Offered once the default is known; an inactive rate is taken by no quote, and is made the
    // default once it is switched on.
    if (_defaultRateId && !isDefault && rate.isActive) {
        auto *makeDefault = new ui::IconButton(u"star"_s);
        makeDefault->setObjectName(u"taxRateMakeDefault"_s);
        makeDefault->setToolTip(texts::setAsDefault(l10n));
        connect(makeDefault, &QAbstractButton::clicked, this,
            [this, rate] { emit defaultRequested(rate); });
        buttons->addWidget(makeDefault);
    }
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    // One cell for each column, in the same order; a rate without a state shows a dash, so the
    // cell is still there and the later ones do not shift.
    QList<QWidget *> shown { name, rateNumberCell(QString::number(rate.sequence)),
        rateNumberCell(ratePercentText(QLocale(l10n.languageCode()), rate.taxPercentage)),
        tableCellText(rate.state.value_or(u"—"_s)), status };
    if (_links)
        shown.append(quickBooksCell(rate));
    shown.append(actions);
    return shown;
}

// Linked: the QuickBooks rate's name in a green chip and the unlink button; else the link
// button.
QWidget *TaxRatesTable::quickBooksCell(const TaxRate &rate)
{
    // Needs _links to hold a value, which cells() checks before calling.
    const AppLocalizations l10n = pageTexts(this);
    // The first link with this rate's id wins. With an empty list the search ends at once, and
    // each rate offers the link button.
    const auto link = std::find_if(_links->begin(), _links->end(),
        [&](const QuickBooksTaxRateMapping &each) { return each.taxRateId == rate.id; });
    if (link == _links->end()) {
        auto *add = new ui::IconButton(u"link"_s);
        add->setObjectName(u"taxRateLink"_s);
        add->setToolTip(texts::linkToQuickBooks(l10n));
        connect(add, &QAbstractButton::clicked, this, [this, rate] { emit linkRequested(rate); });
        return tableCellRow({ add }, -1);
    }
    auto *chip = new StatusBadge({ .label = link->quickbooksName,
        .variant = BadgeVariant::success,
        .icon = u"cloud_done"_s });
    chip->setObjectName(u"taxRateLinkedTo"_s);
    chip->setToolTip(texts::linkedToName(l10n, link->quickbooksName));
    auto *unlink = new ui::IconButton(u"link_off"_s);
    unlink->setObjectName(u"taxRateUnlink"_s);
    unlink->setToolTip(texts::unlinkFromQuickBooks(l10n));
    unlink->setContentColor(ui::theme().colors.error);
    // The mapping is copied into the handler, so the signal can carry it to the listener without
    // relying on the iterator found above.
    connect(unlink, &QAbstractButton::clicked, this,
        [this, rate, mapping = *link] { emit unlinkRequested(rate, mapping); });
    return tableCellRow({ chip, unlink }, -1);
}
