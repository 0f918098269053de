/*
 * Draws a client's storage use as a card that follows the state of its provider. The constructor
 * subscribes to that state and calls render(), which the subscription runs again on a change.
 * render() reads the state afresh and then hides the widget after a failure, shows blank bars
 * while there is no value, or builds the real card, swapping it in for the one before. The helpers
 * make the parts of these cards, whose widgets get a parent once their layout joins the card.
 * Clicks land on the outer widget, which checks a flag that render() keeps up to date.
 */
#include "presentation/features/clients/client_page/client_storage_card.h"

#include "data/models/files/client_storage.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/clients/client_page/client_storage_levels.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/card.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A rounded panel in a colour at an opacity, behind the storage card's icon and figures.
class StorageTintPanel : public QWidget {
public:
    StorageTintPanel(QColor color, qreal opacity, int radius)
        : _color(std::move(color))
        , _opacity(opacity)
        , _radius(radius)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The painter's default pen is black and would draw an outline round the tint.
        painter.setPen(Qt::NoPen);
        QColor fill = _color;
        // This replaces the colour's own alpha instead of multiplying it: an opaque blue at 0.1
        // gives a light blue tint.
        fill.setAlphaF(_opacity);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect(), _radius, _radius);
    }

private:
    QColor _color;
    qreal _opacity;
    int _radius;
};

// Icon colour and fill are separate, because the placeholder sets one theme colour on another at
// full opacity, while the loaded card uses one colour for both with the fill at 0.15.
QWidget *storageIconBox(const QString &icon, const QColor &color, const QColor &fill, qreal opacity)
{
    auto *box = new StorageTintPanel(fill, opacity, 10);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    layout->addWidget(new IconView(icon, 24, color, box));
    return box;
}

QLabel *storageText(const QString &text, const ui::TextStyle &style, bool bold = false)
{
    auto *label = new QLabel(text);
    QFont font = ui::theme().font(style);
    if (bold)
        font.setBold(true);
    label->setFont(font);
    return label;
}

QWidget *storageStat(
    const QString &name, qint64 value, const QString &label, const QString &icon, QRgb rgb)
{
    // The top byte is read as alpha, so the constants passed in start with 0xFF; with 0x00 there
    // the icon's colour would be fully transparent.
    const QColor color = QColor::fromRgba(rgb);
    auto *box = new StorageTintPanel(color, 0.1, 8);
    box->setObjectName(name);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.md,
        ui::theme().spacing.sm);
    row->addWidget(new IconView(icon, 20, color, box));
    auto *texts = new QVBoxLayout;
    auto *number = storageText(QString::number(value), ui::theme().text.titleSmall, true);
    keepAccentText(number, color);
    texts->addWidget(number);
    auto *caption = storageText(label, ui::theme().text.bodySmall);
    keepMutedText(caption);
    texts->addWidget(caption);
    row->addLayout(texts, 1);
    return box;
}

QWidget *storageTypeChip(const QString &key, qint64 count, const AppLocalizations &l10n)
{
    const StorageFileType type = storageFileTypeOf(key, l10n);
    auto *chip = new StorageTintPanel(ui::theme().colors.surfaceContainerHighest, 1.0, 14);
    chip->setObjectName(u"clientStorageType"_s);
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.xs);
    row->addWidget(new IconView(type.icon, 16, QColor::fromRgba(type.color), chip));
    // A key of "pdf" with a count of 3 reads "3 PDFs".
    auto *text
        = storageText(QString::number(count) + u" "_s + type.label, ui::theme().text.labelMedium);
    text->setObjectName(u"clientStorageTypeText"_s);
    row->addWidget(text);
    return chip;
}

} // namespace

ClientStorageCard::ClientStorageCard(
    state::Scope &scope, QString clientId, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
    , _onTap(std::move(onTap))
{
    setObjectName(u"clientStorageCard"_s);
    // render() places its card in this layout, so it has to exist before the watch and the first
    // render.
    _body = new QVBoxLayout(this);
    _body->setContentsMargins(0, 0, 0, 0);
    // The value handed over is ignored, since render() reads the state itself; the first draw and
    // later ones thus share one path.
    _storageWatch = state::watch(
        scope, clientStorageProvider(_clientId), this, [this](const auto &) { render(); });
    render();
}

void ClientStorageCard::render()
{
    const auto storage = _scope.read(clientStorageProvider(_clientId));
    // An error with a reload under way does not count as failed: the widget comes back with the
    // value it still has, or with the placeholder.
    const bool failed = storage.hasError() && !storage.isLoading();
    // Shown again only once placed: a widget without a parent would open as a window.
    if (failed)
        hide();
    else if (isHidden() && parentWidget())
        show();
    // No tap while the placeholder shows, or when no callback was given; the cursor follows the
    // same flag.
    _tappable = storage.hasValue() && bool(_onTap);
    setCursor(_tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The old card stays in `_shown` inside the hidden widget, and the next render that does not
    // fail replaces it.
    if (failed)
        return;
    QWidget *next = storage.hasValue() ? buildStorage(storage.value()) : buildPlaceholder();
    _shown = swapLayoutWidget(_body, _shown, next);
}

void ClientStorageCard::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that took the press even if the pointer has left it, so
    // the rect() test lets a user cancel by dragging off before letting go.
    if (_tappable && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        _onTap();
    QWidget::mouseReleaseEvent(event);
}

QWidget *ClientStorageCard::buildPlaceholder()
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"clientStoragePlaceholder"_s);
    auto *row = new QHBoxLayout;
    row->addWidget(storageIconBox(
        u"cloud_queue"_s, theme.colors.onPrimaryContainer, theme.colors.primaryContainer, 1.0));
    auto *bars = new QVBoxLayout;
    bars->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // The two bars stand where the loaded card has its title and size, so the row keeps a similar
    // shape when the value arrives.
    for (const QSize size : { QSize(100, 14), QSize(60, 10) }) {
        auto *bar = new StorageTintPanel(theme.colors.surfaceContainerHighest, 1.0, 4);
        bar->setFixedSize(size);
        bars->addWidget(bar);
    }
    row->addLayout(bars);
    row->addStretch(1);
    card->contentLayout()->addLayout(row);
    return card;
}

QWidget *ClientStorageCard::buildStorage(const ClientStorage &storage)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // The level follows the bytes while the figures below follow the file count, so two files of 0
    // bytes give the muted empty level and still show their figures.
    const StorageLevel level = storageLevelOf(storage.totalBytes);
    // An empty level has the colour 0, which is fully transparent as ARGB, so the theme's colour
    // has to stand in for it.
    const QColor color = level.muted ? theme.colors.onSurfaceVariant
                                     : readableAccent(QColor::fromRgba(level.color));
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"clientStorage"_s);
    QVBoxLayout *column = card->contentLayout();
    auto *header = new QHBoxLayout;
    header->setSpacing(ui::theme().spacing.md);
    auto *icon = storageIconBox(level.icon, color, color, 0.15);
    // A total of 200 MiB, for example, gives "clientStorageLevel_cloud".
    icon->setObjectName(u"clientStorageLevel_"_s + level.icon);
    header->addWidget(icon);
    auto *titles = new QVBoxLayout;
    auto *title = storageText(texts::storageUsage(l10n), theme.text.bodyMedium, true);
    titles->addWidget(title);
    auto *size = storageText(storage.humanSize, theme.text.titleLarge, true);
    size->setObjectName(u"clientStorageSize"_s);
    if (level.muted)
        keepMutedText(size);
    else
        keepAccentText(size, QColor::fromRgba(level.color));
    titles->addWidget(size);
    header->addLayout(titles, 1);
    header->addWidget(new IconView(u"chevron_right"_s, 20, theme.colors.onSurfaceVariant, card));
    column->addLayout(header);
    // Zero or a negative count ends the card here, after the header has joined it, so no figures
    // or chips are built.
    if (storage.totalFiles < 1) {
        auto *none = storageText(texts::noFilesYet(l10n), theme.text.bodySmall);
        none->setObjectName(u"clientStorageNoFiles"_s);
        keepMutedText(none);
        column->addSpacing(ui::theme().spacing.sm);
        column->addWidget(none);
        return card;
    }
    auto *stats = new QHBoxLayout;
    stats->setSpacing(ui::theme().spacing.lg);
    stats->addWidget(storageStat(u"clientStorageFiles"_s, storage.totalFiles, texts::files(l10n),
                         u"insert_drive_file"_s, 0xFF1E88E5),
        1);
    stats->addWidget(storageStat(u"clientStorageProjects"_s, storage.projectsWithFiles,
                         texts::projects(l10n), u"folder"_s, 0xFF7B1FA2),
        1);
    column->addSpacing(ui::theme().spacing.lg);
    column->addLayout(stats);
    // With no entries in the breakdown, the gap above the chips is left out along with them.
    if (!storage.filesByType.entries.isEmpty()) {
        auto *chips = new QWidget(card);
        auto *flow = new ui::FlowLayout(chips);
        for (const auto &[key, counted] : storage.filesByType.entries)
            flow->addWidget(storageTypeChip(key, counted.count, l10n));
        column->addSpacing(ui::theme().spacing.md);
        column->addWidget(chips);
    }
    return card;
}
