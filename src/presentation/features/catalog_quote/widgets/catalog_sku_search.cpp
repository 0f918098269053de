/*
 * Searches one catalog line while the user types and offers the hits as rows with buttons that
 * emit picked(). A change of the text starts the `_pause` timer, whose timeout runs search(); that
 * stores the answer in `_found` and has showResults() build the rows anew. `_searched` tells an
 * answer without hits from a search not yet answered. Answers can arrive late, so search()
 * compares the field with the text it asked for before it stores anything.
 */
#include "presentation/features/catalog_quote/widgets/catalog_sku_search.h"

#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/catalog_texts.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Returns a row with the texts only. Its layout is a QHBoxLayout, which showResults() relies on
// when it casts the layout to append the buttons.
QWidget *skuResultRow(const CatalogItem &item, QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget(parent);
    row->setObjectName(u"catalog-quote-sku-"_s + item.sku);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    QFont bold = theme.font(theme.text.bodyMedium);
    bold.setWeight(QFont::DemiBold);
    // SKUs and descriptions are typed by users: shown as they stand, never as markup.
    auto *sku = new QLabel(item.sku, row);
    sku->setTextFormat(Qt::PlainText);
    sku->setFont(bold);
    column->addWidget(sku);
    QString subtitle = texts::catKindLabel(pageTexts(parent), item.kind);
    // A missing or empty description leaves the kind alone, without a dangling separator.
    if (item.description && !item.description->isEmpty())
        subtitle += u" · "_s + *item.description;
    auto *kind = new QLabel(subtitle, row);
    kind->setTextFormat(Qt::PlainText);
    kind->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(kind);
    column->addWidget(kind);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    layout->addLayout(column, 1);
    return row;
}

} // namespace

CatalogSkuSearch::CatalogSkuSearch(std::shared_ptr<LayoutPricingHolder> catalog,
    std::shared_ptr<const AppClock> clock, QString lineId, QWidget *parent)
    : QWidget(parent)
    , _catalog(std::move(catalog))
    , _lineId(std::move(lineId))
    , _field(new ui::TextField(QString(), this))
    , _results(new QWidget(this))
    , _noResults(plainTextLabel(this, "catalogQuoteNoResults", ui::theme().text.bodySmall))
    , _pause(new ClockTimer(std::move(clock), this))
{
    setObjectName(u"catalog-quote-sku-search"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    _field->setObjectName(u"catalog-quote-sku-field"_s);
    _field->setLabel(l10n.catalogQuoteSearchSku());
    _field->setPrefixIcon(u"search"_s);
    _field->lineEdit()->setInputMethodHints(Qt::ImhUppercaseOnly);
    // SKUs read in capitals; the backend's search ignores case.
    _field->setEditorFontChange([](QFont font) {
        // Changes only how the letters are drawn: the field's text, and so the query, keeps the
        // case that was typed.
        font.setCapitalization(QFont::AllUppercase);
        return font;
    });
    _results->setObjectName(u"catalog-quote-sku-results"_s);
    auto *results = new QVBoxLayout(_results);
    results->setContentsMargins({});
    results->setSpacing(0);
    _noResults->setText(texts::catalogQuoteNoResults(l10n));
    keepMutedText(_noResults);
    _noResults->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_field);
    layout->addWidget(_noResults);
    layout->addWidget(_results);
    _pause->setObjectName(u"catalog-quote-sku-pause"_s);
    // Starts the pause at each change, so the search waits for the typing to rest for `kPause`,
    // 300 ms.
    connect(_field, &ui::TextField::textChanged, _pause, [this] { _pause->start(kPause); });
    // Nothing awaits the returned task, so search() has to handle its own failures.
    connect(_pause, &ClockTimer::timeout, this, [this] { search(); });
}

QCoro::Task<void> CatalogSkuSearch::search()
{
    // The untrimmed text is kept beside the query, because it is compared with the field again
    // after the wait.
    const QString asked = _field->text();
    const QString query = asked.trimmed();
    // A blank field clears the rows at once without asking the backend. Resetting `_searched`
    // keeps the "no results" text away.
    if (query.isEmpty()) {
        _found.clear();
        _searched = false;
        showResults();
        co_return;
    }
    // The widget may be destroyed while the request is out; the pointer is checked before members
    // are touched again.
    QPointer self(this);
    try {
        auto searching = _catalog->searchItems(_lineId, CatalogItemSearch { .query = query });
        QList<CatalogItem> found = co_await std::move(searching);
        // A newer search is under way or done when the field reads otherwise now.
        if (!self || _field->text() != asked)
            co_return;
        _found = std::move(found);
        _searched = true;
        showResults();
    } catch (...) {
        // After a failure the earlier rows stay, as `_found` is not changed.
        if (self)
            SnackBarHelper::showApiError(this, std::current_exception());
    }
}

void CatalogSkuSearch::showResults()
{
    const AppLocalizations l10n = pageTexts(this);
    deleteLayoutItems(_results->layout());
    // Shows at most `kShown` rows: of 30 items found, the first 12 appear.
    for (qsizetype i = 0; i < std::min<qsizetype>(_found.size(), kShown); ++i) {
        const CatalogItem item = _found.at(i);
        QWidget *row = skuResultRow(item, _results);
        auto *layout = static_cast<QHBoxLayout *>(row->layout());
        // Captures by reference, which is fine only because it is called within this pass of the
        // loop. The click handler inside copies `item` and `hinge`, since it runs long after both
        // locals are gone.
        const auto hingeButton
            = [&](const QString &mark, const QString &tip, std::optional<QString> hinge) {
                  auto *button = new ui::Button(mark, ui::Button::Variant::Text, row);
                  button->setObjectName(u"catalog-quote-add-"_s + item.sku + u'-' + mark);
                  button->setToolTip(tip);
                  connect(button, &ui::Button::clicked, this,
                      [this, item, hinge] { emit picked(item, hinge); });
                  layout->addWidget(button);
              };
        hingeButton(u"L"_s, texts::catalogQuoteHingeLeft(l10n), u"L"_s);
        hingeButton(u"R"_s, texts::catalogQuoteHingeRight(l10n), u"R"_s);
        auto *add = new ui::IconButton(u"add_circle"_s, ui::IconButton::Variant::Standard, row);
        add->setObjectName(u"catalog-quote-add-"_s + item.sku);
        // The plain add button sends no hinge at all, which differs from sending "L" or "R".
        connect(
            add, &ui::IconButton::clicked, this, [this, item] { emit picked(item, std::nullopt); });
        layout->addWidget(add);
        _results->layout()->addWidget(row);
    }
    // The text needs an answered search without hits and a field that is not empty, so it does not
    // show before the first answer.
    _noResults->setVisible(_searched && _found.isEmpty() && !_field->text().isEmpty());
}
