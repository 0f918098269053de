/*
 * Builds one row of the delivery check and repaints it from the check it is given. The constructor
 * lays out the box's line and its status segments; the part with the count, the photo and the note
 * is built when a status first needs it. Clicks and typing leave the row as signals and change no
 * check here. The screen alters its own copy and hands it back through showCheck(), the one place
 * where the state of a check reaches the widgets.
 */
#include "presentation/features/orders/fulfillment/delivery_check_box_row.h"

#include "core/theme/tv_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/fulfillment_marks.h"
#include "presentation/common/catalog/sku_tag.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/tv_network_image.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSegmentHeight = 52;
constexpr int kSegmentBorder = 2;
constexpr int kCheckSkuWidth = 88;
constexpr int kStepIcon = 28;
constexpr int kPhotoButtonHeight = 56;
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;

/// A status segment: filled in its status colour when chosen, on the surface when not.
class CheckSegment : public QAbstractButton {
public:
    CheckSegment(const QString &label, QString status)
        : _status(std::move(status))
    {
        setText(label);
        // A click toggles the segment by itself, even off when the chosen one is clicked again.
        // The showCheck() that follows the signal sets every segment from the check's status,
        // which puts that right.
        setCheckable(true);
        setAccessibleName(label);
        // A narrow row cuts the longer labels short.
        setToolTip(label);
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(kSegmentHeight);
        // The ignored width lets the layout make a segment narrower than its label; with equal
        // stretch the segments come out equally wide, whatever their texts.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setObjectName(u"deliveryCheckSegment_"_s + _status);
    }

    // The width is nominal, as the horizontal policy ignores it; the height matches the fixed one.
    QSize sizeHint() const override { return { kSegmentHeight, kSegmentHeight }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TvColors &palette = TvColors::of(ui::theme());
        // "ok" takes the success tone, a problem such as "damaged" the danger tone, and what
        // remains, "not_on_truck", the warning tone.
        const QColor tone = palette[_status == u"ok"_s ? u"success"
                : deliverycheck::isProblem(_status)    ? u"danger"
                                                       : u"warning"];
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 2 px pen is centred on the outline, so the box is inset by 1 px; otherwise the outer
        // half of the border would be cut off at the widget's edge.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(QPen(isChecked() ? tone : palette[u"line"], kSegmentBorder));
        painter.setBrush(isChecked() ? tone : palette[u"surface"]);
        painter.drawRoundedRect(box, 6, 6);
        QFont font = ui::theme().font(ui::theme().text.labelLarge);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(isChecked() ? palette[u"on-primary"] : palette[u"ink"]);
        // The text is cut to the same width it is centred in: a segment 100 px wide leaves 92 px
        // for its label.
        const QRect inner = rect().adjusted(4, 0, -4, 0);
        painter.drawText(inner, Qt::AlignCenter,
            QFontMetrics(font).elidedText(text(), Qt::ElideRight, inner.width()));
    }

private:
    QString _status;
};

} // namespace

DeliveryCheckBoxRow::DeliveryCheckBoxRow(
    const AppLocalizations &l10n, OrderBox box, QWidget *parent)
    : QWidget(parent)
    , _box(std::move(box))
    , _lines(new QVBoxLayout(this))
{
    const ui::Theme &theme = ui::theme();
    setObjectName(u"deliveryCheckBox_"_s + QString::number(_box.box));
    _lines->setContentsMargins(0, theme.spacing.md, 0, theme.spacing.md);
    _lines->setSpacing(theme.spacing.sm);

    auto *description = new QLabel(_box.description.value_or(QString()));
    // QLabel guesses the format by default; plain text shows a description that looks like markup
    // as it was written.
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    // Together with the stretch below, the description takes the width the SKU and the count
    // leave, and wraps instead of widening the row.
    description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *count = new QLabel(u"× "_s + QString::number(_box.qty));
    count->setTextFormat(Qt::PlainText);
    count->setFont(theme.font(theme.text.titleMedium));
    auto *first = ui::row(nullptr, theme.spacing.md,
        { new SkuTag(_box.sku.value_or(u"?"_s), kCheckSkuWidth), description, count });
    first->setStretchFactor(description, 1);
    _lines->addLayout(first);

    auto *segments = ui::row(nullptr, theme.spacing.xs);
    // showCheck() matches segments to statuses by index, so they must be appended in the order of
    // this list, one for each status.
    for (const QString &status : deliverycheck::statuses()) {
        auto *segment = new CheckSegment(texts::ffCheck(l10n, status), status);
        // clicked() comes from a press and not from setChecked(), so showing a check never sends a
        // choice back to the screen.
        connect(segment, &QAbstractButton::clicked, this,
            [this, status] { emit statusChosen(status); });
        segments->addWidget(segment, 1);
        _segments << segment;
    }
    _lines->addLayout(segments);
}

// Called by showCheck() the first time a status counts boxes. From then on the part is shown or
// hidden, not rebuilt, so its widgets outlive a change to "ok" and back.
void DeliveryCheckBoxRow::buildProblemPart(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    _problem = new QWidget;
    auto *column = ui::column(_problem, theme.spacing.sm);
    auto *label = new QLabel(texts::ffQtyAffected(l10n));
    label->setObjectName(u"deliveryCheckCountLabel"_s);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    _countLabel = label;
    _minus = new ui::IconButton(u"remove_circle_outline"_s);
    _minus->setToolTip(u"−1"_s);
    _minus->setObjectName(u"deliveryCheckMinus"_s);
    _minus->setIconSize(QSize(kStepIcon, kStepIcon));
    _plus = new ui::IconButton(u"add_circle_outline"_s);
    _plus->setToolTip(u"+1"_s);
    _plus->setObjectName(u"deliveryCheckPlus"_s);
    _plus->setIconSize(QSize(kStepIcon, kStepIcon));
    _affected = new QLabel;
    _affected->setObjectName(u"deliveryCheckAffected"_s);
    _affected->setFont(theme.font(theme.text.titleMedium));
    _photo = new ui::Button(texts::ffPhoto(l10n), ui::Button::Variant::Outlined);
    _photo->setObjectName(u"deliveryCheckPhoto"_s);
    _photo->setFixedHeight(kPhotoButtonHeight);
    auto *uploading = new ui::CircularProgress;
    uploading->setDiameter(18);
    // No member is kept for the ring: showCheck() finds it by its type among the button's
    // children.
    _photo->setIconCover(uploading);
    // The row sends the direction only. The number itself is worked out and kept within its limits
    // by deliverycheck::step().
    connect(_minus, &ui::IconButton::clicked, this, [this] { emit stepped(-1); });
    connect(_plus, &ui::IconButton::clicked, this, [this] { emit stepped(1); });
    connect(_photo, &ui::Button::clicked, this, &DeliveryCheckBoxRow::photoRequested);
    auto *quantity = ui::row(nullptr, theme.spacing.xs, { label, _minus, _affected, _plus });
    quantity->setStretchFactor(label, 1);
    quantity->addSpacing(theme.spacing.sm);
    quantity->addWidget(_photo);
    column->addLayout(quantity);
    _note = new ui::TextField(texts::ffNote(l10n));
    _note->setObjectName(u"deliveryCheckNote"_s);
    connect(_note, &ui::TextField::textChanged, this, &DeliveryCheckBoxRow::noteEdited);
    column->addWidget(_note);
    _lines->addWidget(_problem);
}

// Brings the whole row in line with the check and may be called as often as needed. The segments
// come first, then the counted part, last the thumbnail.
void DeliveryCheckBoxRow::showCheck(const BoxCheck &check)
{
    for (qsizetype index = 0; index < _segments.size(); ++index) {
        // An unset status equals none of the strings, so a box not marked yet shows every segment
        // unchosen.
        _segments[index]->setChecked(check.status == deliverycheck::statuses().at(index));
        _segments[index]->update();
    }
    const bool problem = check.status && deliverycheck::isProblem(*check.status);
    // A box left for a later truck counts the boxes it leaves, with nothing to photograph.
    const bool counted = check.status && deliverycheck::countsBoxes(*check.status);
    const AppLocalizations l10n = AppLocalizations::of(this);
    if (counted && !_problem)
        buildProblemPart(l10n);
    // Until the part is built, the pointers used below are null.
    if (!_problem)
        return;
    // "ok" hides the whole part. "not_on_truck" shows the label and the stepper without photo,
    // note or thumbnail, and "damaged" shows them all.
    _problem->setVisible(counted);
    _countLabel->setText(problem ? texts::ffQtyAffected(l10n) : texts::ffQtyLater(l10n));
    _photo->setVisible(problem);
    _note->setVisible(problem);
    if (_thumbnail)
        _thumbnail->setVisible(problem);
    // On a line of 5 with no number set this shows 5, with minus enabled and plus disabled; after
    // one step down it shows 4 and both are enabled.
    _affected->setText(QString::number(deliverycheck::shownAffected(check, _box)));
    _minus->setEnabled(deliverycheck::canLower(check, _box));
    _plus->setEnabled(deliverycheck::canRaise(check, _box));
    _photo->setEnabled(!check.uploading);
    _photo->setIconName(check.photoUrl ? u"check_circle"_s : u"photo_camera"_s);
    if (check.photoUrl)
        _photo->setContentColor(TvColors::of(ui::theme())[u"success"]);
    if (QWidget *cover = _photo->findChild<ui::CircularProgress *>())
        cover->setVisible(check.uploading);
    // The field is written only when it differs, so one that already holds the note is left alone
    // on each refresh.
    if (_note->text() != check.note)
        _note->setText(check.note);
    // An unchanged address keeps the thumbnail, so a step or a new status does not build the image
    // again. No photo and an empty address count as the same.
    if (check.photoUrl.value_or(QString()) == _thumbnailUrl)
        return;
    // Deleting a widget also takes it out of its layout; for the first photo the pointer is null
    // and nothing happens.
    delete _thumbnail;
    _thumbnail = nullptr;
    _thumbnailUrl = check.photoUrl.value_or(QString());
    if (_thumbnailUrl.isEmpty())
        return;
    _thumbnail = new TvNetworkImage({ .imageUrl = _thumbnailUrl,
        .width = kThumbWidth,
        .height = kThumbHeight,
        .errorView = IconView::themed(
            u"broken_image"_s, 32, [] { return ui::theme().colors.onSurfaceVariant; }) });
    _thumbnail->setObjectName(u"deliveryCheckThumbnail"_s);
    auto *column = qobject_cast<QVBoxLayout *>(_problem->layout());
    // Index 0 is the quantity row, so the thumbnail goes between that row and the note.
    column->insertWidget(1, _thumbnail, 0, Qt::AlignLeft);
}
