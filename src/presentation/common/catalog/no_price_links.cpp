#include "presentation/common/catalog/no_price_links.h"

#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_price_notice.h"
#include "l10n/texts/layout_sheets_reports.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMenuEntryHeight = 48;

enum MenuEntry { importEntry, browseEntry };

ui::Button *noPriceButton(const QString &text, const QString &id, QWidget *parent)
{
    auto *button = new ui::Button(text, ui::Button::Variant::Text, parent);
    button->setObjectName(id);
    button->setToolTip(text);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return button;
}

} // namespace

NoPriceLinks::NoPriceLinks(NoPriceActions actions, QWidget *parent)
    : QWidget(parent)
    , _actions(std::move(actions))
    , _more(new QToolButton(this))
{
    setObjectName(u"no-price-links"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(theme.spacing.xs);
    auto *rates
        = noPriceButton(layout::ShopUnits::current().metric ? texts::starterRatesActionMetric(l10n)
                                                            : texts::starterRatesAction(l10n),
            _actions.ratesId, this);
    connect(rates, &ui::Button::clicked, this, [this] {
        if (_actions.rates)
            _actions.rates();
    });
    row->addWidget(rates, 1);
    if (_actions.readyCatalog) {
        auto *ready = noPriceButton(texts::readyCatalogShort(l10n), _actions.readyCatalogId, this);
        connect(ready, &ui::Button::clicked, this, [this] { _actions.readyCatalog(); });
        row->addWidget(ready, 1);
    }
    _more->setObjectName(u"no-price-more"_s);
    _more->setAutoRaise(true);
    _more->setToolTip(texts::catImportPriceList(l10n));
    _more->setAccessibleName(texts::catImportPriceList(l10n));
    _more->setIcon(ui::icon(u"more_horiz"_s, theme.colors.onSurfaceVariant));
    connect(_more, &QToolButton::clicked, this, &NoPriceLinks::openMenu);
    row->addWidget(_more);
}

void NoPriceLinks::openMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setItemHeight(kMenuEntryHeight);
    QAction *import = menu.addItem(u"upload_file"_s,
        _actions.importLabel.isEmpty() ? texts::catImportPriceList(l10n) : _actions.importLabel,
        int(importEntry));
    import->setObjectName(_actions.importId);
    if (_actions.browseLibrary)
        menu.addItem(u"menu_book"_s, texts::catBrowseLibrary(l10n), int(browseEntry));
    const std::optional<QVariant> chosen
        = menu.choose(_more->mapToGlobal(QPoint(0, _more->height())));
    if (!chosen)
        return;
    if (chosen->toInt() == importEntry && _actions.import)
        _actions.import();
    else if (chosen->toInt() == browseEntry && _actions.browseLibrary)
        _actions.browseLibrary();
}
