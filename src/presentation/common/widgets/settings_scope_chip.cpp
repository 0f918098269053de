/*
 * Draws the pill that names a setting's scope, and the title row that holds it.
 * settingsScopeLook() supplies the background and the icon with its ink, read from the current
 * theme when asked. The title picks the chip's form from the window's width on show and on window
 * resizes, while both widgets renew their texts on LocaleChange.
 */
#include "presentation/common/widgets/settings_scope_chip.h"

#include "core/navigation/router_of.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "router/router.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kScopeIcon = 12;

// This and personalScopeText() name the same colour roles as the foreground in
// settingsScopeLook(); change them together, or the label and the icon differ in ink.
QColor companyScopeText()
{
    return ui::theme().colors.onTertiaryContainer;
}

QColor personalScopeText()
{
    return ui::theme().colors.onSurfaceVariant;
}

} // namespace

SettingsScopeLook settingsScopeLook(SettingsScope scope)
{
    const ui::ColorScheme &c = ui::theme().colors;
    if (scope == SettingsScope::company)
        return { c.tertiaryContainer, c.onTertiaryContainer, u"business"_s };
    return { c.surfaceContainerHighest, c.onSurfaceVariant, u"person_outline"_s };
}

QString settingsScopeHint(SettingsScope scope, const AppLocalizations &l10n)
{
    return scope == SettingsScope::company ? texts::scopeCompanyHint(l10n)
                                           : texts::scopePersonalHint(l10n);
}

SettingsScopeChip::SettingsScopeChip(SettingsScope scope, bool compact, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _compact(compact)
{
    setObjectName(u"settingsScopeChip"_s);
    // The chip keeps to its size hint, which leaves the spare width of a row to its neighbours.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const bool company = scope == SettingsScope::company;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xxs, ui::theme().spacing.sm,
        ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.xs);
    // The person and the building are drawn in the chip's ink of the theme now shown.
    auto *icon = new QLabel;
    icon->setObjectName(u"settingsScopeIcon"_s);
    const auto paintIcon = [icon, scope] {
        const SettingsScopeLook now = settingsScopeLook(scope);
        icon->setPixmap(ui::icon(now.iconName, now.foreground, kScopeIcon).pixmap(kScopeIcon));
    };
    paintIcon();
    // The pixmap has its colour baked in, so it is made anew for each theme. With the icon as
    // context the connection ends when the icon is destroyed.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, icon, paintIcon);
    row->addWidget(icon);
    if (!compact) {
        const ui::Theme &t = ui::theme();
        _label = new QLabel;
        _label->setObjectName(u"settingsScopeLabel"_s);
        QFont font = t.font(t.text.labelSmall);
        font.setPixelSize(10);
        font.setWeight(QFont::DemiBold);
        _label->setFont(font);
        keepTextColor(_label, company ? companyScopeText : personalScopeText);
        row->addWidget(_label);
    }
    // Comes after the label is made, since localize() skips a missing one; a compact chip gets
    // only its tooltip.
    localize();
}

void SettingsScopeChip::localize()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool company = _scope == SettingsScope::company;
    setToolTip(settingsScopeHint(_scope, l10n));
    if (_label)
        _label->setText(company ? texts::scopeCompany(l10n) : texts::scopePersonal(l10n));
}

void SettingsScopeChip::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        localize();
}

void SettingsScopeChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    // Qt caps a radius at half the side, so a chip 18 high has a vertical radius of 9 and curves
    // over its full height.
    pill.addRoundedRect(QRectF(rect()), 20, 20);
    painter.fillPath(pill, settingsScopeLook(_scope).background);
}

SettingsScopeTitle::SettingsScopeTitle(const QString &title, SettingsScope scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _back(new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard, this))
    , _label(new QLabel(title))
{
    setObjectName(u"settingsScopeTitle"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    _back->setObjectName(u"settingsBack"_s);
    // The parent is asked for the language, as this widget is still being built.
    _back->setToolTip(texts::back(pageTexts(parent)));
    _back->hide();
    connect(_back, &ui::IconButton::clicked, this, [this] {
        // Asked afresh on the click, since the router's stack may have changed after the arrow was
        // shown.
        if (router::Router *router = routerOf(this); router && router->canPop())
            router->pop();
    });
    row->addWidget(_back);
    _label->setObjectName(u"settingsScopeTitleText"_s);
    // The text's width is ignored, so a long title is cut short rather than widening the page; the
    // stretch gives it what the arrow and chip leave.
    _label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(_label, 1);
}

// Resolves the text once for the other constructor, then keeps the function so that changeEvent()
// can call it for a new language.
SettingsScopeTitle::SettingsScopeTitle(TitleText title, SettingsScope scope, QWidget *parent)
    : SettingsScopeTitle(title(pageTexts(parent)), scope, parent)
{
    _titleText = title;
}

QString SettingsScopeTitle::title() const
{
    return _label->text();
}

void SettingsScopeTitle::withoutBack()
{
    // Hiding alone would not last, because showEvent() decides the arrow's visibility again.
    _backOffered = false;
    _back->hide();
}

void SettingsScopeTitle::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    _back->setToolTip(texts::back(pageTexts(this)));
    // A title given as a plain string has no function to ask and stays as it is.
    if (_titleText)
        _label->setText(_titleText(pageTexts(this)));
}

void SettingsScopeTitle::showEvent(QShowEvent *event)
{
    window()->installEventFilter(this);
    // Only a page that lies over another goes back to it; one opened from the sidebar has none.
    const router::Router *router = routerOf(this);
    _back->setVisible(_backOffered && router && router->canPop());
    followWindowWidth();
    QWidget::showEvent(event);
}

bool SettingsScopeTitle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::Resize)
        followWindowWidth();
    return QWidget::eventFilter(watched, event);
}

// The chip is made again only when the form changes.
void SettingsScopeTitle::followWindowWidth()
{
    const bool compact = window()->width() < kCompactBelow;
    if (_chip && _chip->isCompact() == compact)
        return;
    // Deleting also takes the old chip out of the layout, so the new one lands last in the row. A
    // pointer obtained earlier from chip() is invalid from here on.
    delete _chip;
    _chip = new SettingsScopeChip(_scope, compact, this);
    layout()->addWidget(_chip);
}
