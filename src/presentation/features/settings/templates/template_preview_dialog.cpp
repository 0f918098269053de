/*
 * Shows rendered HTML in a bordered frame inside a dialog whose size follows the window. On each
 * resize the content area gets a fixed size computed from the overlay, and surfaceGeometry()
 * centres the surface from the size hint that results. open() is the way to show it without
 * managing its lifetime.
 */
#include "presentation/features/settings/templates/template_preview_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/html/html_preview_widget.h"

#include "ui/box_layouts.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kWidthShare = 0.85;
constexpr double kHeightShare = 0.75;
constexpr int kWidestContent = 900;
constexpr int kPreviewFrameRadius = 8;
constexpr int kPreviewFrameInset = 1;

} // namespace

// A window of 1000 by 800 gives 850 by 600. At 1200 by 800 the width share would be 1020, so the
// cap makes it 900 by 600.
QSize templatePreviewContentSize(const QSize &window)
{
    const int width
        = std::min(kWidestContent, static_cast<int>(std::lround(window.width() * kWidthShare)));
    return { width, static_cast<int>(std::lround(window.height() * kHeightShare)) };
}

TemplatePreviewDialog::TemplatePreviewDialog(const QString &html, QWidget *header, QWidget *parent)
    : ui::Dialog(texts::previewTemplate(pageTexts(parent)), parent)
    , _content(new QWidget)
    , _preview(new HtmlPreviewWidget(pageTexts(parent), html))
{
    setObjectName(u"templatePreviewDialog"_s);
    _content->setObjectName(u"templatePreviewContent"_s);
    _preview->setObjectName(u"templatePreviewDocument"_s);
    auto *frame = new ui::SurfaceFrame;
    frame->setObjectName(u"templatePreviewFrame"_s);
    const ui::Theme &theme = ui::theme();
    frame->setColors(theme.colors.surface, theme.colors.outlineVariant);
    frame->setRadius(kPreviewFrameRadius);
    // The border stays visible around the document, which is drawn inside it.
    ui::column(frame, 0, { _preview })
        ->setContentsMargins(
            kPreviewFrameInset, kPreviewFrameInset, kPreviewFrameInset, kPreviewFrameInset);
    QVBoxLayout *column = ui::column(_content, ui::theme().spacing.md);
    if (header)
        column->addWidget(header);
    // The frame takes the height left over by the header, which may be null.
    column->addWidget(frame, 1);
    contentLayout()->addWidget(_content);
    addAction(texts::close(pageTexts(parent)), ActionRole::Secondary, QDialog::Accepted)
        ->setObjectName(u"templatePreviewClose"_s);
}

void TemplatePreviewDialog::open(const QString &html, QWidget *header, QWidget *context)
{
    // The parent is the top-level window and not `context` itself, so the dialog covers the whole
    // window even when opened from a small widget.
    auto *dialog = new TemplatePreviewDialog(html, header, context->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // show() returns at once, so the caller goes on while the dialog is open and gets no result
    // from it.
    dialog->show();
}

void TemplatePreviewDialog::resizeEvent(QResizeEvent *event)
{
    // The overlay covers the window: the document area takes its share of it.
    _content->setFixedSize(templatePreviewContentSize(event->size()));
    // Runs after the content has its new size, so that whatever the base class lays out here works
    // with that size.
    ui::Dialog::resizeEvent(event);
}

QRect TemplatePreviewDialog::surfaceGeometry(const QSize &overlay) const
{
    // The hint is capped at the overlay, so the offsets never turn negative. A hint of 940 by 700
    // in an overlay of 1200 by 800 is placed at 130, 50.
    const QSize hint = surface()->sizeHint();
    const int width = std::min(hint.width(), overlay.width());
    const int height = std::min(hint.height(), overlay.height());
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}
