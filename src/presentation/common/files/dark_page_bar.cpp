/*
 * Builds the black bar of a picture page as one row: the back button, a column with title and
 * subtitle, then the actions in the order they are added. Its colours are fixed on the widgets
 * instead of coming from the theme. The back button only emits backClicked; leaving the page is up
 * to whoever connects to it.
 */
#include "presentation/common/files/dark_page_bar.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kSubtitleOpacity = 0.7;
constexpr int kSubtitlePointSize = 12;

} // namespace

DarkPageBar::DarkPageBar(const QString &title, QWidget *parent)
    : QWidget(parent)
    , _title(new QLabel(title, this))
    , _subtitle(new QLabel(this))
    , _row(new QHBoxLayout(this))
{
    QPalette black = palette();
    black.setColor(QPalette::Window, argb(fixedcolors::kBlack));
    black.setColor(QPalette::WindowText, argb(fixedcolors::kWhite));
    setPalette(black);
    // A child widget leaves its background to its parent by default, so without this the black
    // Window colour would not be painted.
    setAutoFillBackground(true);
    auto *back = new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard, this);
    back->setObjectName(u"imagePreviewBack"_s);
    back->setContentColor(argb(fixedcolors::kWhite));
    _title->setObjectName(u"imagePreviewTitle"_s);
    // White on black in both themes: the theme's style sheet would otherwise colour the texts.
    setTextColor(_title, argb(fixedcolors::kWhite));
    const ui::Theme &theme = ui::theme();
    _title->setFont(theme.font(theme.text.titleLarge));
    _title->setMinimumWidth(0);
    _subtitle->setObjectName(u"imagePreviewPosition"_s);
    QFont small = _subtitle->font();
    small.setPointSize(kSubtitlePointSize);
    _subtitle->setFont(small);
    QColor white = argb(fixedcolors::kWhite);
    white.setAlphaF(kSubtitleOpacity);
    setTextColor(_subtitle, white);
    _subtitle->hide();
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addWidget(_title);
    titles->addWidget(_subtitle);
    _row->addWidget(back);
    // The stretch gives the titles all spare width, which keeps the widgets from addAction at the
    // far end.
    _row->addLayout(titles, 1);
    connect(back, &ui::IconButton::clicked, this, &DarkPageBar::backClicked);
}

void DarkPageBar::setTitle(const QString &title)
{
    _title->setText(title);
}

void DarkPageBar::setSubtitle(const QString &subtitle)
{
    _subtitle->setText(subtitle);
    // The layout gives a hidden label no height, so the title does not share the bar with a blank
    // line.
    _subtitle->setVisible(!subtitle.isEmpty());
}

void DarkPageBar::addAction(QWidget *action)
{
    _row->addWidget(action);
}
