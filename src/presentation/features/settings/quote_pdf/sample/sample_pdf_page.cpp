#include "presentation/features/settings/quote_pdf/sample/sample_pdf_page.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "presentation/features/settings/quote_pdf/sample/sample_page_content.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The white sheet's distance from the frame's edges, room for its shadow.
constexpr int kSheetMargin = 16;

/// The white sheet the content lies on.
class SampleSheet : public QWidget {
public:
    SampleSheet()
    {
        setObjectName(u"samplePageSheet"_s);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSpacing(0);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), argb(fixedcolors::kPage));
    }
};

} // namespace

SamplePdfPage::SamplePdfPage(QWidget *parent)
    : QWidget(parent)
    , _aspect(aspectRatio(_inputs.settings.pageFormat))
{
    setObjectName(u"samplePdfPage"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSheetMargin, kSheetMargin, kSheetMargin, kSheetMargin);
    rebuild(std::nullopt);
}

qreal SamplePdfPage::aspectRatio(const QString &pageFormat)
{
    return pageFormat == u"letter" ? 8.5 / 11.0 : 210.0 / 297.0;
}

void SamplePdfPage::showInputs(const SamplePageInputs &inputs)
{
    const std::optional<QString> shownSelection = std::exchange(_inputs, inputs).selectedElement;
    _aspect = aspectRatio(inputs.settings.pageFormat);
    rebuild(shownSelection);
}

void SamplePdfPage::rebuild(const std::optional<QString> &shownSelection)
{
    SamplePageInputs shown = _inputs;
    if (_inputs.onElementTap) {
        // A tap changes the selection, which builds the page again and deletes the block still
        // handling the click: the tap is handed on once that event is over.
        shown.onElementTap = [this, tap = _inputs.onElementTap](const QString &key) {
            QMetaObject::invokeMethod(
                this, [tap, key] { tap(key); }, Qt::QueuedConnection);
        };
    }
    auto *sheet = new SampleSheet;
    sheet->layout()->addWidget(buildSamplePageContent(shown, shownSelection, pageTexts(this)));
    if (_sheet) {
        layout()->replaceWidget(_sheet, sheet);
        delete _sheet;
    } else
        layout()->addWidget(sheet);
    _sheet = sheet;
    // Shown at once, not on the next turn of the event loop, so that the page's height counts
    // the new content from now on.
    sheet->show();
    keepPageHeight();
}

void SamplePdfPage::keepPageHeight()
{
    // Whatever holds the page, it is never shorter than its width asks for.
    setMinimumHeight(heightForWidth(width()));
    updateGeometry();
}

void SamplePdfPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (event->oldSize().width() != width())
        keepPageHeight();
}

int SamplePdfPage::heightForWidth(int width) const
{
    const int page = int(std::ceil(width / _aspect));
    return std::max(page, layout()->totalHeightForWidth(width));
}

QSize SamplePdfPage::sizeHint() const
{
    const int width = 520;
    return { width, heightForWidth(width) };
}

void SamplePdfPage::paintEvent(QPaintEvent *)
{
    if (!_sheet)
        return;
    // A soft shadow under the sheet: black at a fifth, 4 down, blurred over 10.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet = QRectF(_sheet->geometry()).translated(0, 4);
    constexpr int kBlur = 10;
    for (int step = kBlur; step > 0; --step) {
        QColor shade = argb(fixedcolors::kBlack);
        shade.setAlphaF(0.2f / kBlur * float(kBlur - step + 1) / 2);
        QPainterPath path;
        path.addRoundedRect(sheet.adjusted(-step / 2.0, -step / 2.0, step / 2.0, step / 2.0),
            step / 2.0, step / 2.0);
        painter.fillPath(path, shade);
    }
}

void SamplePdfPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange)
        rebuild(_inputs.selectedElement);
    QWidget::changeEvent(event);
}
