/*
 * Shows a long audit log as a list whose rows are painted from tile widgets that are never shown
 * themselves. The model holds the entries with the language and time zone they are told in. The
 * delegate reckons row heights from three measured sample tiles, without building a tile per row,
 * and makes real tiles only for the rows it paints, keeping a limited number of them. Measures and
 * tiles both depend on the words and the zone, so a change of either has to go through retell,
 * which drops them before the model resets.
 */
#include "presentation/features/administration/audit_log/audit_log_list.h"

#include "presentation/common/audit/audit_log_tile.h"
#include "presentation/common/audit/audit_log_words.h"
#include "presentation/common/audit/elided_line.h"

#include "ui/theme.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <QResizeEvent>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Tiles kept for the rows painted lately; a screen shows far fewer.
constexpr qsizetype kKeptTiles = 96;

// Goes through AuditLog::fromJson, like JSON from elsewhere would. An empty `change` leaves out
// the properties, which gives a sample without a change to show.
AuditLog sampleEntry(const QString &change)
{
    nlohmann::ordered_json json { { "id", "sample" }, { "event", "updated" },
        { "subject_type", "Client" }, { "subject_label", "Sample" }, { "causer_name", "Sample" },
        { "created_at", "2026-03-05T14:07:00Z" } };
    if (!change.isEmpty())
        json["properties"] = { { "attributes", { { "notes", change.toStdString() } } },
            { "old", { { "notes", "" } } } };
    return AuditLog::fromJson(json);
}

// Lays the tile out at `size`, its lines cut to the width they get. A tile that is never shown
// hears of no resize by itself, so its lines are told.
void layOut(AuditLogTile &tile, QSize size)
{
    tile.resize(size);
    tile.layout()->activate();
    for (ElidedLine *line : tile.findChildren<ElidedLine *>()) {
        QResizeEvent resized(line->size(), QSize());
        QCoreApplication::sendEvent(line, &resized);
    }
    // Kept: a layout, not a holder: the lines' new heights are measured again at once, as a
    // tile never shown does not ask for it itself.
    tile.layout()->invalidate();
    tile.layout()->activate();
}

int laidOutHeight(AuditLogTile &tile, int width)
{
    // The hint is asked for twice: the first only gives the tile some height to be laid out at,
    // and the second counts the lines as cut to this width.
    layOut(tile, QSize(width, tile.sizeHint().height()));
    return tile.sizeHint().height();
}

} // namespace

// Takes the list as it now stands. Within one generation a longer list is treated as the old one
// with rows added at its end: going from 50 to 75 entries inserts rows 50 to 74 and leaves the
// others alone. A new generation, or a shorter list, resets the model.
void AuditLogModel::setEntries(const state::PagedItems<AuditLog> &entries, quint64 generation)
{
    const qsizetype before = _entries.size();
    if (generation == _generation && entries.size() >= before) {
        // An equal count in the same generation is taken as no change and the new list is not
        // stored, so entries replaced in place must come with a new generation.
        if (entries.size() == before)
            return;
        beginInsertRows({}, int(before), int(entries.size() - 1));
        _entries = entries;
        endInsertRows();
        return;
    }
    beginResetModel();
    _entries = entries;
    _generation = generation;
    endResetModel();
}

// Every row's text depends on the words and the zone, so the whole model is reset.
void AuditLogModel::setWords(const AppLocalizations &l10n, const QTimeZone &zone)
{
    beginResetModel();
    _l10n = l10n;
    _zone = zone;
    endResetModel();
}

int AuditLogModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent has none to report.
    return parent.isValid() ? 0 : int(_entries.size());
}

QVariant AuditLogModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= _entries.size())
        return {};
    const AuditLog &log = _entries.at(index.row());
    QStringList lines { auditTitle(_l10n, log) + u" · "_s + auditEventLook(_l10n, log).label,
        auditByline(_l10n, log, _zone) };
    for (const AuditChange &change : log.changes())
        lines.append(auditChangeText(_l10n, log, change, _zone));
    return lines.join(u'\n');
}

AuditLogDelegate::AuditLogDelegate(QListView *view)
    : QStyledItemDelegate(view)
    , _view(view)
{ }

AuditLogDelegate::~AuditLogDelegate() = default;

void AuditLogDelegate::forget()
{
    _measures = {};
    _tiles.clear();
}

const AuditLogDelegate::Measures &AuditLogDelegate::measuresFor(
    int width, const AuditLogModel &model) const
{
    // Width is the only key. Anything else that alters a tile's height needs a call to forget()
    // first.
    if (_measures.width == width)
        return _measures;
    // Three sample tiles tell the heights every row is reckoned from.
    AuditLogTile bare(sampleEntry({}), model.words(), model.zone());
    AuditLogTile one(sampleEntry(u"x"_s), model.words(), model.zone());
    // As many letters as the width has pixels, to be too long for one line, with a space after the
    // third to give a place to break.
    AuditLogTile two(
        sampleEntry(QString(width, u'x').replace(3, 1, u' ')), model.words(), model.zone());
    _measures.width = width;
    _measures.base = laidOutHeight(bare, width);
    // Kept as the extra height over a tile without changes: if the bare tile is 60 high and the
    // one with a short change 76, oneLine is 16.
    _measures.oneLine = laidOutHeight(one, width) - _measures.base;
    _measures.twoLines = laidOutHeight(two, width) - _measures.base;
    const auto *line = one.findChild<ElidedLine *>(u"auditChange"_s);
    _measures.textInset = line ? width - line->width() : 0;
    return _measures;
}

// Adds up a row's height without making its tile. With a base of 60, oneLine 16 and twoLines 30,
// an entry with one short and one long change is 60 + 16 + 30 = 106 high.
QSize AuditLogDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const AuditLogModel *>(index.model());
    const int width = _view->viewport()->width() - 2 * _view->spacing();
    if (!model || width <= 0)
        return {};
    const Measures &measures = measuresFor(width, *model);
    const AuditLog &log = model->entry(index.row());
    const QFont font = ui::theme().font(ui::theme().text.bodySmall);
    const QFontMetrics metrics(font);
    int height = measures.base;
    for (const AuditChange &change : log.changes()) {
        const QString text = auditChangeText(model->words(), log, change, model->zone());
        // Text wider than the space left by the inset counts as two lines, however long it is;
        // there is no third height.
        height += metrics.horizontalAdvance(text) > width - measures.textInset ? measures.twoLines
                                                                               : measures.oneLine;
    }
    return { width, height };
}

// Finds or makes the tile for an entry at this width. `_tiles` owns it, so the pointer is good
// only until a later call drops that tile or forget() clears them all.
AuditLogTile *AuditLogDelegate::tileFor(int row, int width, const AuditLogModel &model) const
{
    const AuditLog &log = model.entry(row);
    // Keyed by the entry's id, not its row, so a tile still fits its entry when rows move. The
    // width is part of the key, so a resized list gets new tiles.
    const QString key = log.id + u'@' + QString::number(width);
    // A running count that serves as the clock for `paintedAt`; the lowest value marks the tile
    // unused for longest.
    ++_paints;
    if (const auto found = _tiles.find(key); found != _tiles.end()) {
        found->paintedAt = _paints;
        return found->tile.get();
    }
    // Room is made before the insertion, so the count stays within the limit and the new tile
    // cannot be the one dropped.
    if (_tiles.size() >= kKeptTiles)
        forgetOldestTile();
    auto tile = std::make_shared<AuditLogTile>(log, model.words(), model.zone());
    _tiles.insert(key, { tile, _paints });
    return tile.get();
}

void AuditLogDelegate::forgetOldestTile() const
{
    // The rows on screen were painted last and keep their tiles. One tile goes for each one
    // made, so that no frame pays for taking many down at once.
    const auto oldest = std::min_element(_tiles.begin(), _tiles.end(),
        [](const KeptTile &a, const KeptTile &b) { return a.paintedAt < b.paintedAt; });
    if (oldest != _tiles.end())
        _tiles.erase(oldest);
}

void AuditLogDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const AuditLogModel *>(index.model());
    if (!model)
        return;
    AuditLogTile *tile = tileFor(index.row(), option.rect.width(), *model);
    // A kept tile that already has the row's size is painted as it is; only a new or resized one
    // is laid out.
    if (tile->size() != option.rect.size())
        layOut(*tile, option.rect.size());
    painter->save();
    painter->translate(option.rect.topLeft());
    // DrawChildren alone leaves out the tile's own window background, so what lies behind the row
    // stays visible around its children.
    tile->render(painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter->restore();
}

AuditLogList::AuditLogList(QWidget *parent)
    : QListView(parent)
    , _model(new AuditLogModel(this))
    , _delegate(new AuditLogDelegate(this))
{
    setObjectName(u"auditLogList"_s);
    setModel(_model);
    setItemDelegate(_delegate);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    // Rows differ in height with their number of changes, so the view must ask for the size of
    // each.
    setUniformItemSizes(false);
    // Lays the rows out again when the view is resized, which asks sizeHint for heights at the new
    // width.
    setResizeMode(QListView::Adjust);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSpacing(ui::theme().spacing.xs);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}

void AuditLogList::retell(const AppLocalizations &l10n, const QTimeZone &zone)
{
    // Must come before setWords: the model's reset makes the view ask for sizes and paint again,
    // and at an unchanged width it would get the old measures and tiles.
    _delegate->forget();
    _model->setWords(l10n, zone);
}
