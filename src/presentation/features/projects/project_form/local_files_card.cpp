/*
 * Shows the files and folders collected in _tree and lets the user add, open and remove them.
 * Files arrive through the picker or the drop zone, and both routes meet in addFiles(). The
 * handlers change _tree first and then call redraw(), which throws the old body away and builds a
 * new one, as two panes when _wide is set and as a single list with breadcrumbs otherwise. Rows
 * therefore hold no state of their own: they carry a folder id or a file index back to _tree. A
 * theme change also goes through redraw().
 */
#include "presentation/features/projects/project_form/local_files_card.h"
#include "presentation/common/files/file_size_text.h"

#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/project_form.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/projects/project_form/layout_button.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"
#include "ui/icons.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Side of the square preview in pixels. thumbnail() crops to it and fileRow() fixes the label to
// it, so both have to use the same value.
constexpr int kThumb = 40;

QLabel *fileIconLabel(const QString &name, const QColor &color, int size = 24)
{
    auto *label = new QLabel;
    label->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    return label;
}

// Uses LayoutButton because a plain QPushButton leaves the layout set on it out of its size hint,
// and the rows get their icons and labels through such a layout. Callers may replace the style and
// the minimum height set here.
QPushButton *rowButton(const QString &name)
{
    auto *row = new LayoutButton;
    row->setObjectName(name);
    row->setCursor(Qt::PointingHandCursor);
    row->setStyleSheet(u"QPushButton { background: transparent; border: none; }"_s);
    row->setMinimumHeight(44);
    return row;
}

ui::IconButton *removeButton(const QString &name, const QString &tooltip)
{
    auto *remove = new ui::IconButton(u"close"_s);
    remove->setObjectName(name);
    remove->setToolTip(tooltip);
    return remove;
}

} // namespace

LocalFilesCard::LocalFilesCard(const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
{
    setObjectName(u"projectFilesCard"_s);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout;
    auto *title = new QLabel(texts::files(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    header->addWidget(title, 1);
    _badge = new QLabel;
    _badge->setObjectName(u"projectFilesCount"_s);
    header->addWidget(_badge);
    auto *folder = new ui::IconButton(u"create_new_folder"_s);
    folder->setObjectName(u"projectFilesCreateFolder"_s);
    folder->setToolTip(texts::createFolder(l10n));
    connect(folder, &ui::IconButton::clicked, this, &LocalFilesCard::createFolder);
    header->addWidget(folder);
    _upload = new ui::IconButton(u"upload_file"_s);
    _upload->setObjectName(u"projectFilesUpload"_s);
    _upload->setToolTip(texts::uploadFiles(l10n));
    connect(_upload, &ui::IconButton::clicked, this, &LocalFilesCard::pickFiles);
    header->addWidget(_upload);
    layout->addLayout(header);
    auto *hint = new QLabel(texts::projectFilesHelper(l10n));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto *info
        = new QLabel(texts::fileUploadTypes(l10n) + u" • "_s + texts::fileUploadLimits(l10n));
    QFont small = info->font();
    // Two points smaller than the normal text but not below 8: 13 becomes 11, and 9 becomes 8. A
    // font sized in pixels reports -1 and also ends at 8.
    small.setPointSize(std::max(8, small.pointSize() - 2));
    info->setFont(small);
    keepMutedText(info);
    layout->addWidget(info);
    _bodyLayout = new QVBoxLayout;
    layout->addLayout(_bodyLayout);

    // The zone gets the whole content as its child, header and hints included, so a drop is not
    // tied to the file list.
    _dropZone = new FileDropZone({ .child = content,
        .onFilesDropped = [this](QList<DroppedFile> files) { handleDroppedFiles(files); },
        .overlayLabel = texts::dropFilesHere(l10n) });
    _dropZone->setObjectName(u"projectFilesDropZone"_s);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_dropZone);
    // Comes last because it uses the badge, the upload button, the body layout and the drop zone
    // created above.
    redraw();
}

void LocalFilesCard::setWide(bool wide)
{
    // A call that changes nothing returns here, which spares rebuilding the rows when the owner
    // reports the same width class again.
    if (_wide == wide)
        return;
    _wide = wide;
    redraw();
}

void LocalFilesCard::addFiles(const QList<LocalFile> &files)
{
    // Nothing happens on a full card or an empty list; a cancelled file picker ends here, too.
    if (_tree.freeRoom() <= 0 || files.isEmpty())
        return;
    // The tree reports how many files it did not take. The body is redrawn before the warning, so
    // the files that were taken are already visible when it appears.
    const int leftOut = _tree.addFiles(files);
    redraw();
    if (leftOut > 0)
        SnackBarHelper::showWarning(this, texts::filesLeftOut(pageTexts(this), leftOut));
}

// Converts the dropped files and hands them on, so that drops meet the same room check and the
// same warning as picked files.
void LocalFilesCard::handleDroppedFiles(const QList<DroppedFile> &files)
{
    QList<LocalFile> entries;
    for (const DroppedFile &file : files)
        entries.append({ .bytes = file.bytes, .name = file.name });
    addFiles(entries);
}

void LocalFilesCard::pickFiles()
{
    if (_tree.freeRoom() <= 0)
        return;
    const QStringList paths = QFileDialog::getOpenFileNames(this, texts::uploadFiles(_l10n));
    QList<LocalFile> entries;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // Looks at the size on disk before reading, so a file over the limit is not loaded into
        // memory. Exactly kMaxUploadBytes still passes, and the remaining files are handled after
        // the message.
        if (info.size() > FileDropZone::kMaxUploadBytes) {
            SnackBarHelper::showError(
                this, texts::fileTooLargeToAdd(pageTexts(this), info.fileName()));
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        entries.append({ .bytes = file.readAll(), .name = info.fileName() });
    }
    addFiles(entries);
}

// Opens the name dialog without blocking, so the outcome arrives later through finished: 1 from
// Create or Enter, 0 from Cancel or Escape.
void LocalFilesCard::createFolder()
{
    auto *dialog = new ui::Dialog(texts::createFolder(_l10n), window());
    dialog->setObjectName(u"projectFilesFolderDialog"_s);
    auto *name = new ui::TextField(texts::folderName(_l10n));
    name->setObjectName(u"projectFilesFolderName"_s);
    dialog->contentLayout()->addWidget(name);
    dialog->addAction(texts::cancel(_l10n), ui::Dialog::ActionRole::Secondary, 0);
    ui::Button *create
        = dialog->addAction(texts::create(_l10n), ui::Dialog::ActionRole::Primary, 1);
    create->setObjectName(u"projectFilesFolderCreate"_s);
    connect(name, &ui::TextField::returnPressed, dialog, [dialog] { dialog->done(1); });
    connect(dialog, &QDialog::finished, this, [this, dialog, name](int result) {
        // The name field belongs to the dialog, so it is read before the dialog is let go. The
        // card is redrawn only when the tree reports that it created the folder.
        if (result == 1 && _tree.createFolder(name->text()))
            redraw();
        // Deferred because the dialog is still emitting finished at this point; deleting it
        // directly would destroy the sender in the middle of its own signal.
        dialog->deleteLater();
    });
    dialog->open();
    name->lineEdit()->setFocus();
}

void LocalFilesCard::openFolder(const QString &id)
{
    _tree.open(id);
    redraw();
}

void LocalFilesCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The rows carry the theme's colours in their style: a new theme draws them again.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        redraw();
}

// Builds the body anew from _tree instead of patching single rows. Each change to _tree has to be
// followed by this call, or the visible rows keep indexes and ids that no longer match.
void LocalFilesCard::redraw()
{
    const int total = _tree.totalFiles();
    _badge->setVisible(total > 0);
    _badge->setText(QString::number(total) + u"/"_s + QString::number(kMaxLocalFiles));
    // The button and the drop zone follow the same test as the empty state's upload controls, so
    // picking and dropping stop together when the limit is reached.
    _upload->setEnabled(total < kMaxLocalFiles);
    _dropZone->setDropsEnabled(total < kMaxLocalFiles);
    if (_body) {
        _bodyLayout->removeWidget(_body);
        // Hidden at once, since the old body lives on until the event loop deletes it and would
        // otherwise show together with the new one.
        _body->hide();
        // The call often comes from a click on a button inside this very body. Deleting it right
        // away would destroy that button, and the handler being run, during the signal.
        _body->deleteLater();
    }
    _body = _wide ? buildWide() : buildNarrow();
    _bodyLayout->addWidget(_body);
}

// The whole area is one button that opens the file picker; its labels let mouse clicks through to
// it.
QWidget *LocalFilesCard::buildEmptyState()
{
    auto *area = rowButton(u"projectFilesEmpty"_s);
    area->setEnabled(_tree.totalFiles() < kMaxLocalFiles);
    auto *layout = new QVBoxLayout(area);
    layout->addWidget(
        fileIconLabel(u"upload"_s, ui::theme().colors.onSurfaceVariant, 32), 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(texts::noFilesInFolder(_l10n)), 0, Qt::AlignHCenter);
    auto *action = new QLabel(texts::uploadFiles(_l10n));
    action->setStyleSheet(u"color: %1;"_s.arg(ui::theme().colors.primary.name()));
    layout->addWidget(action, 0, Qt::AlignHCenter);
    // Replaces the 44 set by rowButton(), just as the style sheet below replaces its borderless
    // look.
    area->setMinimumHeight(110);
    area->setStyleSheet(u"QPushButton { background: transparent; border: 1px solid %1; "
                        u"border-radius: 12px; }"_s.arg(ui::theme().colors.outlineVariant.name()));
    connect(area, &QPushButton::clicked, this, &LocalFilesCard::pickFiles);
    return area;
}

QWidget *LocalFilesCard::buildNarrow()
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    // At the top level the path is empty and no breadcrumbs are drawn.
    if (!_tree.pathIds().isEmpty()) {
        auto *crumbs = new QHBoxLayout;
        auto *root = new QPushButton(texts::files(_l10n));
        root->setObjectName(u"projectFilesCrumbRoot"_s);
        root->setFlat(true);
        connect(root, &QPushButton::clicked, this, [this] {
            _tree.openRoot();
            redraw();
        });
        crumbs->addWidget(root);
        const QStringList names = _tree.pathNames();
        for (int index = 0; index < names.size(); ++index) {
            crumbs->addWidget(
                fileIconLabel(u"chevron_right"_s, ui::theme().colors.onSurfaceVariant, 16));
            auto *crumb = new QPushButton(names.at(index));
            crumb->setObjectName(u"projectFilesCrumb"_s + QString::number(index));
            crumb->setFlat(true);
            const bool last = index == names.size() - 1;
            // The last crumb is the folder already open, so it is only a label in effect. For a
            // path of three folders, crumbs 0 and 1 can be clicked and crumb 2 cannot.
            crumb->setEnabled(!last);
            // The position in the path is captured by value and tells the tree which of the open
            // folder's ancestors to return to.
            connect(crumb, &QPushButton::clicked, this, [this, index] {
                _tree.openCrumb(index);
                redraw();
            });
            crumbs->addWidget(crumb);
        }
        crumbs->addStretch(1);
        layout->addLayout(crumbs);
    }
    const QList<LocalFolder> folders = _tree.currentSubfolders();
    const QList<LocalFile> files = _tree.currentFiles();
    // A folder that holds only subfolders does not count as empty: its rows are shown without the
    // upload area. The breadcrumbs above stay in both cases, so the user can leave an empty
    // folder.
    if (folders.isEmpty() && files.isEmpty()) {
        layout->addWidget(buildEmptyState());
        return holder;
    }
    for (const LocalFolder &folder : folders)
        layout->addWidget(folderRow(folder));
    // The gap separates the two groups and is left out when one of them is missing.
    if (!folders.isEmpty() && !files.isEmpty())
        layout->addSpacing(ui::theme().spacing.md);
    for (int index = 0; index < files.size(); ++index)
        layout->addWidget(fileRow(files.at(index), index));
    return holder;
}

// Puts the folder tree on the left and the open folder's files on the right, in a ratio of 1 to 2.
// The right pane lists no subfolders; those are reached through the tree.
QWidget *LocalFilesCard::buildWide()
{
    auto *frame = new QFrame;
    frame->setObjectName(u"projectFilesPanes"_s);
    frame->setFrameShape(QFrame::StyledPanel);
    // The height stays at 300 however many entries there are; each pane scrolls on its own instead
    // of making the form longer.
    frame->setFixedHeight(300);
    auto *panes = new QHBoxLayout(frame);
    auto *left = new QWidget;
    auto *tree = new QVBoxLayout(left);
    tree->setContentsMargins(0, 0, 0, 0);
    auto *treeHeader = new QHBoxLayout;
    treeHeader->addWidget(
        fileIconLabel(u"account_tree"_s, ui::theme().colors.onSurfaceVariant, 18));
    treeHeader->addWidget(new QLabel(texts::folders(_l10n)), 1);
    tree->addLayout(treeHeader);
    // The root is not a folder in the tree, so it counts as selected when no folder id is current.
    // Its count of 0 hides the number, and the empty callback leaves out the remove button.
    tree->addWidget(treeNode(texts::files(_l10n), !_tree.currentFolderId(), 0, 0, false,
        [this] {
            _tree.openRoot();
            redraw();
        },
        {}));
    addTreeNodes(tree, _tree.folders(), 1);
    tree->addStretch(1);
    auto *leftScroll = new QScrollArea;
    // Lets the content fill the viewport; without it the content would keep to its own size and
    // the stretches would have no spare room to share.
    leftScroll->setWidgetResizable(true);
    leftScroll->setFrameShape(QFrame::NoFrame);
    leftScroll->setWidget(left);
    panes->addWidget(leftScroll, 1);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    panes->addWidget(line);

    auto *right = new QWidget;
    auto *list = new QVBoxLayout(right);
    list->setContentsMargins(0, 0, 0, 0);
    const QList<LocalFile> files = _tree.currentFiles();
    auto *listHeader = new QHBoxLayout;
    listHeader->addWidget(fileIconLabel(u"folder_open"_s, ui::theme().colors.onSurfaceVariant, 18));
    auto *open
        = new QLabel(_tree.pathNames().isEmpty() ? texts::files(_l10n) : _tree.pathNames().last());
    open->setObjectName(u"projectFilesOpenFolder"_s);
    listHeader->addWidget(open, 1);
    listHeader->addWidget(new QLabel(texts::fileCount(_l10n, int(files.size()))));
    list->addLayout(listHeader);
    if (files.isEmpty()) {
        // Together with the stretch after the branch this centres the empty message vertically.
        // With files present only the later one exists, and the rows stay at the top.
        list->addStretch(1);
        list->addWidget(fileIconLabel(u"upload"_s, ui::theme().colors.onSurfaceVariant, 32), 0,
            Qt::AlignHCenter);
        list->addWidget(new QLabel(texts::noFilesInFolder(_l10n)), 0, Qt::AlignHCenter);
        auto *upload = new ui::Button(texts::uploadFiles(_l10n), ui::Button::Variant::Text);
        upload->setObjectName(u"projectFilesEmptyUpload"_s);
        upload->setIconName(u"add"_s);
        upload->setEnabled(_tree.totalFiles() < kMaxLocalFiles);
        connect(upload, &ui::Button::clicked, this, &LocalFilesCard::pickFiles);
        list->addWidget(upload, 0, Qt::AlignHCenter);
    } else {
        for (int index = 0; index < files.size(); ++index)
            list->addWidget(fileRow(files.at(index), index));
    }
    list->addStretch(1);
    auto *rightScroll = new QScrollArea;
    rightScroll->setWidgetResizable(true);
    rightScroll->setFrameShape(QFrame::NoFrame);
    rightScroll->setWidget(right);
    panes->addWidget(rightScroll, 2);
    return frame;
}

// Adds each folder directly before its children, one level deeper, so the flat layout reads as a
// tree. An empty list ends the recursion.
void LocalFilesCard::addTreeNodes(QVBoxLayout *layout, const QList<LocalFolder> &folders, int depth)
{
    for (const LocalFolder &folder : folders) {
        // Copied for the handlers, which run long after this loop; a reference into the list could
        // be dangling by then.
        const QString id = folder.id;
        layout->addWidget(treeNode(
            folder.name, _tree.currentFolderId() == id, countFilesInFolder(folder), depth,
            !folder.children.isEmpty(), [this, id] { openFolder(id); },
            [this, id] {
                _tree.removeFolder(id);
                redraw();
            }));
        addTreeNodes(layout, folder.children, depth + 1);
    }
}

// Draws one line of the tree for the root as well as for folders. The callbacks have to change
// _tree and redraw themselves, since this method only connects them.
QWidget *LocalFilesCard::treeNode(const QString &name, bool selected, int count, int depth,
    bool hasChildren, std::function<void()> onOpen, std::function<void()> onRemove)
{
    const auto &colors = ui::theme().colors;
    auto *node = rowButton(u"projectFilesNode_"_s + name);
    if (selected)
        node->setStyleSheet(u"QPushButton { background: %1; border-left: 3px solid %2; }"_s.arg(
            colors.primaryContainer.name(), colors.primary.name()));
    auto *row = new QHBoxLayout(node);
    // Each level moves the line further in by spacing.lg: the root starts at spacing.md, a folder
    // at depth 2 at spacing.md plus twice spacing.lg.
    row->setContentsMargins(ui::theme().spacing.md + ui::theme().spacing.lg * depth,
        ui::theme().spacing.xs, ui::theme().spacing.xs, ui::theme().spacing.xs);
    // The arrow only marks that there are children. It has no click handler, and addTreeNodes()
    // shows the levels below in any case.
    row->addWidget(
        hasChildren ? fileIconLabel(u"expand_more"_s, colors.onSurfaceVariant, 16) : new QLabel, 0);
    row->addWidget(
        fileIconLabel(u"folder"_s, selected ? colors.primary : colors.onSurfaceVariant, 18));
    auto *label = new QLabel(name);
    if (selected)
        label->setStyleSheet(u"color: %1; font-weight: 600;"_s.arg(colors.primary.name()));
    row->addWidget(label, 1);
    if (count > 0)
        row->addWidget(new QLabel(QString::number(count)));
    if (onRemove) {
        auto *remove = removeButton(u"projectFilesRemoveFolder_"_s + name, texts::remove(_l10n));
        connect(remove, &ui::IconButton::clicked, this, onRemove);
        row->addWidget(remove);
    }
    connect(node, &QPushButton::clicked, this, onOpen);
    return node;
}

// The narrow list's counterpart to treeNode(): a click opens the folder in place of the current
// list.
QWidget *LocalFilesCard::folderRow(const LocalFolder &folder)
{
    // The handlers keep this copy, because the folder passed in comes from a list local to
    // buildNarrow().
    const QString id = folder.id;
    auto *tile = rowButton(u"projectFilesFolder_"_s + folder.name);
    auto *row = new QHBoxLayout(tile);
    row->addWidget(fileIconLabel(u"folder"_s, ui::theme().colors.primary));
    auto *lines = new QVBoxLayout;
    lines->addWidget(new QLabel(folder.name));
    const int count = countFilesInFolder(folder);
    auto *items = new QLabel(texts::fileCount(_l10n, count));
    keepMutedText(items);
    lines->addWidget(items);
    row->addLayout(lines, 1);
    row->addWidget(fileIconLabel(u"chevron_right"_s, ui::theme().colors.onSurfaceVariant, 20));
    auto *remove = removeButton(u"projectFilesRemoveFolder_"_s + folder.name, texts::remove(_l10n));
    connect(remove, &ui::IconButton::clicked, this, [this, id] {
        _tree.removeFolder(id);
        redraw();
    });
    row->addWidget(remove);
    connect(tile, &QPushButton::clicked, this, [this, id] { openFolder(id); });
    return tile;
}

// The index is the file's place in the currently open folder, as the loops of both layouts count
// it, and not a place in the whole tree.
QWidget *LocalFilesCard::fileRow(const LocalFile &file, int index)
{
    auto *tile = new QWidget;
    tile->setObjectName(u"projectFilesFile_"_s + file.name);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(0, ui::theme().spacing.xxs, 0, ui::theme().spacing.xxs);
    const LocalFileLook look = localFileLook(file.name);
    // A file that looks like an image by its name but cannot be decoded gives a null picture and
    // falls back to the icon below.
    const QPixmap picture = look.image ? thumbnail(file) : QPixmap();
    if (!picture.isNull()) {
        auto *thumb = new QLabel;
        thumb->setObjectName(u"projectFilesThumbnail"_s);
        thumb->setPixmap(picture);
        thumb->setFixedSize(kThumb, kThumb);
        row->addWidget(thumb);
    } else {
        // A file kind without a colour of its own takes the theme's, which is one reason why a
        // palette change has to rebuild the rows.
        const QColor color
            = look.color ? QColor::fromRgba(*look.color) : ui::theme().colors.onSurfaceVariant;
        row->addWidget(fileIconLabel(look.icon, color));
    }
    auto *lines = new QVBoxLayout;
    auto *name = new QLabel(file.name);
    // Keeps QLabel from detecting rich text, so a file called "<b>a</b>.txt" shows its name as it
    // is.
    name->setTextFormat(Qt::PlainText);
    lines->addWidget(name);
    auto *size = new QLabel(fileSizeText(file.bytes.size(), _l10n));
    keepMutedText(size);
    lines->addWidget(size);
    row->addLayout(lines, 1);
    auto *remove = removeButton(u"projectFilesRemoveFile_"_s + file.name, texts::remove(_l10n));
    // The captured index holds only for the present list: removing file 1 moves file 2 to its
    // place. The redraw that follows gives each remaining row its new index.
    connect(remove, &ui::IconButton::clicked, this, [this, index] {
        _tree.removeFile(index);
        redraw();
    });
    row->addWidget(remove);
    return tile;
}

// Makes a square preview that is filled completely: the picture is scaled until its shorter side
// fits, and what sticks out on the longer side is cut off evenly.
QPixmap LocalFilesCard::thumbnail(const LocalFile &file)
{
    if (const auto found = _thumbnails.constFind(file.bytes.constData());
        found != _thumbnails.constEnd())
        return *found;
    QBuffer buffer;
    buffer.setData(file.bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // When the size is not known before decoding, the picture is read unscaled and the crop below
    // takes its middle.
    if (size.isValid()) {
        // The larger factor makes the picture cover the square. For 300 x 200 the factors are
        // 0.133 and 0.2; 0.2 gives 60 x 40, whereas 0.133 would leave a gap.
        const qreal scale = std::max(qreal(kThumb) / size.width(), qreal(kThumb) / size.height());
        // Set before read(), so the reader delivers the small picture directly. Adding 0.5 rounds
        // to the nearest pixel; plain truncation could turn 39.99 into 39 and leave the square one
        // pixel short.
        reader.setScaledSize(QSize(std::max(1, int(size.width() * scale + 0.5)),
            std::max(1, int(size.height() * scale + 0.5))));
    }
    QImage image = reader.read();
    QPixmap picture;
    if (!image.isNull()) {
        // Centres the crop: a 60 x 40 picture is cut from x = 10 and y = 0, losing 10 pixels on
        // either side.
        const QRect crop(
            (image.width() - kThumb) / 2, (image.height() - kThumb) / 2, kThumb, kThumb);
        picture = QPixmap::fromImage(image.copy(crop));
    }
    _thumbnails.insert(file.bytes.constData(), picture);
    return picture;
}
