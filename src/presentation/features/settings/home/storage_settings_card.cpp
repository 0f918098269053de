/*
 * Shows one company's storage usage as a clickable card that opens the company's files. The
 * constructor puts up a loading card and then watches the usage provider; each state it reports
 * ends in a ring, a usage card or a hidden widget. showLoading() and showUsage() both build a new
 * card and swap it for the one in _content.
 */
#include "presentation/features/settings/home/storage_settings_card.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/company/company_storage_usage_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "state/widgets.h"
#include "ui/card.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The storage mark on a rounded square in the primary container's colours.
class StorageIcon : public QWidget {
public:
    StorageIcon()
    {
        // The square is 24 + 2 * 8 = 40 pixels wide, with the icon inset by 8 on each side.
        setFixedSize(kInner + 2 * kInset, kInner + 2 * kInset);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(kInset, kInset, kInset, kInset);
        layout->addWidget(IconView::themed(
            u"storage"_s, kInner, [] { return ui::theme().colors.onPrimaryContainer; }));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The colour is read at each paint, so a changed theme shows with the next repaint.
        painter.setBrush(ui::theme().colors.primaryContainer);
        painter.drawRoundedRect(rect(), kRadius, kRadius);
    }

private:
    static constexpr int kInner = 24;
    static constexpr int kInset = 8;
    static constexpr int kRadius = 10;
};

} // namespace

StorageSettingsCard::StorageSettingsCard(state::Scope &scope, QString companyId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _companyId(std::move(companyId))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"storageSettingsCard"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    showLoading();
    _subscription = state::watch(_scope, companyStorageUsageProvider(_companyId), this,
        [this](const state::AsyncValue<CompanyStorageUsage> &usage) {
            // A known value comes first, so a refresh that still carries the old amount keeps it
            // on show. An error hides the card only once nothing is loading; during a new attempt
            // after a failure the ring is back.
            if (usage.hasValue())
                showUsage(usage.value().totalHuman.value_or(u"0 B"_s));
            else if (usage.hasError() && !usage.isLoading())
                setVisible(false);
            else
                showLoading();
        });
}

void StorageSettingsCard::showLoading()
{
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"storageSettingsLoading"_s);
    auto *ring = new ui::CircularProgress;
    ring->setFixedSize(20, 20);
    card->contentLayout()->addWidget(ring, 0, Qt::AlignCenter);
    _content = swapLayoutWidget(_layout, _content, card);
    // Undoes the hiding after an earlier error.
    setVisible(true);
}

void StorageSettingsCard::showUsage(const QString &usage)
{
    // Stays at the last amount shown, even while the card is loading again or hidden.
    _usage = usage;
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"storageSettingsOpen"_s);
    card->setClickable(true);
    connect(card, &ui::Card::clicked, this, &StorageSettingsCard::openStorage);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.lg);
    row->addWidget(new StorageIcon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    auto *title = new QLabel(texts::storageUsage(l10n));
    QFont titleFont = theme.font(theme.text.titleMedium);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    auto *amount = new QLabel(usage);
    amount->setObjectName(u"storageSettingsUsage"_s);
    keepMutedText(amount);
    texts->addWidget(title);
    texts->addWidget(amount);
    row->addLayout(texts, 1);
    row->addWidget(IconView::themed(
        u"chevron_right"_s, 24, [] { return ui::theme().colors.onSurfaceVariant; }));
    card->contentLayout()->addLayout(row);
    _content = swapLayoutWidget(_layout, _content, card);
    setVisible(true);
}

void StorageSettingsCard::openStorage()
{
    // Without a router the click does nothing. The id is percent-encoded so that a character such
    // as & becomes %26 and cannot end the parameter early; the encoded bytes are plain ASCII,
    // which makes fromLatin1 enough.
    if (router::Router *router = routerOf(this))
        pushPage(*router,
            locationOf(routeids::companyFiles) + u"?companyId="_s
                + QString::fromLatin1(QUrl::toPercentEncoding(_companyId)));
}
