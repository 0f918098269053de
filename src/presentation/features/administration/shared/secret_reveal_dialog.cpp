#include "presentation/features/administration/shared/secret_reveal_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QTextEdit>

#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAdminWideWindow = 600;
constexpr int kAdminWideDialog = 560;
constexpr int kAdminNarrowDialog = 480;
constexpr qreal kSecretLetterSpacing = 0.5;

QFont monospaceFont(const ui::TextStyle &size)
{
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(ui::theme().font(size).pixelSize());
    return mono;
}

} // namespace

int adminDialogWidth(int windowWidth)
{
    return windowWidth >= kAdminWideWindow ? kAdminWideDialog : kAdminNarrowDialog;
}

SecretRevealDialog::SecretRevealDialog(const Texts &texts, const QString &secret, QWidget *parent)
    : ui::Dialog(texts.title, parent)
    , _secret(new QTextEdit)
    , _copy(new ui::IconButton(u"content_copy"_s))
{
    setObjectName(u"secretRevealDialog"_s);
    setDismissible(false);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    const auto paintIcon
        = [this, icon = texts.iconName] { setIconName(icon, ui::theme().colors.primary); };
    paintIcon();
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, paintIcon);

    auto *warning = new QLabel(texts.warning);
    warning->setObjectName(u"secretRevealWarning"_s);
    warning->setWordWrap(true);
    QFont strong = theme.font(theme.text.bodyMedium);
    strong.setWeight(QFont::DemiBold);
    warning->setFont(strong);
    keepTextColor(warning, [] { return ui::theme().colors.error; });
    contentLayout()->addWidget(warning);

    auto *box = new ui::Card(ui::Card::Variant::Outlined);
    box->setObjectName(u"secretRevealBox"_s);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.sm);
    box->contentLayout()->addLayout(row);
    _secret->setObjectName(u"secretRevealText"_s);
    _secret->setReadOnly(true);
    _secret->setAcceptRichText(false);
    _secret->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    _secret->setFrameShape(QFrame::NoFrame);
    _secret->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _secret->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A secret has no spaces to wrap at: it breaks wherever the line ends.
    _secret->setWordWrapMode(QTextOption::WrapAnywhere);
    // The box around it is the frame: the text itself stands on the box's own surface.
    _secret->setStyleSheet(u"QTextEdit { border: none; background: transparent; padding: 0; }"_s);
    _secret->viewport()->setAutoFillBackground(false);
    _secret->installEventFilter(this);
    _secret->document()->setDocumentMargin(0);
    QFont mono = monospaceFont(theme.text.bodyMedium);
    mono.setLetterSpacing(QFont::AbsoluteSpacing, kSecretLetterSpacing);
    _secret->setFont(mono);
    _secret->setPlainText(secret);
    _secret->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fitSecret(_secret->fontMetrics().horizontalAdvance(secret));
    row->addWidget(_secret, 1);
    _copy->setObjectName(u"secretRevealCopy"_s);
    _copy->setToolTip(texts::copy(l10n));
    row->addWidget(_copy, 0, Qt::AlignTop);
    contentLayout()->addWidget(box);
    connect(_copy, &ui::IconButton::clicked, this, [this, copied = texts.copied] {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(_secret->toPlainText());
        SnackBarHelper::showSuccess(this, copied);
    });

    if (!texts.footnote.isEmpty()) {
        auto *footnote = new QLabel(texts.footnote);
        footnote->setObjectName(u"secretRevealFootnote"_s);
        footnote->setTextFormat(Qt::PlainText);
        footnote->setAlignment(Qt::AlignCenter);
        footnote->setWordWrap(true);
        footnote->setFont(monospaceFont(theme.text.bodySmall));
        keepMutedText(footnote);
        contentLayout()->addWidget(footnote);
    }
    addAction(texts::done(l10n), ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"secretRevealDone"_s);
}

QRect adminDialogGeometry(const QWidget &surface, const QSize &overlay)
{
    const QMargins padding = ui::theme().components.dialog.padding;
    const int margin = ui::theme().spacing.lg;
    const int width = std::min(adminDialogWidth(overlay.width()) + padding.left() + padding.right(),
        overlay.width() - 2 * margin);
    const int fitted = surface.heightForWidth(width);
    const int height = std::min(
        fitted > 0 ? fitted : surface.sizeHint().height(), overlay.height() - 2 * margin);
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}

bool SecretRevealDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _secret && event->type() == QEvent::Resize)
        fitSecret(static_cast<QResizeEvent *>(event)->size().width());
    return ui::Dialog::eventFilter(watched, event);
}

// As tall as the secret's lines at the width it has, so that none of it scrolls out of sight.
void SecretRevealDialog::fitSecret(int width)
{
    _secret->document()->setTextWidth(width - 2 * _secret->frameWidth());
    const int height
        = int(std::ceil(_secret->document()->size().height())) + 2 * _secret->frameWidth();
    if (_secret->height() != height)
        _secret->setFixedHeight(height);
}

QRect SecretRevealDialog::surfaceGeometry(const QSize &overlay) const
{
    return adminDialogGeometry(*surface(), overlay);
}
