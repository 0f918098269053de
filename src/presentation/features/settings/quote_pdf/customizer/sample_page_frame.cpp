#include "presentation/features/settings/quote_pdf/customizer/sample_page_frame.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_bindings.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_view_rules.h"
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_form.h"

#include "ui/buttons/segmented_button.h"
#include "ui/theme.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPageMargin = 16;
constexpr qreal kShadowBlur = 10;
constexpr qreal kShadowOffset = 4;
constexpr qreal kShadowOpacity = 0.2;

} // namespace

SamplePageFrame::SamplePageFrame(QuotePdfCustomizerForm &form, QWidget *parent)
    : QWidget(parent)
    , _form(form)
{
    setObjectName(u"samplePageFrame"_s);
    auto *sheet = new QWidget;
    sheet->setObjectName(u"samplePageSheet"_s);
    sheet->setAttribute(Qt::WA_StyledBackground);
    // The sample is a sheet of paper: white in the dark theme too.
    sheet->setStyleSheet(u"#samplePageSheet { background: %1; }"_s.arg(QColor(Qt::white).name()));
    auto *shadow = new QGraphicsDropShadowEffect(sheet);
    QColor shade(Qt::black);
    shade.setAlphaF(kShadowOpacity);
    shadow->setColor(shade);
    shadow->setBlurRadius(kShadowBlur);
    shadow->setOffset(0, kShadowOffset);
    sheet->setGraphicsEffect(shadow);
    _page = buildSamplePage([this](const QString &key) { _form.onElementTap(key); });
    auto *inside = new QVBoxLayout(sheet);
    inside->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    inside->addWidget(_page);
    auto *outside = new QVBoxLayout(this);
    outside->setContentsMargins(0, 0, 0, 0);
    outside->addWidget(sheet);
    refresh();
}

double SamplePageFrame::aspect() const
{
    return customizerview::pageAspect(_form.settings().pageFormat);
}

int SamplePageFrame::heightForWidth(int width) const
{
    return int(std::lround(std::min(width, kMaxWidth) / aspect()));
}

void SamplePageFrame::fitWidth(int width)
{
    const int side = std::min(width, kMaxWidth);
    setFixedSize(side, heightForWidth(side));
}

void SamplePageFrame::refresh()
{
    showSamplePage(_page, _form.settings(), _form.selectedElement(), _form.sampleData());
    if (width() > 0)
        fitWidth(width());
}

ui::SegmentedButton *previewModeToggle(
    const QWidget *context, const QString &mode, std::function<void(const QString &)> choose)
{
    const AppLocalizations l10n = pageTexts(context);
    auto *toggle = new ui::SegmentedButton;
    toggle->setObjectName(u"previewModeToggle"_s);
    toggle->addSegment(texts::sampleData(l10n), u"edit"_s);
    toggle->addSegment(texts::livePreview(l10n), u"picture_as_pdf"_s);
    toggle->setShowsSelectedIcon(false);
    toggle->setSelected({ mode == u"real"_s ? 1 : 0 });
    QObject::connect(toggle, &ui::SegmentedButton::selectionChanged, toggle,
        [choose = std::move(choose)](const QSet<int> &selected) {
            if (!selected.isEmpty())
                choose(selected.contains(1) ? u"real"_s : u"editor"_s);
        });
    return toggle;
}
