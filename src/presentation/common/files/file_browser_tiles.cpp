/*
 * Builds the browser's folder tiles, file tiles, file rows, image thumbnails and tree nodes as
 * BrowserTile widgets. The builder functions fill a tile from a folder, file or node plus a look
 * that carries texts and permissions, and return it parented to the caller's widget. BrowserTile
 * turns mouse, keyboard and context menu events into tapped and optionsRequested, so callers
 * connect to those two signals and the tile itself changes no data. Pictures load through a shared
 * network image cache, and icons go through the application's pixmap cache.
 */
#include "presentation/common/files/file_browser_tiles.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/files/file_browser_rules.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/network_picture.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBrowserTileIconSize = 40;
constexpr int kRowIconSize = 24;
constexpr int kThumbnailSide = 100;
constexpr int kTreeIndent = 16;
constexpr int kGridTileSide = 120;

// The browser draws the same few icons on hundreds of tiles: each is painted once.
QPixmap tileIconPixmap(const QString &name, const QColor &color, int size)
{
    // The key holds everything that alters the pixels. The device pixel ratio is part of it so
    // that an icon painted for a ratio of 1 is not reused, blurred, at 2.
    const QString key = u"fileBrowserIcon:%1:%2:%3:%4"_s.arg(name)
                            .arg(color.rgba())
                            .arg(size)
                            .arg(qApp->devicePixelRatio());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = ui::icon(name, color, size).pixmap(size, size);
        // The cache may drop entries at any time; the pixmap returned is an implicitly shared
        // copy, so labels that hold it are not affected.
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QLabel *tileIconLabel(const QString &name, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(tileIconPixmap(name, color, size));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// `narrowest` is the least width the name is given. A name that fits it on one line is not
// wrapped: it shows the same, and the layouts need not work out its height for every width.
QLabel *nameLabel(const QString &text, int lines, int narrowest, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(u"tileName"_s);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(text);
    const QFontMetrics metrics(label->font());
    // The rectangle is far wider than a tile, so the text is measured unwrapped and compared with
    // the real width afterwards.
    const int oneLine
        = metrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignCenter, text).width();
    label->setWordWrap(lines > 1 && oneLine > narrowest);
    // Caps the label at the requested number of lines, with 2 pixels to spare, so a long name
    // cannot stretch its tile; the tooltip still carries the whole text.
    label->setMaximumHeight(metrics.lineSpacing() * lines + 2);
    if (lines == 1)
        label->setText(metrics.elidedText(text, Qt::ElideRight, kGridTileSide));
    return label;
}

QLabel *smallMutedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    const ui::Theme &theme = ui::theme();
    label->setFont(theme.font(theme.text.bodySmall));
    setTextColor(label, theme.colors.onSurfaceVariant);
    return label;
}

// A picture's name in white on a black band across its foot; the application's style sheet
// would otherwise give it the theme's text colour on no background.
QLabel *nameBand(const QString &text, QWidget *parent)
{
    auto *band = new QLabel(text, parent);
    // The name() of a colour is "#rrggbb", which a style sheet accepts, and carries no alpha, so
    // the band is opaque.
    band->setStyleSheet(u"QLabel { color: %1; background: %2; }"_s.arg(
        argb(fixedcolors::kWhite).name(), argb(fixedcolors::kBlack).name()));
    return band;
}

// The mark is only a child of `parent`; the caller either adds it to a layout or moves it to a
// corner.
QLabel *sharedMark(const QString &tooltip, QWidget *parent)
{
    auto *mark = tileIconLabel(u"visibility"_s, ui::theme().colors.primary, 16, parent);
    mark->setObjectName(u"sharedWithClientMark"_s);
    mark->setToolTip(tooltip);
    return mark;
}

// A picture from the network that covers its box; it gives way to `fallback` when it fails.
// A picture that cannot be loaded gives its place to `fallback` or, without one, shows `broken`
// in its middle; drawing `broken` leaves the layouts around it as they stand.
class CoveringPicture : public QWidget {
public:
    CoveringPicture(const QString &url, QWidget *fallback, QPixmap broken, QWidget *parent)
        : QWidget(parent)
        , _picture(new ui::NetworkPicture(&networkImageCache(), this))
        , _fallback(fallback)
        , _broken(std::move(broken))
    {
        setObjectName(u"tilePicture"_s);
        // Connected before setUrl so that a change reported during that call is not missed.
        connect(_picture, &ui::NetworkPicture::changed, this, [this] {
            if (_picture->state() == ui::NetworkPicture::State::Failed && _fallback) {
                // Showing the fallback and hiding this widget hands the space over within the
                // shared layout, because a layout gives no room to hidden widgets.
                _fallback->show();
                hide();
            }
            update();
        });
        _picture->setUrl(url);
    }

    [[nodiscard]] bool showsBroken() const
    {
        return _picture->state() == ui::NetworkPicture::State::Failed && !_fallback;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (showsBroken()) {
            // A pixmap for a high density screen has more pixels than it covers on screen;
            // centring needs the device independent size, or the icon would sit off centre.
            const QSize side = _broken.deviceIndependentSize().toSize();
            painter.drawPixmap(
                (width() - side.width()) / 2, (height() - side.height()) / 2, _broken);
            return;
        }
        // Until a picture has arrived the image is null and nothing is drawn, so the tile's own
        // background shows.
        const QImage &image = _picture->image();
        if (image.isNull())
            return;
        // Expanding keeps the proportions and fills both sides; the overflow is cut evenly. A 400
        // by 200 picture in a 100 by 100 box becomes 200 by 100 and is drawn from x = -50, so its
        // middle half shows.
        const QImage scaled
            = image.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
    }

private:
    ui::NetworkPicture *_picture;
    // Not owned here: the fallback is a sibling under the same tile and must exist as long as this
    // picture can report a failure. Null selects the `broken` drawing.
    QWidget *_fallback;
    QPixmap _broken;
};

// The document tile's kind icon, name and details, centred down `column` of `owner`, 4 inside.
void addDocumentParts(
    QVBoxLayout *column, const ProjectFile &file, const TileLook &look, QWidget *owner)
{
    column->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.xs,
        ui::theme().spacing.xs, ui::theme().spacing.xs);
    // This stretch and the one at the end share the spare height, which keeps the parts in the
    // middle.
    column->addStretch();
    const FileKindLook kind = fileKindLook(file.fileType);
    column->addWidget(tileIconLabel(kind.icon, argb(kind.color), kBrowserTileIconSize, owner));
    const QMargins margins = column->contentsMargins();
    // The tile is at least kGridTileSide wide, so this is the least room the name gets: 120 less 4
    // on both sides is 112. A name that measures 112 or less is left unwrapped.
    const int narrowest = kGridTileSide - margins.left() - margins.right();
    column->addWidget(nameLabel(displayNameOf(file), 2, narrowest, owner));
    const QString meta = fileMetaLine(file, look.uploadedByClient);
    if (!meta.isEmpty())
        column->addWidget(smallMutedLabel(meta, owner), 0, Qt::AlignCenter);
    column->addStretch();
}

// Changes only the Window role of a copied palette, leaving the other colours as they were. The
// fill appears only because autoFillBackground is switched on as well.
void paintTileBox(BrowserTile *tile, const QColor &fill)
{
    QPalette palette = tile->palette();
    palette.setColor(QPalette::Window, fill);
    tile->setPalette(palette);
    tile->setAutoFillBackground(true);
}

} // namespace

FileKindLook fileKindLook(ProjectFileType type)
{
    // There is no default branch, so the compiler can point out a new type that has no look here.
    // Other, and any value not listed, ends at the grey file icon below.
    switch (type) {
    case ProjectFileType::Image:
        return { u"image"_s, fixedcolors::kBlue500 };
    case ProjectFileType::Document:
        return { u"description"_s, fixedcolors::kBlue500 };
    case ProjectFileType::Spreadsheet:
        return { u"table_chart"_s, fixedcolors::kForest };
    case ProjectFileType::Pdf:
        return { u"picture_as_pdf"_s, fixedcolors::kBrick };
    case ProjectFileType::Cad:
        return { u"architecture"_s, fixedcolors::kPurple700 };
    case ProjectFileType::Archive:
        return { u"folder_zip"_s, fixedcolors::kAmber500 };
    case ProjectFileType::Other:
        break;
    }
    return { u"insert_drive_file"_s, fixedcolors::kGrey500 };
}

BrowserTile::BrowserTile(QWidget *parent)
    : QFrame(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Strong focus lets the tile be reached by Tab and by click; without it keyPressEvent would
    // get no keys.
    setFocusPolicy(Qt::StrongFocus);
}

// The button floats over the tile outside its layout, and resizeEvent gives it its place. Call
// this after the tile's other children are created: raise() puts the button above the siblings
// that exist at that moment.
void BrowserTile::addOptionsButton(const QString &tooltip)
{
    auto *button = new ui::IconButton(u"more_vert"_s, ui::IconButton::Variant::Filled, this);
    button->setObjectName(u"tileOptions"_s);
    button->setToolTip(tooltip);
    button->setFixedSize(28, 28);
    connect(button, &ui::IconButton::clicked, this, &BrowserTile::optionsRequested);
    _optionsButton = button;
    _optionsButton->raise();
}

void BrowserTile::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must fall inside the tile, so pressing and then dragging off it cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
    QFrame::mouseReleaseEvent(event);
}

// Reached by a right click and by the keyboard's menu key, so tiles without a visible button can
// still offer their options.
void BrowserTile::contextMenuEvent(QContextMenuEvent *event)
{
    if (_optionsEnabled) {
        event->accept();
        emit optionsRequested();
    }
}

void BrowserTile::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        emit tapped();
        // Returning without the base call keeps the key accepted; QFrame would ignore it and pass
        // it on to the parent widget.
        return;
    }
    QFrame::keyPressEvent(event);
}

void BrowserTile::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Keeps the button 4 pixels from the top right corner: in a tile 120 wide, the 28 wide button
    // goes to x = 88. Tiles without a button skip this.
    if (_optionsButton)
        _optionsButton->move(width() - _optionsButton->width() - 4, 4);
}

BrowserTile *folderTile(const ProjectFolder &folder, const TileLook &look, QWidget *parent)
{
    auto *tile = new BrowserTile(parent);
    tile->setObjectName(u"folderTile_"_s + folder.id);
    tile->setMinimumSize(kGridTileSide, kGridTileSide);
    const ui::Theme &theme = ui::theme();
    const std::optional<unsigned> color = folderColorOf(folder.color);
    QColor tint = color ? argb(*color) : theme.colors.surfaceContainer;
    // Only the background is thinned to 15 percent; the icon below takes the folder's colour at
    // full strength. A missing or malformed colour falls back to the theme's for both.
    if (color)
        tint.setAlphaF(0.15);
    paintTileBox(tile, tint);
    auto *column = new QVBoxLayout(tile);
    column->addStretch();
    column->addWidget(tileIconLabel(
        u"folder"_s, color ? argb(*color) : theme.colors.primary, kBrowserTileIconSize, tile));
    if (look.showsPortalVisibility && folder.clientVisible)
        column->addWidget(sharedMark(look.sharedTooltip, tile), 0, Qt::AlignCenter);
    // The layout keeps its default margins here, so they are read back rather than assumed when
    // working out the name's room.
    const QMargins margins = column->contentsMargins();
    const int narrowest = kGridTileSide - margins.left() - margins.right();
    column->addWidget(nameLabel(folder.name, 2, narrowest, tile));
    // An absent count is treated like zero, and neither adds a label.
    const qint64 count = folder.filesCount.value_or(0);
    if (count > 0)
        column->addWidget(smallMutedLabel(QString::number(count), tile), 0, Qt::AlignCenter);
    column->addStretch();
    // No button is added to a folder tile; its options open from the context menu event.
    tile->setOptionsEnabled(look.canEdit);
    return tile;
}

BrowserTile *fileTile(const ProjectFile &file, const TileLook &look, QWidget *parent)
{
    auto *tile = new BrowserTile(parent);
    tile->setObjectName(u"fileTile_"_s + file.id);
    tile->setMinimumSize(kGridTileSide, kGridTileSide);
    paintTileBox(tile, ui::theme().colors.surfaceContainer);
    auto *column = new QVBoxLayout(tile);
    if (file.isImage) {
        column->setContentsMargins(0, 0, 0, 0);
        // The document tile stands in for a picture that cannot be loaded.
        auto *document = new QWidget(tile);
        addDocumentParts(new QVBoxLayout(document), file, look, document);
        // An explicitly hidden child stays hidden when the tile is shown, so the picture has the
        // space to itself until CoveringPicture reports a failure and shows this widget.
        document->hide();
        // The full picture's address is used only when the file has no thumbnail address.
        auto *picture
            = new CoveringPicture(file.thumbnailUrl.value_or(file.url), document, {}, tile);
        column->addWidget(picture, 1);
        auto *band = nameBand(displayNameOf(file), tile);
        band->setObjectName(u"tileNameBand"_s);
        band->setContentsMargins(ui::theme().spacing.xs + ui::theme().spacing.xxs,
            ui::theme().spacing.xxs, ui::theme().spacing.xs + ui::theme().spacing.xxs,
            ui::theme().spacing.xxs);
        column->addWidget(band);
        column->addWidget(document, 1);
    } else {
        addDocumentParts(column, file, look, tile);
    }
    // The mark is placed by hand at the top left, opposite the options button. Being created after
    // the picture, it is stacked above it.
    if (look.showsPortalVisibility && file.clientVisible)
        sharedMark(look.sharedTooltip, tile)->move(4, 4);
    if (look.canEdit)
        tile->addOptionsButton(look.optionsTooltip);
    tile->setOptionsEnabled(look.canEdit);
    return tile;
}

BrowserTile *fileRow(const ProjectFile &file, const TileLook &look, QWidget *parent)
{
    auto *row = new BrowserTile(parent);
    row->setObjectName(u"fileRow_"_s + file.id);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xs, ui::theme().spacing.sm,
        ui::theme().spacing.xs);
    const FileKindLook kind = fileKindLook(file.fileType);
    line->addWidget(tileIconLabel(kind.icon, argb(kind.color), kRowIconSize, row));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *title = new QHBoxLayout;
    auto *name = new QLabel(displayNameOf(file), row);
    name->setObjectName(u"tileName"_s);
    // The stretch gives the name the spare width and pushes the shared mark to the right end of
    // the title line.
    title->addWidget(name, 1);
    if (look.showsPortalVisibility && file.clientVisible)
        title->addWidget(sharedMark(look.sharedTooltip, row));
    texts->addLayout(title);
    const QString meta = fileMetaLine(file, look.uploadedByClient);
    if (!meta.isEmpty())
        texts->addWidget(smallMutedLabel(meta, row));
    line->addLayout(texts, 1);
    if (look.canEdit) {
        // The row has room for the button in its layout, so it does not use addOptionsButton,
        // whose floating button would cover the text. Its click is wired to the same signal, so
        // callers treat rows and tiles alike.
        auto *more = new ui::IconButton(u"more_vert"_s, ui::IconButton::Variant::Standard, row);
        more->setObjectName(u"tileOptions"_s);
        more->setToolTip(look.optionsTooltip);
        line->addWidget(more);
        QObject::connect(more, &ui::IconButton::clicked, row, &BrowserTile::optionsRequested);
    }
    return row;
}

BrowserTile *imageThumbnail(const ProjectFile &file, const TileLook &look, QWidget *parent)
{
    auto *tile = new BrowserTile(parent);
    tile->setObjectName(u"imageThumbnail_"_s + file.id);
    // The size is fixed, so the layout splits 100 by 100 pixels: the band takes its own height and
    // the picture, with the stretch, takes the rest.
    tile->setFixedSize(kThumbnailSide, kThumbnailSide);
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    // Without spacing the band meets the picture with no strip of background between them.
    column->setSpacing(0);
    const QPixmap broken
        = tileIconPixmap(u"broken_image"_s, ui::theme().colors.onSurfaceVariant, 32);
    // The null fallback makes a failed load draw the broken icon in place, so the thumbnail keeps
    // its shape and its name band.
    column->addWidget(
        new CoveringPicture(file.thumbnailUrl.value_or(file.url), nullptr, broken, tile), 1);
    auto *band = nameBand(displayNameOf(file), tile);
    column->addWidget(band);
    if (look.showsPortalVisibility && file.clientVisible)
        sharedMark(look.sharedTooltip, tile)->move(4, 4);
    if (look.canEdit)
        tile->addOptionsButton(look.optionsTooltip);
    tile->setOptionsEnabled(look.canEdit);
    return tile;
}

BrowserTile *folderTreeNode(const TreeNodeLook &look, QWidget *parent)
{
    auto *node = new BrowserTile(parent);
    const ui::Theme &theme = ui::theme();
    if (look.isSelected)
        paintTileBox(node, theme.colors.primaryContainer);
    auto *row = new QHBoxLayout(node);
    // Depth shows only as a wider left margin: a node at depth 2 starts 32 pixels further in than
    // one at depth 0.
    row->setContentsMargins(ui::theme().spacing.sm + kTreeIndent * look.depth,
        ui::theme().spacing.xs, ui::theme().spacing.sm, ui::theme().spacing.xs);
    const QString chevron = look.isExpanded ? u"expand_more"_s : u"chevron_right"_s;
    auto *arrow = tileIconLabel(chevron, theme.colors.onSurfaceVariant, 16, node);
    // The fixed width holds the chevron's column open even when its pixmap is cleared for a
    // childless node, so icons and labels at one depth line up. The chevron is a plain label, so a
    // click on it ends as the node's own tap.
    arrow->setFixedWidth(16);
    if (!look.hasChildren)
        arrow->setPixmap({});
    row->addWidget(arrow);
    const std::optional<unsigned> color = folderColorOf(look.color);
    // A folder's own colour appears only while its node is selected; other nodes use the muted
    // colour whatever their folder's colour is.
    const QColor iconColor = look.isSelected ? (color ? argb(*color) : theme.colors.primary)
                                             : theme.colors.onSurfaceVariant;
    row->addWidget(tileIconLabel(look.icon, iconColor, 20, node));
    auto *label = new QLabel(look.label, node);
    label->setObjectName(u"treeNodeLabel"_s);
    if (look.isSelected) {
        // The label's current font is copied and only its weight changed, so family and size match
        // the other nodes.
        QFont bold = label->font();
        bold.setWeight(QFont::DemiBold);
        label->setFont(bold);
        setTextColor(label, theme.colors.primary);
    }
    row->addWidget(label, 1);
    if (look.isClientVisible)
        row->addWidget(sharedMark(look.sharedTooltip, node));
    if (look.filesCount && *look.filesCount > 0)
        row->addWidget(smallMutedLabel(QString::number(*look.filesCount), node));
    // Like folder tiles, nodes carry no options button, so this decides whether the context menu
    // event asks for options.
    node->setOptionsEnabled(look.hasOptions);
    return node;
}
