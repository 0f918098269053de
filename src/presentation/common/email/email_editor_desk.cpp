#include "presentation/common/email/email_editor_desk.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/html/html_preview_widget.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kDeskRadius = 8;
constexpr int kEditorMinHeight = 160;

// A strip shows the design as it stands: no click, selection or scrolling reaches it.
HtmlPreviewWidget *brandingStrip(const AppLocalizations &l10n, int height, const QString &name)
{
    auto *strip = new HtmlPreviewWidget(l10n, QString());
    strip->setObjectName(name);
    strip->setFixedHeight(height);
    strip->setAttribute(Qt::WA_TransparentForMouseEvents);
    strip->setFocusPolicy(Qt::NoFocus);
    strip->browser()->setFocusPolicy(Qt::NoFocus);
    strip->browser()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->browser()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->browser()->setTextInteractionFlags(Qt::NoTextInteraction);
    strip->browser()->document()->setDocumentMargin(0);
    strip->hide();
    return strip;
}

} // namespace

EmailEditorDesk::EmailEditorDesk(
    const AppLocalizations &l10n, std::function<void(const QString &)> onChanged, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _onChanged(std::move(onChanged))
    , _sheet(new QWidget(this))
    , _header(brandingStrip(l10n, kHeaderHeight, u"emailHeaderStrip"_s))
    , _footer(brandingStrip(l10n, kFooterHeight, u"emailFooterStrip"_s))
{
    setObjectName(u"emailEditorDesk"_s);
    _sheet->setObjectName(u"emailSheet"_s);
    auto *column = new QVBoxLayout(_sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_header);
    column->addWidget(_footer);
    renewEditor(QString());
}

void EmailEditorDesk::renewEditor(const QString &html)
{
    auto *column = static_cast<QVBoxLayout *>(_sheet->layout());
    if (_editor) {
        column->removeWidget(_editor);
        _editor->deleteLater();
    }
    _editor = new HtmlEditorWidget(
        _l10n, { .initialHtml = html, .onChanged = _onChanged, .seamless = true });
    _editor->setObjectName(u"emailBodyEditor"_s);
    _editor->setMinimumHeight(kEditorMinHeight);
    column->insertWidget(1, _editor, 1);
}

void EmailEditorDesk::setStrips(
    const std::optional<QString> &header, const std::optional<QString> &footer)
{
    _header->setVisible(header.has_value());
    _footer->setVisible(footer.has_value());
    _header->setHtml(header.value_or(QString()));
    _footer->setHtml(footer.value_or(QString()));
}

bool EmailEditorDesk::sheetFillsWidth() const
{
    return kSheetWidth >= width() - 0.5;
}

void EmailEditorDesk::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int sheetWidth = qMin(kSheetWidth, width());
    _sheet->setGeometry((width() - sheetWidth) / 2, 0, sheetWidth, height());
    update();
}

void EmailEditorDesk::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(ui::theme().colors.outlineVariant, 1));
    painter.setBrush(argb(fixedcolors::kGrey100));
    painter.drawRoundedRect(area, kDeskRadius, kDeskRadius);
    const QRectF sheet = _sheet->geometry();
    painter.setPen(Qt::NoPen);
    if (sheetFillsWidth()) {
        painter.setBrush(argb(fixedcolors::kPage));
        painter.drawRect(sheet);
        return;
    }
    // A soft shadow two pixels down, spread over eight.
    for (int step = 4; step >= 1; --step) {
        painter.setBrush(argb(fixedcolors::kBlack, 4));
        painter.drawRoundedRect(sheet.adjusted(-step, 2 - step, step, 2 + step), kDeskRadius + step,
            kDeskRadius + step);
    }
    painter.setBrush(argb(fixedcolors::kPage));
    painter.drawRoundedRect(sheet, kDeskRadius, kDeskRadius);
}
