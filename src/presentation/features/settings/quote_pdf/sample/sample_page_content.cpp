/*
 * Builds the sample quote page from top to bottom as a tree of widgets. buildSamplePageContent
 * makes a short-lived Builder, whose page() decides which blocks stand and in what order; the
 * block methods wrap an element's content in a SelectableBlock carrying its key and fill it with
 * texts that mostly take their look from SampleElementStyles. Blocks are made without a parent and
 * adopted by the layout they are added to. The sample's amounts are fixed and agree across the
 * table, the totals and the payment, so a change to one has to be carried through the others.
 */
#include "presentation/features/settings/quote_pdf/sample/sample_page_content.h"

#include "core/pdf/document_colors.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/phone_formatter.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/company/document_starter_templates.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/features/settings/quote_pdf/sample/pdf_font_family.h"
#include "presentation/features/settings/quote_pdf/sample/sample_box.h"
#include "presentation/features/settings/quote_pdf/sample/sample_element_styles.h"
#include "presentation/features/settings/quote_pdf/sample/sample_logo.h"
#include "presentation/features/settings/quote_pdf/sample/sample_text.h"
#include "presentation/features/settings/quote_pdf/sample/selectable_block.h"

#include "ui/theme.h"

#include <QBoxLayout>
#include <QLocale>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The sample quote's own texts, the same in every language.
const QString kClientName = u"Emily Carter"_s;
const QString kAssignedUserName = u"Daniel Brooks"_s;
const QString kClientEmail = u"emily.carter@example.com"_s;
constexpr int kTermsShown = 60;

const QColor kDrawingBlue = argb(fixedcolors::kLightBlue500);
const QColor kBadgeFill = argb(fixedcolors::kAmber50);
const QColor kBadgeAmber = argb(fixedcolors::kAmber900);
const QColor kPaidGreen = pdfcolors::paidText(); // as the document prints what was paid

// The document's own distances, at the page's half scale.
constexpr int kSampleHairGap = 1;
constexpr int kSampleLineGap = 2;
constexpr int kSampleBlockGap = 4;
constexpr int kSampleLogoGap = 6;
constexpr int kSampleFooterGap = 6;
constexpr int kSampleSectionGap = 8;

QColor faded(const QColor &color, qreal opacity)
{
    // The colour's own alpha is multiplied, not replaced: a border stored at half opacity and
    // faded by 0.4 ends at 0.2.
    QColor faded = color;
    faded.setAlphaF(float(color.alphaF() * opacity));
    return faded;
}

QBoxLayout *column(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    // A layout would otherwise take its margins and spacing from the widget style; with both at
    // zero, the distances on the page are the gaps added by hand.
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

/// A thin rule across its row.
class SampleRule : public QWidget {
public:
    SampleRule(QColor color, qreal thickness, int height)
        : _color(std::move(color))
        , _thickness(thickness)
    {
        setFixedHeight(height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(_color, _thickness));
        // The line runs through the middle, so a taller widget gives it clear space: thickness 1
        // in a height of 4 covers 1.5 to 2.5 and leaves 1.5 free above and below.
        const qreal y = height() / 2.0;
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
    }

private:
    QColor _color;
    qreal _thickness;
};

// Holds references to the inputs, the shown selection and the translations, so it must not outlive
// them. The widgets it makes are not given a pointer back to it, which lets it go as soon as
// page() has returned.
class Builder {
public:
    Builder(const SamplePageInputs &inputs, const std::optional<QString> &shownSelection,
        const AppLocalizations &l10n)
        : _in(inputs)
        , _shownSelection(shownSelection)
        , _s(inputs.settings)
        , _styles(inputs.settings)
        , _l10n(l10n)
        , _primary(samplePageColor(_s.primaryColor))
        , _accent(samplePageColor(_s.accentColor))
        , _text(samplePageColor(_s.textColor))
        , _headerBg(samplePageColor(_s.headerBgColor))
        , _tableHeader(samplePageColor(_s.tableHeaderColor))
        , _border(samplePageColor(_s.borderColor))
        , _body(qreal(_s.bodyFontSize))
        , _receipt(isPaymentReceiptLook(inputs.settings))
    { }

    // A sample amount in the user's currency as the page's language writes it: "R$ 1.720,00".
    [[nodiscard]] QString sampleMoney(double amount) const
    {
        return QLocale(_l10n.languageCode()).toCurrencyString(amount, _in.currencySymbol, 2);
    }

    // A sample day in the order of the page's language: "20 de fev. de 2026".
    [[nodiscard]] QString sampleDay(QDate day) const
    {
        // Noon keeps the day the same even if the time is shifted by some hours on its way to the
        // text; midnight could slip to the day before.
        return DateFormatContext::fromLocale(LocaleCode::parse(_l10n.languageCode()))
            .formatMediumDate(QDateTime(day, QTime(12, 0)));
    }

    // An optional block adds its gap together with itself, so one that is left out leaves no empty
    // space behind. Above the table the gap follows the block, below the table it comes before it;
    // a new block has to keep to the side it stands on, or two gaps will meet or none will.
    QWidget *page()
    {
        auto *content = new QWidget;
        content->setObjectName(u"samplePageContent"_s);
        QBoxLayout *blocks = column(content);
        // A margin of 40 in the settings leaves 10 on each side here. It has to be set after
        // column(), which has just put the margins to zero.
        const int margin = qRound(_s.marginSize / 4);
        blocks->setContentsMargins(margin, margin, margin, margin);
        blocks->addWidget(header());
        if (_s.headerCustomText && !_s.headerCustomText->isEmpty()) {
            blocks->addWidget(headerCustomText());
            blocks->addSpacing(kSampleBlockGap);
        }
        // Two switches decide: the settings' own for the block, and the visibility in the
        // element's style. Either one hides it. The notes, the validity and the footer follow the
        // same rule.
        if (_s.showClientInfo && _styles.isVisible(u"bill_to"_s)) {
            blocks->addWidget(billTo());
            blocks->addSpacing(kSampleSectionGap);
        }
        if (_s.defaultShowDrawing) {
            blocks->addWidget(drawing());
            blocks->addSpacing(kSampleSectionGap);
        }
        tableArea(blocks);
        if (_receipt && _styles.isVisible(u"totals"_s)) {
            blocks->addSpacing(kSampleBlockGap);
            blocks->addWidget(paymentHistory());
        }
        if (_s.showNotes && _styles.isVisible(u"notes"_s)) {
            blocks->addSpacing(kSampleBlockGap);
            blocks->addWidget(notes());
        }
        if (_s.showValidUntil && _styles.isVisible(u"valid_until"_s)) {
            blocks->addSpacing(kSampleBlockGap);
            blocks->addWidget(validity(), 0, Qt::AlignLeft);
        }
        // The settings' text decides whether the block stands: an element's own text can replace
        // it, but does not bring the block up when the settings hold none. The test also protects
        // terms(), which reads termsText without asking whether it is set. The thank-you message
        // below works the same way.
        if (_s.termsText && !_s.termsText->isEmpty() && _styles.isVisible(u"terms"_s)) {
            blocks->addSpacing(kSampleBlockGap);
            blocks->addWidget(terms(), 0, Qt::AlignLeft);
        }
        if (_s.thankYouMessage && !_s.thankYouMessage->isEmpty()
            && _styles.isVisible(u"thank_you"_s)) {
            blocks->addSpacing(kSampleBlockGap);
            blocks->addWidget(thankYou());
        }
        if (_s.showFooter && _styles.isVisible(u"footer"_s)) {
            blocks->addSpacing(kSampleFooterGap);
            footer(blocks);
        }
        return content;
    }

private:
    SelectableBlock *selectable(const QString &key)
    {
        // The key is compared with two selections, the one in the inputs and the one handed to the
        // builder separately. An empty shown selection equals no key, so the second flag is then
        // false for every block.
        return new SelectableBlock(
            key, _in.selectedElement == key, _shownSelection == key, _in.onElementTap);
    }

    SampleText *text(
        const QString &shown, const SampleTextLook &look, Qt::Alignment alignment = Qt::AlignLeft)
    {
        // The look is used as it is, with its size already in screen pixels. styled(), regular()
        // and upright() take points instead and have them halved by the element styles, so a size
        // must not be halved before it is given to them.
        return new SampleText(shown, look, alignment);
    }

    // A text styled as the element `key`.
    SampleText *styled(const QString &key, const QString &shown, const QColor &color, qreal size,
        int weight, bool italic, Qt::Alignment alignment = Qt::AlignLeft)
    {
        return text(shown, _styles.text(key, color, size, weight, italic), alignment);
    }

    // A text of the element `key` whose weight stays regular.
    SampleText *regular(const QString &key, const QString &shown, const QColor &color, qreal size,
        bool italic = false, Qt::Alignment alignment = Qt::AlignLeft)
    {
        SampleTextLook look = _styles.text(key, color, size, QFont::Normal, italic);
        // Set after the style has been read, so that an element made bold does not thicken its
        // secondary lines: with bold totals the subtotal stays regular. Family, size, colour and
        // slant still follow the element.
        look.weight = QFont::Normal;
        return text(shown, look, alignment);
    }

    // A text of the element `key`, upright unless the element sets its slant.
    SampleText *upright(const QString &key, const QString &shown, const QColor &color, qreal size,
        int weight, Qt::Alignment alignment = Qt::AlignLeft)
    {
        return styled(key, shown, color, size, weight, false, alignment);
    }

    SampleBox *box(SampleBox::Look look, QMargins inset, Qt::Orientation orientation = Qt::Vertical)
    {
        return new SampleBox(std::move(look), inset, orientation);
    }

    // ---- header ----

    QWidget *header()
    {
        // The header has three arrangements: the logo centred above the company and the badge; the
        // badge at the left with the company and the logo at the right; and, for any other
        // position, the logo, the company and the badge from left to right. A rule closes each of
        // them.
        auto *header = new QWidget;
        QBoxLayout *layout = column(header);
        const bool logo = _s.showLogo;
        // A centred position without a logo goes on to the last arrangement, which then shows just
        // the company and the badge. Otherwise an empty row and its gap would stand above them.
        if (_s.logoPosition == u"center" && logo) {
            layout->addWidget(logoBlock(), 0, Qt::AlignHCenter);
            layout->addSpacing(kSampleBlockGap);
            auto *row = new QHBoxLayout;
            row->setSpacing(0);
            // The stretch gives the company the width that the badge leaves over, which keeps the
            // badge at the page's right edge.
            row->addWidget(companyColumn(Qt::AlignLeft), 1, Qt::AlignTop);
            row->addWidget(quoteInfoBox(), 0, Qt::AlignTop);
            layout->addLayout(row);
        } else if (_s.logoPosition == u"right") {
            auto *row = new QHBoxLayout;
            row->setSpacing(0);
            row->addWidget(quoteInfoBox(), 0, Qt::AlignTop);
            row->addSpacing(kSampleSectionGap);
            // The lines are set flush right so that they end beside the logo, or at the page's
            // edge when the logo is switched off.
            row->addWidget(companyColumn(Qt::AlignRight), 1, Qt::AlignTop);
            if (logo) {
                row->addSpacing(kSampleLogoGap);
                row->addWidget(logoBlock(), 0, Qt::AlignTop);
            }
            layout->addLayout(row);
        } else {
            auto *row = new QHBoxLayout;
            row->setSpacing(0);
            if (logo) {
                row->addWidget(logoBlock(), 0, Qt::AlignTop);
                row->addSpacing(kSampleLogoGap);
            }
            row->addWidget(companyColumn(Qt::AlignLeft), 1, Qt::AlignTop);
            row->addWidget(quoteInfoBox(), 0, Qt::AlignTop);
            layout->addLayout(row);
        }
        layout->addSpacing(kSampleBlockGap);
        layout->addWidget(new SampleRule(_border, 0.5, 1));
        layout->addSpacing(kSampleSectionGap);
        return header;
    }

    QWidget *logoBlock()
    {
        SelectableBlock *block = selectable(u"logo"_s);
        block->content()->addWidget(buildSampleLogo(_in));
        return block;
    }

    QWidget *companyColumn(Qt::Alignment align)
    {
        auto *company = new QWidget;
        QBoxLayout *lines = column(company);
        // The element's own text comes first, then the company's name, then the translated label.
        // value_or asks only whether a text is set, so one that is set but empty still wins and
        // leaves the line blank.
        const QString name
            = _styles.textOverride(u"company_name"_s)
                  .value_or(_in.companyName.value_or(texts::elementCompanyName(_l10n)));
        SelectableBlock *nameBlock = selectable(u"company_name"_s);
        nameBlock->content()->addWidget(
            upright(u"company_name"_s, name, _text, 18, QFont::Bold, align));
        lines->addWidget(nameBlock);
        if (_s.showCompanyContacts && _styles.isVisible(u"company_info"_s))
            lines->addWidget(contactBlock(align));
        // In the document's family, as the document prints them.
        const SampleTextLook fixed { onScreenFontFamily(_s.fontFamily), 9, _text, QFont::Normal,
            false };
        if (_s.showSalesperson) {
            lines->addSpacing(kSampleLineGap);
            lines->addWidget(text(texts::salesperson(_l10n) + u": "_s + kClientName, fixed, align));
        }
        if (_s.showAssignedUser) {
            lines->addSpacing(kSampleLineGap);
            lines->addWidget(
                text(_s.assignedUserLabel.value_or(texts::responsibleProjectManager(_l10n))
                        + u": "_s + kAssignedUserName,
                    fixed, align));
        }
        return company;
    }

    QWidget *contactBlock(Qt::Alignment align)
    {
        const QString key = u"company_info"_s;
        SelectableBlock *block = selectable(key);
        std::optional<QString> blockText = _styles.textOverride(key);
        // The element's own text wins; failing that, the header address from the settings counts
        // unless it is blank. Whichever is found replaces the name, the phone and the email
        // together, so the switches for phone and email have no effect then.
        if (!blockText && _s.headerAddressText && !_s.headerAddressText->trimmed().isEmpty())
            blockText = _s.headerAddressText->trimmed();
        if (blockText) {
            block->content()->addWidget(upright(key, *blockText, _text, 9, QFont::Normal, align));
            return block;
        }
        block->content()->addWidget(
            upright(key, _in.companyName.value_or(texts::elementCompanyName(_l10n)), _text, 10,
                QFont::Normal, align));
        block->content()->addSpacing(kSampleHairGap);
        if (_s.showCompanyPhone) {
            // Only a real number is formatted for the company's country; the sample number is
            // already a finished text of the translation.
            const QString phone = _in.companyPhone
                ? PhoneFormatter::format(_in.companyPhone, _in.companyCountry)
                : texts::sampleCompanyPhone(_l10n);
            block->content()->addWidget(upright(key, phone, _text, 9, QFont::Normal, align));
        }
        if (_s.showCompanyEmail) {
            block->content()->addWidget(
                upright(key, _in.companyEmail.value_or(texts::sampleCompanyEmail(_l10n)), _text, 9,
                    QFont::Normal, align));
        }
        return block;
    }

    // The title is the first one set of four: the element's own text, the document title, the
    // header title, the translated word. An own text replaces the title alone; the number, the
    // date and the purchase order stay.
    QWidget *quoteInfoBox()
    {
        const QString key = u"quote_badge"_s;
        SelectableBlock *block = selectable(key);
        SampleBox *info = box({ .fill = _headerBg }, QMargins(4, 4, 4, 4));
        // The template's document title stands above the header title, as the document has it.
        const QString title = _styles.textOverride(key).value_or(
            _s.documentTitle.value_or(_s.headerTitle.value_or(texts::pdfQuoteTitle(_l10n))));
        info->content()->addWidget(
            upright(key, title, _primary, qreal(_s.headerFontSize), QFont::Bold, Qt::AlignRight));
        info->content()->addWidget(
            upright(key, u"# Q-2026-00005"_s, _text, 12, QFont::Bold, Qt::AlignRight));
        info->content()->addWidget(
            regular(key, sampleDay(QDate(2026, 2, 20)), _text, 10, false, Qt::AlignRight));
        if (_s.showPurchaseOrder) {
            info->content()->addSpacing(kSampleLineGap);
            info->content()->addWidget(regular(
                key, texts::poNumber(_l10n) + u": PO-2026-001"_s, _text, 9, false, Qt::AlignRight));
        }
        // The box is as wide as its widest line, its lines flush right.
        for (SampleText *line : info->findChildren<SampleText *>()) {
            // The lines are found as children because the box's layout adopted them when they were
            // added. The loop therefore has to come after the last line, the optional purchase
            // order included, or that line would keep its full width.
            line->setHugsText();
            info->content()->setAlignment(line, Qt::AlignRight);
        }
        block->content()->addWidget(info);
        return block;
    }

    QWidget *headerCustomText()
    {
        SampleBox *frame = box({ .border = faded(_border, 0.4) }, QMargins(4, 4, 4, 4));
        // This text has no element key, so its size is halved here and not by the element styles.
        // Converting to qreal first keeps the half: 9 becomes 4.5 even where the size is a whole
        // number.
        const qreal size = qreal(_s.headerCustomTextFontSize.value_or(_s.bodyFontSize)) / 2;
        frame->content()->addWidget(text(*_s.headerCustomText,
            { _styles.documentFamily(), size, _text, QFont::Normal, false },
            _s.headerCustomTextJustify ? Qt::AlignJustify : Qt::AlignLeft));
        return frame;
    }

    // ---- bill to ----

    QWidget *billTo()
    {
        const QString key = u"bill_to"_s;
        SelectableBlock *block = selectable(key);
        SampleBox *frame = box({ .fill = _headerBg }, QMargins(6, 6, 6, 6), Qt::Horizontal);
        auto *client = new QWidget;
        QBoxLayout *lines = column(client);
        lines->addWidget(upright(key, texts::pdfBillTo(_l10n), _accent, _body, QFont::Bold));
        lines->addSpacing(kSampleLineGap);
        lines->addWidget(upright(key, kClientName, _text, 11, QFont::Bold));
        for (const QString &line :
            { texts::sampleClientAddress(_l10n), kClientEmail, texts::sampleClientPhone(_l10n) })
            lines->addWidget(regular(key, line, _text, _body));
        // The client and the project share the width equally, each with a stretch of 1. When the
        // project is left out, an empty stretch of 1 takes its place, so the client's lines keep
        // to the left half.
        frame->content()->addWidget(client, 1, Qt::AlignTop);
        // The project's block is built inside this one, so hiding bill_to takes the project away
        // too, whatever its own switches say.
        if (_s.showProjectInfo && _styles.isVisible(u"project_info"_s))
            frame->content()->addWidget(projectInfo(), 1, Qt::AlignTop);
        else
            frame->content()->addStretch(1);
        block->content()->addWidget(frame);
        return block;
    }

    QWidget *projectInfo()
    {
        const QString key = u"project_info"_s;
        SelectableBlock *block = selectable(key);
        QBoxLayout *lines = block->content();
        lines->addWidget(upright(key, texts::project(_l10n), _accent, _body, QFont::Bold));
        lines->addSpacing(kSampleLineGap);
        lines->addWidget(upright(key, texts::sampleProjectName(_l10n), _text, 11, QFont::Bold));
        if (_s.showProjectAddress) {
            // The address lines take only the family from the element. Their colour, weight and
            // slant are fixed, so the element's own values for these show in the two lines above
            // but not here.
            const QString family = _styles.family(key);
            lines->addSpacing(kSampleLineGap);
            lines->addWidget(
                text(texts::jobSiteAddress(_l10n), { family, 7, _accent, QFont::Bold, false }));
            lines->addWidget(text(
                texts::sampleProjectAddress(_l10n), { family, 8, _text, QFont::Normal, false }));
        }
        return block;
    }

    // ---- drawing ----

    QWidget *drawing()
    {
        SelectableBlock *block = selectable(u"drawing"_s);
        SampleBox *frame = box({ .border = _border }, QMargins(4, 4, 4, 4));
        // The drawing's caption reads no element style: it has the document's family and the body
        // size, halved by hand because the look is passed on as it is.
        frame->content()->addWidget(text(texts::pdfShowDrawing(_l10n),
            { _styles.documentFamily(), _body / 2, _accent, QFont::Bold, false }));
        frame->content()->addSpacing(kSampleBlockGap);
        SampleBox *tile = box({ .fill = faded(kDrawingBlue, 0.15),
                                  .border = faded(kDrawingBlue, 0.4),
                                  .borderWidth = 1 },
            QMargins());
        // With a fixed size the tile keeps its shape at any page width, and the alignment below
        // centres it in the frame.
        tile->setFixedSize(120, 60);
        tile->content()->addWidget(
            new IconView(u"architecture"_s, 20, faded(kDrawingBlue, 0.5)), 0, Qt::AlignCenter);
        frame->content()->addWidget(tile, 0, Qt::AlignHCenter);
        frame->content()->addSpacing(kSampleBlockGap);
        block->content()->addWidget(frame);
        return block;
    }

    // ---- table ----

    QWidget *columns(const QList<SampleText *> &cells, const QMargins &inset, const QColor &fill,
        std::optional<QColor> rule = std::nullopt)
    {
        auto *row = new QWidget;
        QBoxLayout *stack = column(row);
        SampleBox *line = box({ .fill = fill, .radius = 0 }, inset, Qt::Horizontal);
        // Shares of the width by position, the description first. With quantities the description
        // gets 3 of 6 parts, without them 3 of 5. There are four shares, so a row must not bring
        // more than four cells; the loop would read past the end of the array.
        const int shares[] { 3, 1, 1, 1 };
        for (int i = 0; i < cells.size(); ++i)
            line->content()->addWidget(cells[i], shares[i]);
        stack->addWidget(line);
        if (rule)
            stack->addWidget(new SampleRule(*rule, 1, 1));
        return row;
    }

    // Adds its parts to the page's layout directly and returns nothing, because the stretch
    // between the items and the totals has to stand in the layout that receives the page's spare
    // height.
    void tableArea(QBoxLayout *blocks)
    {
        const QString headerKey = u"table_header"_s;
        // The heading is added without asking for its visibility, so a style that hides
        // table_header changes nothing here.
        SelectableBlock *heading = selectable(headerKey);
        SampleBox *title = box({ .border = _border, .topCornersOnly = true }, QMargins(4, 3, 4, 3));
        title->content()->addWidget(
            upright(headerKey, texts::professionalDocument(_l10n), _text, _body, QFont::Bold));
        heading->content()->addWidget(title);
        const auto headingCell = [&](const QString &shown, Qt::Alignment alignment) {
            return upright(headerKey, shown, _text, _body, QFont::Bold, alignment);
        };
        // The quantities' column only where the document prints quantities.
        QList<SampleText *> headings { headingCell(texts::description(_l10n), Qt::AlignLeft) };
        if (_s.showQuantities)
            headings.append(headingCell(texts::qty(_l10n), Qt::AlignHCenter));
        headings << headingCell(texts::pdfUnitPrice(_l10n), Qt::AlignRight)
                 << headingCell(texts::pdfTotal(_l10n), Qt::AlignRight);
        // The headings have the same side insets as the item rows and go through the same shares,
        // which is what keeps each heading over its column.
        heading->content()->addWidget(columns(headings, QMargins(4, 2, 4, 2), _tableHeader));
        blocks->addWidget(heading);

        const QString itemsKey = u"table_items"_s;
        if (_styles.isVisible(itemsKey)) {
            SelectableBlock *items = selectable(itemsKey);
            SampleBox *area = box({ .fill = _headerBg, .radius = 0 }, QMargins(4, 2, 4, 2));
            area->content()->addWidget(
                upright(itemsKey, texts::sampleAreaName(_l10n), _primary, _body, QFont::Bold));
            items->content()->addWidget(area);
            // Of the element's style only the colour reaches the item rows and, at a tenth of its
            // strength, the rules under them; their family is the document's and their size is
            // fixed. The area's name above them follows the whole style.
            const QColor rowColor = _styles.color(itemsKey, _text);
            const SampleTextLook cell { _styles.documentFamily(), 5, rowColor, QFont::Normal,
                false };
            // The four amounts add up to the subtotal in totals(): 800 + 450 + 350 + 120 = 1720.
            // Changing a row means changing the subtotal, the total and the payment as well.
            const std::pair<QString, double> rows[] {
                { u"  "_s + texts::sampleBaseCabinets(_l10n), 800 },
                { u"  "_s + texts::sampleWallCabinets(_l10n), 450 },
                { u"  "_s + texts::sampleInstallation(_l10n), 350 },
                { u"  "_s + texts::sampleFinishedEdge(_l10n), 120 },
            };
            for (const auto &[description, amount] : rows) {
                const QString money = sampleMoney(amount);
                QList<SampleText *> cells { text(description, cell, Qt::AlignLeft) };
                // The same switch as for the heading: the two must agree, or the rows would have
                // one cell more or less than the heading and the columns would drift apart.
                if (_s.showQuantities)
                    cells.append(text(u"1"_s, cell, Qt::AlignHCenter));
                // With a quantity of 1 the unit price and the total are the same text. It still
                // takes two widgets, since one widget can stand in only one place of a layout.
                cells << text(money, cell, Qt::AlignRight) << text(money, cell, Qt::AlignRight);
                items->content()->addWidget(
                    columns(cells, QMargins(4, 2, 4, 2), QColor(), faded(rowColor, 0.1)));
            }
            blocks->addWidget(items);
        }
        // Takes up the spare height, which pushes the totals and the blocks after them to the foot
        // of the page. It is added whether or not the items and the totals are visible, so the
        // closing blocks stay down there.
        blocks->addStretch(1);
        const QString totalsKey = u"totals"_s;
        if (_styles.isVisible(totalsKey))
            blocks->addWidget(totals(), 0, Qt::AlignRight);
    }

    QWidget *totals()
    {
        const QString key = u"totals"_s;
        SelectableBlock *block = selectable(key);
        SampleBox *frame = box({ .border = _border }, QMargins(4, 4, 4, 4));
        frame->setFixedWidth(120);
        // The amount is kept as wide as its text and the label takes the rest of the row, so the
        // amounts end flush at the right side of the frame.
        const auto line = [&](SampleText *label, SampleText *amount) {
            auto *row = new QHBoxLayout;
            row->setSpacing(0);
            row->addWidget(label, 1);
            amount->setHugsText();
            row->addWidget(amount);
            frame->content()->addLayout(row);
        };
        // The subtotal repeats the sum of the table's rows, and the tax of 86 is 5 percent of it:
        // 1720 + 86 = 1806, the total below.
        line(regular(key, texts::pdfSubtotal(_l10n), _text, _body),
            regular(key, sampleMoney(1720), _text, _body, false, Qt::AlignRight));
        frame->content()->addSpacing(kSampleHairGap);
        line(regular(key, texts::pdfTax(_l10n), _text, _body),
            regular(key, sampleMoney(86), _text, _body, false, Qt::AlignRight));
        frame->content()->addWidget(new SampleRule(_border, 1, 4));
        // The accent colour is only the base here: a font colour set for the totals replaces it,
        // as it also replaces the green of the paid lines.
        line(upright(key, texts::pdfTotal(_l10n) + u':', _text, 12, QFont::Bold),
            upright(key, sampleMoney(1806), _accent, 12, QFont::Bold, Qt::AlignRight));
        // A receipt shows the whole total of 1806 as paid, which is what makes the line "paid in
        // full" true; both figures have to change together.
        if (_receipt) {
            frame->content()->addSpacing(kSampleHairGap);
            line(regular(key, texts::paymentStatusPaid(_l10n) + u':', kPaidGreen, _body),
                regular(key, sampleMoney(1806), kPaidGreen, _body, false, Qt::AlignRight));
            frame->content()->addWidget(new SampleRule(_border, 1, 4));
            frame->content()->addWidget(upright(
                key, texts::paidInFull(_l10n), kPaidGreen, _body, QFont::Bold, Qt::AlignHCenter));
        }
        block->content()->addWidget(frame);
        return block;
    }

    // What the document lists of the payments received, one sample payment.
    QWidget *paymentHistory()
    {
        // The history has the key of the totals, so tapping, selecting and styling treat the two
        // blocks as one element, and page() hides them by the same visibility.
        const QString key = u"totals"_s;
        SelectableBlock *block = selectable(key);
        SampleBox *frame = box({ .border = _border }, QMargins(4, 4, 4, 4));
        frame->content()->addWidget(
            upright(key, texts::paymentHistory(_l10n), _text, _body, QFont::Bold));
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(
            regular(key, sampleDay(QDate(2026, 2, 20)) + u"  ·  "_s + texts::creditCard(_l10n),
                _text, _body),
            1);
        // One payment covers the whole total of 1806, on the same day as the quote's own date in
        // the badge.
        SampleText *amount = regular(key, sampleMoney(1806), _text, _body, false, Qt::AlignRight);
        amount->setHugsText();
        row->addWidget(amount);
        frame->content()->addLayout(row);
        block->content()->addWidget(frame);
        return block;
    }

    // ---- closing blocks ----

    QWidget *notes()
    {
        const QString key = u"notes"_s;
        SelectableBlock *block = selectable(key);
        SampleBox *frame = box({ .border = _border }, QMargins(4, 4, 4, 4));
        frame->content()->addWidget(
            upright(key, texts::notes(_l10n), _primary, _body, QFont::Bold));
        // An own text replaces the body of the notes and leaves the title. The body is italic
        // unless the element sets its slant.
        frame->content()->addWidget(
            regular(key, _styles.textOverride(key).value_or(texts::sampleNotesPlaceholder(_l10n)),
                _text, _body, true));
        block->content()->addWidget(frame);
        return block;
    }

    QWidget *validity()
    {
        const QString key = u"valid_until"_s;
        SelectableBlock *block = selectable(key);
        SampleBox *badge = box({ .fill = kBadgeFill }, QMargins(4, 2, 4, 2));
        // An own text replaces the whole line, label and date alike. The sample date lies 30 days
        // after the quote's: 8 days to the end of February 2026 and 22 in March.
        SampleText *shown = upright(key,
            _styles.textOverride(key).value_or(
                texts::validUntil(_l10n) + u": "_s + sampleDay(QDate(2026, 3, 22))),
            kBadgeAmber, _body, QFont::Bold);
        shown->setHugsText();
        badge->content()->addWidget(shown);
        block->content()->addWidget(badge);
        return block;
    }

    static QString shortTerms(const QString &terms)
    {
        // A text of 60 characters is shown whole; one of 61 is cut to 60 and gets three dots, 63
        // in all.
        return terms.size() <= kTermsShown ? terms : terms.left(kTermsShown) + u"..."_s;
    }

    QWidget *terms()
    {
        const QString key = u"terms"_s;
        SelectableBlock *block = selectable(key);
        SampleBox *frame = box({ .border = _border }, QMargins(4, 4, 4, 4));
        SampleText *heading
            = upright(key, texts::termsConditions(_l10n), _primary, _body, QFont::Bold);
        heading->setHugsText();
        frame->content()->addWidget(heading);
        // termsText must be set even where the element has its own text, because the argument of
        // value_or is worked out in either case. An own text is not shortened, so only the limit
        // of two lines below holds it back.
        SampleText *body = regular(
            key, _styles.textOverride(key).value_or(shortTerms(*_s.termsText)), _text, _body);
        body->setHugsText();
        body->setMaxLines(2);
        frame->content()->addWidget(body);
        block->content()->addWidget(frame);
        return block;
    }

    QWidget *thankYou()
    {
        const QString key = u"thank_you"_s;
        SelectableBlock *block = selectable(key);
        // This goes through styled() and not regular(), so the element may make the message bold;
        // it is italic unless the element says otherwise. As in terms(), the message itself must
        // be set, which page() has checked.
        block->content()->addWidget(
            styled(key, _styles.textOverride(key).value_or(*_s.thankYouMessage), _accent, _body,
                QFont::Normal, true, Qt::AlignHCenter));
        return block;
    }

    void footer(QBoxLayout *blocks)
    {
        const QString key = u"footer"_s;
        const std::optional<QString> override = _styles.textOverride(key);
        const qreal size = qreal(_s.footerFontSize);
        // The settings' footer text stands above the bar and outside its selectable block. An own
        // text of the element drops it, even when that own text is empty, since only its presence
        // is asked for.
        if (_s.footerText && !_s.footerText->trimmed().isEmpty() && !override) {
            blocks->addWidget(regular(key, *_s.footerText, _text, size, true));
            blocks->addSpacing(kSampleBlockGap);
        }
        SelectableBlock *bar = selectable(key);
        bar->content()->addWidget(new SampleRule(_border, 0.5, 1));
        bar->content()->addSpacing(kSampleBlockGap);
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        auto *company = new QWidget;
        QBoxLayout *lines = column(company);
        // An own text takes the place of the address and the contacts, whatever their switches
        // say. The code and the page numbers at the right are not affected by it.
        if (override)
            lines->addWidget(regular(key, *override, _text, size));
        else {
            if (_s.showCompanyAddress) {
                lines->addWidget(regular(key,
                    _in.companyAddress.value_or(texts::sampleCompanyAddress(_l10n)), _text, size));
            }
            if (_s.showCompanyContacts) {
                lines->addWidget(regular(key,
                    _in.companyPhone.value_or(texts::sampleCompanyPhone(_l10n)) + u" | "_s
                        + _in.companyEmail.value_or(texts::sampleCompanyEmail(_l10n)),
                    _text, size));
            }
        }
        // The column is added even when it holds no line: its stretch keeps the code and the page
        // numbers at the right edge.
        row->addWidget(company, 1, Qt::AlignBottom);
        if (_s.showPortalQrCode) {
            row->addSpacing(kSampleSectionGap);
            row->addWidget(new IconView(u"qr_code"_s, 28, faded(_text, 0.5)), 0, Qt::AlignBottom);
        }
        if (_s.showPageNumbers) {
            // The page numbers are half a point larger than the footer: a footer size of 8 gives
            // 8.5 / 2 = 4.25 pixels. A size set by the element is taken as it is, without the
            // extra half, and weight and slant are fixed.
            SampleText *pages = text(u"1 / 2"_s,
                { _styles.family(key), _styles.fontSize(key, size + 0.5), _styles.color(key, _text),
                    QFont::Normal, false });
            pages->setHugsText();
            row->addWidget(pages, 0, Qt::AlignBottom);
        }
        bar->content()->addLayout(row);
        blocks->addWidget(bar);
    }

    const SamplePageInputs &_in;
    const std::optional<QString> &_shownSelection;
    // Has to stay declared before the colours and the body size: members are initialised in the
    // order of their declaration, and those read the settings through this reference.
    const QuotePdfSettings &_s;
    SampleElementStyles _styles;
    const AppLocalizations &_l10n;
    QColor _primary, _accent, _text, _headerBg, _tableHeader, _border;
    qreal _body;
    // A receipt's sample is the quote paid in full, with the payment that paid it.
    bool _receipt;
};

} // namespace

QWidget *buildSamplePageContent(const SamplePageInputs &inputs,
    const std::optional<QString> &shownSelection, const AppLocalizations &l10n)
{
    // The builder is a temporary that lasts until page() has returned. The page comes back without
    // a parent, so the caller has to put it into a layout or delete it.
    return Builder(inputs, shownSelection, l10n).page();
}
