/*
 * Builds a permission page from its content and two callbacks, and paints its emblem and tiles
 * into pixmaps. The constructor fills a centred column and has `makeButtonRow` create the buttons,
 * so `_continue` exists by the time the initial focus is queued. `setLoading` then switches
 * buttons, loader and label together. The enabled state it sets also governs the keyboard, since
 * `keyPressEvent` clicks enabled buttons only. A page built without a skip callback leaves `_skip`
 * null, which the later methods test for.
 */
#include "presentation/features/permissions/widgets/permission_request_scaffold.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/style_sheet.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The brand's own colours: these pages look the same in the light and the dark theme.
const QColor kPermissionPageNavy = argb(fixedcolors::kNavy);
const QColor kGold = argb(fixedcolors::kBrass);

// The pixmap is larger than the circle in it: 128 against 88 leaves 20 on each side for the glow.
constexpr int kPermissionEmblemSize = 128;
constexpr int kEmblemCircle = 88;
constexpr int kEmblemIcon = 44;
constexpr int kTileSize = 40;
constexpr int kTileIcon = 22;
constexpr int kPrimaryHeight = 56;
// Border width on each side. The style sheet takes it off the minimum height twice, 56 - 2 * 2 =
// 52, because a style sheet's min-height leaves the border out; with the border the button is 56
// high again.
constexpr int kFocusRing = 2;

// Makes a square transparent pixmap and lets `paint` draw in logical units. At a device pixel
// ratio of 2, a size of 128 gives 256 by 256 real pixels, and the ratio set on the pixmap scales
// the painter, so callers keep to coordinates from 0 to 128.
QPixmap paintedPixmap(int size, const std::function<void(QPainter &)> &paint)
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paint(painter);
    return pixmap;
}

// The icon in gold inside a gold-tinted circle with a soft glow around it.
QPixmap emblemPixmap(const QString &iconName)
{
    return paintedPixmap(kPermissionEmblemSize, [&](QPainter &painter) {
        const QPointF centre(kPermissionEmblemSize / 2.0, kPermissionEmblemSize / 2.0);
        QRadialGradient glow(centre, kPermissionEmblemSize / 2.0);
        // The glow is even up to 0.55 of the radius (about 35 of 64) and fades to nothing at the
        // edge. The circle of radius 44 covers that even part, so only the fading ring shows
        // outside it, starting at an opacity of about 0.17.
        glow.setColorAt(0.55, ui::withAlpha(kGold, 0.25));
        glow.setColorAt(1.0, ui::withAlpha(kGold, 0.0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, kPermissionEmblemSize / 2.0, kPermissionEmblemSize / 2.0);
        painter.setBrush(ui::withAlpha(kGold, 0.15));
        painter.drawEllipse(centre, kEmblemCircle / 2.0, kEmblemCircle / 2.0);
        // Centred by half its size: the box runs from 64 - 22 = 42 to 86 on both axes.
        const QRectF iconBox(centre.x() - kEmblemIcon / 2.0, centre.y() - kEmblemIcon / 2.0,
            kEmblemIcon, kEmblemIcon);
        ui::paintIcon(painter, iconBox, iconName, kGold);
    });
}

QPixmap tilePixmap(const QString &iconName)
{
    return paintedPixmap(kTileSize, [&](QPainter &painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(kGold, 0.15));
        painter.drawRoundedRect(QRectF(0, 0, kTileSize, kTileSize), 10, 10);
        // (40 - 22) / 2 = 9 on every side centres the icon in the tile.
        const qreal inset = (kTileSize - kTileIcon) / 2.0;
        ui::paintIcon(painter, QRectF(inset, inset, kTileIcon, kTileIcon), iconName, kGold);
    });
}

// The text is white at the given opacity, not a theme colour, because the page behind it is navy
// in either theme.
QLabel *makeText(const QString &text, const ui::TextStyle &style, qreal opacity, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    label->setStyleSheet(
        u"color: %1;"_s.arg(ui::cssColor(ui::withAlpha(argb(fixedcolors::kWhite), opacity))));
    return label;
}

QWidget *makeBenefitItem(const PermissionBenefit &benefit, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(u"permissionBenefit"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->setSpacing(ui::theme().spacing.md);
    auto *tile = new QLabel(row);
    tile->setPixmap(tilePixmap(benefit.icon));
    tile->setFixedSize(kTileSize, kTileSize);
    layout->addWidget(tile);
    // The stretch gives the text all the width beside the fixed tile, so long lines wrap there.
    layout->addWidget(makeText(benefit.text, ui::theme().text.bodyLarge, 0.7, row), 1);
    return row;
}

} // namespace

PermissionRequestScaffold::PermissionRequestScaffold(const Content &content,
    std::function<void()> onContinue, std::function<void()> onSkip, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"permissionRequestScaffold"_s);
    QVBoxLayout *column = addCentredColumn(this);
    // Pairs with the stretch at the end of the column: the two share the spare height and keep the
    // content in the middle.
    column->addStretch();
    if (auto *scroll = findChild<QScrollArea *>()) { // let the navy through
        scroll->viewport()->setAutoFillBackground(false);
        scroll->widget()->setAutoFillBackground(false);
    }

    auto *emblem = new QLabel(this);
    emblem->setObjectName(u"permissionEmblem"_s);
    emblem->setPixmap(emblemPixmap(content.icon));
    emblem->setAlignment(Qt::AlignCenter);
    column->addWidget(emblem);

    const ui::TextTheme &text = ui::theme().text;
    QLabel *title = makeText(content.title, text.headlineMedium.withWeight(700), 1.0, this);
    title->setObjectName(u"permissionTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    QLabel *description = makeText(content.description, text.bodyLarge, 0.7, this);
    description->setObjectName(u"permissionDescription"_s);
    description->setAlignment(Qt::AlignCenter);
    column->addWidget(description);

    for (const PermissionBenefit &benefit : content.benefits)
        column->addWidget(makeBenefitItem(benefit, this));

    // Must come before the focus timer below, since this call assigns `_continue`.
    column->addLayout(makeButtonRow(std::move(onContinue), std::move(onSkip)));
    // White at 38 % reads 3.1:1 on the navy; 60 % reaches the 4.5:1 that small text needs.
    QLabel *privacy = makeText(content.privacyNote, text.bodySmall, 0.6, this);
    privacy->setObjectName(u"permissionPrivacyNote"_s);
    privacy->setAlignment(Qt::AlignCenter);
    column->addWidget(privacy);
    column->addStretch();

    // Runs once control is back in the event loop, after construction is over. The button is the
    // timer's context object, so nothing is called if it is destroyed before then.
    QTimer::singleShot(0, _continue, qOverload<>(&QWidget::setFocus));
}

QLayout *PermissionRequestScaffold::makeButtonRow(
    std::function<void()> onContinue, std::function<void()> onSkip)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.md);
    // An empty callback means no button at all. The test has to come before the move below, which
    // hands the callback over to the connection.
    if (onSkip) {
        _skip = new ui::Button(texts::maybeLater(l10n), ui::Button::Variant::Text, this);
        _skip->setObjectName(u"permissionSkip"_s);
        _skip->setContentColor(argb(fixedcolors::kWhite));
        connect(_skip, &ui::Button::clicked, this, std::move(onSkip));
        row->addWidget(_skip);
    }

    _continue = new QPushButton(this);
    _continue->setObjectName(u"permissionContinue"_s);
    // The button has no text of its own, as its caption is a child label, so assistive technology
    // needs the name set here.
    _continue->setAccessibleName(texts::continueLabel(l10n));
    _continue->setCursor(Qt::PointingHandCursor);
    // The height goes in the style sheet: the application's minimum for buttons overrides a
    // minimum set on the widget. The focus ring is there all along, unseen, so that focus
    // changes no size.
    _continue->setStyleSheet(
        u"QPushButton { background: %1; border: %6px solid transparent; border-radius: 16px; "
        "padding: 0px; min-height: %5px; }"
        "QPushButton:hover { background: %2; }"
        "QPushButton:focus { border-color: %4; }"
        "QPushButton:disabled { background: %3; }"_s.arg(kGold.name(), kGold.lighter(108).name(),
            ui::cssColor(ui::withAlpha(kGold, 0.6)), argb(fixedcolors::kWhite).name(),
            QString::number(kPrimaryHeight - 2 * kFocusRing), QString::number(kFocusRing)));
    // A loader and a label sit side by side inside the button, which a plain button text could not
    // offer. The stretches at both ends keep them centred as a pair.
    auto *inside = new QHBoxLayout(_continue);
    inside->setSpacing(ui::theme().spacing.sm);
    inside->addStretch();
    _loader = new ui::CircularProgress(_continue);
    _loader->setObjectName(u"permissionLoader"_s);
    _loader->setDiameter(18);
    _loader->setStrokeWidth(2);
    _loader->setColor(kPermissionPageNavy);
    // A hidden widget takes no room in the layout, so the label is centred alone until loading
    // starts.
    _loader->hide();
    // Lets clicks on the loader reach the button beneath it; the label gets the same.
    _loader->setAttribute(Qt::WA_TransparentForMouseEvents);
    inside->addWidget(_loader);
    _continueLabel = new QLabel(texts::continueLabel(l10n), _continue);
    _continueLabel->setObjectName(u"permissionContinueLabel"_s);
    _continueLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    _continueLabel->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(700)));
    _continueLabel->setStyleSheet(u"color: %1;"_s.arg(kPermissionPageNavy.name()));
    inside->addWidget(_continueLabel);
    inside->addStretch();
    connect(_continue, &QPushButton::clicked, this, std::move(onContinue));
    // Takes the width the skip button leaves, or the whole row when there is none.
    row->addWidget(_continue, 1);
    return row;
}

// Can be called repeatedly with the same value, since each part is set outright and nothing is
// toggled. Disabling the buttons is what blocks a second answer by mouse, Enter or Escape.
void PermissionRequestScaffold::setLoading(bool loading)
{
    _loading = loading;
    const AppLocalizations l10n = pageTexts(this);
    _continue->setEnabled(!loading);
    if (_skip)
        _skip->setEnabled(!loading);
    _loader->setVisible(loading);
    _continueLabel->setText(loading ? texts::loadingPreview(l10n) : texts::continueLabel(l10n));
    // Read back from the label, so the spoken name and the visible caption stay the same.
    _continue->setAccessibleName(_continueLabel->text());
}

// Paints the navy itself, which shows through the scroll area because the constructor turned off
// the background fill of its viewport and content.
void PermissionRequestScaffold::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kPermissionPageNavy);
}

// Receives the keys that the focused child did not accept. Escape and Enter without modifiers end
// here even when nothing can be clicked, so they do not travel on to the parent.
void PermissionRequestScaffold::keyPressEvent(QKeyEvent *event)
{
    // Escape answers no where the page offers it, as a dialog's Escape does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // False without a skip button and while loading; the key is then swallowed.
        if (_skip && _skip->isEnabled())
            _skip->click();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        // Null when nothing in the page has focus or the focused widget is no button; Enter then
        // goes to the primary button. With focus on the skip button, Enter skips.
        auto *focused = qobject_cast<QAbstractButton *>(focusWidget());
        QAbstractButton *target = focused ? focused : _continue;
        if (target->isEnabled())
            target->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
