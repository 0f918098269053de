#include "presentation/features/layout/editor/layout_shape_menu.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_editor_panels.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

LayoutShapeMenu::LayoutShapeMenu(Action onTemplate, QWidget *parent)
    : QToolButton(parent)
    , _onTemplate(std::move(onTemplate))
    , _menu(new QMenu(this))
{
    setObjectName(u"layout-shape-menu"_s);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(_menu);
    const QColor ink = ui::theme().colors.onSurfaceVariant;
    setIcon(ui::icon(u"dashboard_customize"_s, ink));
    _mirror = _menu->addAction(ui::icon(u"flip"_s, ink), QString(), this, [this] {
        if (_onMirror)
            _onMirror();
    });
    _mirror->setObjectName(u"layout-mirror"_s);
    _mirror->setEnabled(false);
    _template = _menu->addAction(ui::icon(u"dashboard_customize"_s, ink), QString(), this, [this] {
        if (_onTemplate)
            _onTemplate();
    });
    _template->setObjectName(u"layout-template"_s);
    retranslate();
}

void LayoutShapeMenu::setMirror(Action onMirror)
{
    _onMirror = std::move(onMirror);
    _mirror->setEnabled(bool(_onMirror));
}

void LayoutShapeMenu::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void LayoutShapeMenu::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    setToolTip(texts::tplMenu(l10n));
    _mirror->setText(texts::tplMirror(l10n));
    _template->setText(texts::tplStart(l10n));
}
