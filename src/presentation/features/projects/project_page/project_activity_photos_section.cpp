/*
 * Shows the photos of a project's activities, one group per activity, each with a heading and a
 * strip that scrolls sideways. The section watches the photos' provider and renders what it reads
 * through a HolderArea, building the groups or the empty box anew. A tap on a thumbnail opens the
 * gallery on that picture with the rest of its group; the heading's button opens the activity's
 * page. Small views prefer the thumbnail's address, the gallery the full picture's.
 */
#include "presentation/features/projects/project_page/project_activity_photos_section.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/icu_text.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/clients/clickable_row.h"
#include "presentation/common/files/image_gallery_viewer.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The side of the square thumbnails; the height of the scrolling strip is worked out from it too.
constexpr int kThumbnail = 100;
constexpr int kEmptyBoxHeight = 100;

// A thumbnail address that is missing or empty falls back to the full picture. With neither, the
// result is an empty string.
QString photoAddress(const ActivityPhoto &photo)
{
    if (photo.thumbnailUrl && !photo.thumbnailUrl->isEmpty())
        return *photo.thumbnailUrl;
    return photo.url.value_or(QString());
}

// What the gallery shows of a photo: the picture itself (its thumbnail without one), named by
// its caption, else by its activity.
ProjectFile galleryPicture(const ActivityPhoto &photo, const QString &groupTitle)
{
    ProjectFile picture;
    picture.id = photo.id;
    picture.name = photo.caption && !photo.caption->isEmpty() ? *photo.caption : groupTitle;
    picture.originalName = picture.name;
    // The opposite preference to photoAddress: the full address wins, and only without it does
    // photoAddress supply the thumbnail.
    picture.url = photo.url && !photo.url->isEmpty() ? *photo.url : photoAddress(photo);
    picture.thumbnailUrl = photo.thumbnailUrl;
    picture.isImage = true;
    return picture;
}

// Wraps the image in a clickable area of the same fixed size, with no margins, so the whole
// picture reacts to a tap. Adding the image to the layout makes the area its parent.
QWidget *thumbnail(const ActivityPhoto &photo, std::function<void()> open)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    auto *broken = new IconView(u"broken_image"_s, 24, colors.onSurfaceVariant);
    auto *picture = new TvNetworkImage({ .imageUrl = photoAddress(photo),
        .width = kThumbnail,
        .height = kThumbnail,
        .placeholder = new AppLoader(20),
        .errorView = broken });
    picture->setFixedSize(kThumbnail, kThumbnail);
    auto *tap = new ClickableRow(std::move(open));
    tap->setObjectName(u"activityPhotoThumbnail"_s);
    tap->setFixedSize(kThumbnail, kThumbnail);
    auto *fill = new QVBoxLayout(tap);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(picture);
    return tap;
}

} // namespace

// The type's label is used when there is one, else the raw type. Label "Install" without a
// scheduled date gives just "Install"; with one, a dash and the date follow, with the month
// written out the way the language and country do it.
QString activityPhotoGroupTitle(
    const ProjectActivityPhotoGroup &group, const QString &language, const QString &country)
{
    QString title = group.typeLabel && !group.typeLabel->isEmpty() ? *group.typeLabel : group.type;
    if (group.scheduledDate) {
        const QString tag = DateFormatContext::fromLocale({ language, country }).languageTag();
        title += u" — "_s
            + icutext::formatSkeleton(tag, u"yMMMMd"_s, group.scheduledDate->toQDateTime());
    }
    return title;
}

ProjectActivityPhotosSection::ProjectActivityPhotosSection(
    state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _layout(new QVBoxLayout(this))
    , _area(new HolderArea(u"projectActivityPhotos"_s))
{
    setObjectName(u"projectActivityPhotos"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _area->setCompact(true);
    _layout->addWidget(_area);
    _photos = state::watch(
        scope, projectActivityPhotosProvider(_projectId), this, [this](const auto &) { render(); });
    // Fills the area at once with what the provider holds now, be it photos or a read still under
    // way.
    render();
}

void ProjectActivityPhotosSection::render()
{
    // Invalidating the provider has the photos read again.
    const auto retry = [this] { _scope.invalidate(projectActivityPhotosProvider(_projectId)); };
    // Its empty view is a box of its own, drawn as the groups are.
    _area->show<QList<ProjectActivityPhotoGroup>>(
        _scope.read(projectActivityPhotosProvider(_projectId)), retry,
        [this](const QList<ProjectActivityPhotoGroup> &groups) {
            // Both cases share this column: an empty list adds the box and the loop then adds
            // nothing.
            auto *content = new QWidget;
            auto *column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(ui::theme().spacing.lg);
            if (groups.isEmpty())
                column->addWidget(emptyBox());
            for (const ProjectActivityPhotoGroup &group : groups)
                column->addWidget(groupView(group));
            return content;
        });
}

QWidget *ProjectActivityPhotosSection::emptyBox()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::ColorScheme &colors = ui::theme().colors;
    auto *box = new QWidget;
    box->setObjectName(u"projectActivityPhotosEmpty"_s);
    box->setFixedHeight(kEmptyBoxHeight);
    // A plain widget does not paint its palette's window colour by itself; without this the box
    // would have no ground of its own.
    box->setAutoFillBackground(true);
    QPalette ground = box->palette();
    ground.setColor(QPalette::Window, colors.surfaceContainerHighest);
    box->setPalette(ground);
    auto *column = new QVBoxLayout(box);
    column->setSpacing(ui::theme().spacing.xs);
    // This stretch and the one after the text share the spare height equally, which centres icon
    // and text.
    column->addStretch(1);
    column->addWidget(
        new IconView(u"photo_library"_s, 32, ui::withAlpha(colors.onSurfaceVariant, 0.5)), 0,
        Qt::AlignHCenter);
    auto *text = new QLabel(texts::noPhotos(l10n));
    keepMutedText(text);
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}

// Builds the heading first, since its text also names pictures that have no caption, then the
// strip of thumbnails.
QWidget *ProjectActivityPhotosSection::groupView(const ProjectActivityPhotoGroup &group)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *view = new QWidget;
    view->setObjectName(u"activityPhotoGroup_"_s + group.activityId);
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.sm);
    auto *header = new QHBoxLayout;
    header->addWidget(new IconView(u"event"_s, 18, theme.colors.primary));
    auto *title
        = new QLabel(activityPhotoGroupTitle(group, l10n.languageCode(), l10n.countryCode()));
    title->setObjectName(u"activityPhotoGroupTitle"_s);
    title->setTextFormat(Qt::PlainText);
    // The title's own width is ignored, so a long one is cut off instead of widening the page; the
    // stretch factor gives it the room left by the icon, count and button.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont bold = theme.font(theme.text.labelLarge);
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    header->addWidget(title, 1);
    auto *count = new QLabel(QString::number(group.photos.size()));
    count->setObjectName(u"activityPhotoGroupCount"_s);
    keepMutedText(count);
    header->addWidget(count);
    auto *open = new ui::IconButton(u"open_in_new"_s);
    open->setObjectName(u"activityPhotoGroupOpen"_s);
    open->setToolTip(texts::viewDetails(l10n));
    // The id is copied because the group is only a reference that need not live until the click.
    // The router is looked up at the click, and without one nothing happens.
    connect(open, &ui::IconButton::clicked, this, [this, id = group.activityId] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::calendarActivity, { { u"id", id } }));
    });
    header->addWidget(open);
    column->addLayout(header);
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(theme.spacing.sm);
    // Completed before any thumbnail is made, as each tap handler takes its own copy of the list.
    // Entries match group.photos one to one, so one index serves both: tapping the third of five
    // photos opens pictures.at(2) among all five.
    QList<ProjectFile> pictures;
    for (const ActivityPhoto &photo : group.photos)
        pictures.append(galleryPicture(photo, title->text()));
    for (qsizetype index = 0; index < pictures.size(); ++index) {
        row->addWidget(thumbnail(group.photos.at(index), [this, pictures, index] {
            ImageGalleryViewer::open(_scope, this, pictures.at(index), pictures);
        }));
    }
    // Keeps a few thumbnails at the start of a wide strip instead of spreading them out.
    row->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The extra height over the thumbnails leaves space for the horizontal scroll bar; vertical
    // scrolling is switched off.
    scroll->setFixedHeight(kThumbnail + theme.spacing.lg);
    // Set only after the strip has its layout and contents, as QScrollArea requires for the widget
    // to show; the scroll area owns it from here.
    scroll->setWidget(strip);
    // Lets the strip grow to the visible width. The thumbnails' fixed size stops it from shrinking
    // below their total, and from there on it scrolls.
    scroll->setWidgetResizable(true);
    column->addWidget(scroll);
    return view;
}
