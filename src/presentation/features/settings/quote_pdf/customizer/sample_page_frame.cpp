/*
 * Hosts one SamplePdfPage in a frame whose size is set by hand, and builds the switch between the
 * two preview modes. refresh() hands the page the form's settings, sample data and selected
 * element as they are now, then fits the frame again, since they can change the page's height for
 * the same width. Taps go the other way, from the page to the form, which must therefore be alive
 * whenever the page is refreshed or tapped.
 */
#include "presentation/features/settings/quote_pdf/customizer/sample_page_frame.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_form.h"
#include "presentation/features/settings/quote_pdf/sample/sample_page_inputs.h"
#include "presentation/features/settings/quote_pdf/sample/sample_pdf_page.h"

#include "ui/buttons/segmented_button.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SamplePageFrame::SamplePageFrame(QuotePdfCustomizerForm &form, QWidget *parent)
    : QWidget(parent)
    , _form(form)
    , _page(new SamplePdfPage)
{
    setObjectName(u"samplePageFrame"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_page);
    refresh();
}

void SamplePageFrame::fitWidth(int width)
{
    const int side = std::clamp(width, 1, kMaxWidth);
    // The height is asked for the clamped width: 800 is laid out as 520, and 0 as 1.
    setFixedSize(side, _page->heightForWidth(side));
}

void SamplePageFrame::refresh()
{
    const CustomizerSampleData &data = _form.sampleData();
    QuotePdfCustomizerForm *form = &_form;
    _page->showInputs(SamplePageInputs {
        .settings = _form.settings(),
        .companyName = data.companyName,
        .companyAddress = data.companyAddress,
        .companyPhone = data.companyPhone,
        .companyEmail = data.companyEmail,
        .companyCountry = data.companyCountry,
        .logoBytes = data.logoBytes,
        .logoUrl = data.logoUrl,
        .isLoadingLogo = data.isLoadingLogo,
        .currencySymbol = data.currencySymbol,
        .selectedElement = _form.selectedElement(),
        .onElementTap = [form](const QString &key) { form->onElementTap(key); },
    });
    // Keeps the present width, up to the maximum, and works out the height anew.
    if (width() > 1)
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
    // As wide as its row lets it be; the labels shorten when that is too narrow.
    toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Indexes follow the addSegment() calls, so any mode but "real" selects 0. Set before
    // connecting, so the first selection does not call `choose`.
    toggle->setSelected({ mode == u"real"_s ? 1 : 0 });
    QObject::connect(toggle, &ui::SegmentedButton::selectionChanged, toggle,
        [choose = std::move(choose)](const QSet<int> &selected) {
            // An empty selection names no mode and is not reported.
            if (!selected.isEmpty())
                choose(selected.contains(1) ? u"real"_s : u"editor"_s);
        });
    return toggle;
}
