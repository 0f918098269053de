#include "presentation/features/administration/trash/trash_item_card.h"

#include "core/utils/time/time_ago.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/widgets/images/app_image.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/administration/trash/trash_kinds.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLeadingSide = 48;
constexpr int kLeadingIconSize = 24;
constexpr int kMetaIconSize = 14;
constexpr qreal kLeadingRadius = 8;

// The kind's icon in the error colour on a half-clear error container, rounded.
class KindIconBox final : public QWidget {
public:
    explicit KindIconBox(QString icon)
        : _icon(std::move(icon))
    {
        setFixedSize(kLeadingSide, kLeadingSide);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), kLeadingRadius, kLeadingRadius);
        painter.fillPath(box, ui::withAlpha(theme.colors.errorContainer, 0.5));
        const QRect glyph((width() - kLeadingIconSize) / 2, (height() - kLeadingIconSize) / 2,
            kLeadingIconSize, kLeadingIconSize);
        ui::paintIcon(painter, glyph, _icon, theme.colors.error);
    }

private:
    QString _icon;
};

QWidget *leadingOf(const TrashItem &item, const TrashKind &kind)
{
    if (item.thumbnailUrl && !item.thumbnailUrl->isEmpty()) {
        auto *picture = new AppImage({ .imageUrl = *item.thumbnailUrl,
            .width = kLeadingSide,
            .height = kLeadingSide,
            .borderRadius = kLeadingRadius,
            .placeholderIcon = kind.icon });
        picture->setFixedSize(kLeadingSide, kLeadingSide);
        return picture;
    }
    return new KindIconBox(kind.icon);
}

QLabel *trashLine(const QString &text, const ui::TextStyle &style)
{
    auto *label = new ElidedLabel(text);
    label->setFont(ui::theme().font(style));
    return label;
}

} // namespace

QString trashMetaLine(const AppLocalizations &l10n, const TrashItem &item, const QDateTime &now)
{
    QStringList parts;
    if (item.deletedAt)
        parts.append(timeAgo(item.deletedAt->toQDateTime(), now, texts::timeagoLocale(l10n)));
    if (item.deletedBy)
        parts.append(texts::deletedByUser(l10n, item.deletedBy->name));
    return parts.join(u" · "_s);
}

TrashItemCard::TrashItemCard(const AppLocalizations &l10n, const TrashItem &item,
    const TrashKind &kind, const QDateTime &now, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"trashItem_"_s + item.id);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined, this);
    ui::column(this, 0, { card });

    auto *words = new QWidget(card);
    QVBoxLayout *lines = ui::column(words, theme.spacing.xxs);
    QLabel *title = trashLine(item.title, theme.text.titleSmall.withWeight(600));
    title->setObjectName(u"trashItemTitle"_s);
    lines->addWidget(title);
    if (item.subtitle) {
        QLabel *subtitle = trashLine(*item.subtitle, theme.text.bodySmall);
        subtitle->setObjectName(u"trashItemSubtitle"_s);
        keepMutedText(subtitle);
        lines->addWidget(subtitle);
    }
    const QString meta = trashMetaLine(l10n, item, now);
    if (!meta.isEmpty()) {
        auto *metaRow = new QWidget(words);
        metaRow->setObjectName(u"trashItemMeta"_s);
        QLabel *metaText = trashLine(meta, theme.text.bodySmall);
        metaText->setObjectName(u"trashItemMetaText"_s);
        keepMutedText(metaText);
        auto *history = IconView::themed(
            u"history"_s, kMetaIconSize, [] { return ui::theme().colors.onSurfaceVariant; });
        ui::row(metaRow, theme.spacing.xs, { history, metaText })->setStretchFactor(metaText, 1);
        lines->addWidget(metaRow);
    }

    auto *restore = new ui::IconButton(u"restore"_s);
    restore->setObjectName(u"trashItemRestore"_s);
    restore->setToolTip(texts::restore(l10n));
    connect(restore, &ui::IconButton::clicked, this, &TrashItemCard::restoreRequested);

    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.md);
    row->addWidget(leadingOf(item, kind), 0, Qt::AlignVCenter);
    row->addWidget(words, 1);
    row->addWidget(restore, 0, Qt::AlignVCenter);
    card->contentLayout()->addLayout(row);
}
