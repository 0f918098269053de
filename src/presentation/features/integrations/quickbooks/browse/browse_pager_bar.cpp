/*
 * Lays out the pager as one centred row, built once for the page count and the current page it is
 * given. A press does not change the bar: it emits pageRequested with a 1-based page number, and
 * showing another page as current takes a new bar.
 */
#include "presentation/features/integrations/quickbooks/browse/browse_pager_bar.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/features/integrations/quickbooks/browse/browse_paging.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kPageButtonSize = 32;

} // namespace

BrowsePagerBar::BrowsePagerBar(
    const AppLocalizations &l10n, int pageCount, int currentPage, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"browsePager"_s);
    auto *row = ui::row(this, ui::theme().spacing.xxs, {});
    row->addStretch(1);
    // Captures by reference because it is called only inside this constructor; the click handler
    // within it runs later and so copies the page.
    const auto arrow = [&](const char *name, const QString &icon, const QString &tip, int page,
                           bool enabled) {
        auto *button = new ui::IconButton(icon);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setEnabled(enabled);
        connect(button, &ui::IconButton::clicked, this, [this, page] { emit pageRequested(page); });
        row->addWidget(button);
    };
    // On page 1 the previous arrow holds page 0, which is not emitted because a disabled button
    // takes no clicks.
    arrow("browseFirstPage", u"first_page"_s, texts::firstPage(l10n), 1, currentPage >= 2);
    arrow("browsePreviousPage", u"chevron_left"_s, texts::previousPage(l10n), currentPage - 1,
        currentPage >= 2);
    const browsepaging::PageRange shown = browsepaging::pageButtons(pageCount, currentPage);
    for (int page = shown.first; page <= shown.last; ++page) {
        const bool current = page == currentPage;
        auto *button = new ui::Button(QString::number(page),
            current ? ui::Button::Variant::Filled : ui::Button::Variant::Outlined);
        button->setObjectName(u"browsePage_"_s + QString::number(page));
        button->setCompact(true);
        button->setMinimumSize(kPageButtonSize, kPageButtonSize);
        // The current page's button stays enabled but unconnected, so pressing it asks for
        // nothing.
        if (!current)
            connect(button, &ui::Button::clicked, this, [this, page] { emit pageRequested(page); });
        row->addWidget(button);
    }
    // On page 3 of 3 the next arrow holds 4, and being off keeps that from going out.
    arrow("browseNextPage", u"chevron_right"_s, texts::nextPage(l10n), currentPage + 1,
        currentPage < pageCount);
    arrow("browseLastPage", u"last_page"_s, texts::lastPage(l10n), pageCount,
        currentPage < pageCount);
    row->addStretch(1);
}
