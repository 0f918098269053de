/*
 * Checks the subject, the plain message and the HTML body of the mail that goes with a countertop
 * sheet. The tests build small sheets with sheetOf and compare whole strings, so wording, blank
 * lines and number format all count. The language comes from the AppLocalizations passed in with
 * each call.
 */
#include "features/layout/shop/countertop_sheet_mail.h"

#include "features/layout/shop/countertop_sheet.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

// Pieces are 24 in deep, and each goes both into the sheet's own list and into the takeoff, so
// that counts and areas drawn from either agree. An empty list gives a sheet with no pieces.
CountertopSheet sheetOf(QList<double> lengths)
{
    CountertopSheet sheet;
    for (const double length : lengths) {
        const CounterPiece piece { .lengthIn = length, .depthIn = 24, .areaSqIn = length * 24 };
        sheet.pieces.append(SheetPiece { .piece = piece });
        sheet.takeoff.pieces.append(piece);
    }
    return sheet;
}

const AppLocalizations kEnglish { QLocale(QLocale::English) };

// Without a title the dash goes too. A given title is kept as typed: "Cozinha Lee" stays
// Portuguese in the Spanish subject.
TEST(CountertopSheetMail, SubjectWithAndWithoutTitleInTheUsersLanguage)
{
    const AppLocalizations portuguese { QLocale(QLocale::Portuguese, QLocale::Brazil) };
    const AppLocalizations spanish { QLocale(QLocale::Spanish) };
    EXPECT_EQ(countertopSheetSubject(QString(), kEnglish), u"Countertop sheet"_s);
    EXPECT_EQ(
        countertopSheetSubject(u"Lee kitchen"_s, kEnglish), u"Countertop sheet – Lee kitchen"_s);
    EXPECT_EQ(countertopSheetSubject(QString(), portuguese), u"Folha do tampo"_s);
    EXPECT_EQ(
        countertopSheetSubject(u"Cozinha Lee"_s, spanish), u"Hoja de encimera – Cozinha Lee"_s);
}

TEST(CountertopSheetMail, DefaultMessage)
{
    struct Case {
        const char *name;
        CountertopSheet sheet;
        CountertopMailSender sender;
        QString attached;
        QString signature;
    };
    // Areas are square inches over 144: 2 × 180 × 24 = 8640 gives 60.00, and 72 × 24 = 1728 gives
    // 12.00. The address loses its outer blanks and follows the title after a comma, or stands
    // alone. A missing user or company leaves no empty line in the signature, and zero takes the
    // plural.
    const std::vector<Case> cases {
        { "no project: no job text, 60 sq ft with two decimals", sheetOf({ 180, 180 }), {},
            u"Attached is the countertop fabrication sheet: 2 pieces, 60.00 sq ft."_s,
            u"Thank you,"_s },
        { "title and address, one piece, user and company", sheetOf({ 72 }),
            { .title = u"Lee kitchen"_s,
                .address = u"  12 Elm St  "_s,
                .userName = u"Ana Souza"_s,
                .companyName = u"Oak Kitchens"_s },
            u"Attached is the countertop fabrication sheet for Lee kitchen, 12 Elm St: 1 piece, "
            u"12.00 sq ft."_s,
            u"Thank you,\nAna Souza\nOak Kitchens"_s },
        { "address alone", sheetOf({}), { .address = u"12 Elm St"_s, .companyName = u"Oak"_s },
            u"Attached is the countertop fabrication sheet for 12 Elm St: 0 pieces, 0.00 sq ft."_s,
            u"Thank you,\nOak"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(countertopSheetMessage(c.sheet, c.sender, kEnglish),
            u"Hi,\n\n"_s + c.attached
                + u"\n\nPlease let me know if you need anything else to quote or template it.\n\n"_s
                + c.signature);
    }
}

// A Brazilian shop writes to its stone shop in Portuguese, whole: no English sentence is left.
TEST(CountertopSheetMail, DefaultMessageInPortuguese)
{
    const AppLocalizations portuguese { QLocale(QLocale::Portuguese, QLocale::Brazil) };
    // (72 + 96) × 24 / 144 = 28, written with a decimal comma. No company is given, so the
    // signature ends with the user's name.
    EXPECT_EQ(countertopSheetMessage(sheetOf({ 72, 96 }),
                  { .title = u"Cozinha Lee"_s, .userName = u"Ana Souza"_s }, portuguese),
        u"Olá,\n\nSegue anexa a folha de fabricação do tampo de Cozinha Lee: 2 peças, "
        u"28,00 pés².\n\nAvise-me se precisar de mais alguma coisa para orçar ou fazer o "
        u"gabarito.\n\nObrigado,\nAna Souza"_s);
}

TEST(CountertopSheetMail, HtmlParagraphsEscaped)
{
    // A line of blanks parts paragraphs like an empty one, several in a row count as one break,
    // and a single line break becomes a br tag. The message's own markup must come out escaped
    // while the tags added around it stay real. The slash is left as it is.
    const std::vector<std::pair<QString, QString>> cases {
        { u"Hi,\n\nFirst line\nsecond line"_s, u"<p>Hi,</p><p>First line<br>second line</p>"_s },
        { u"  one \n \n\n two  \n"_s, u"<p>one</p><p>two</p>"_s },
        { u"Tom & Ann's <b>\"top\"</b> a/b"_s,
            u"<p>Tom &amp; Ann&#39;s &lt;b&gt;&quot;top&quot;&lt;/b&gt; a/b</p>"_s },
    };
    for (const auto &[message, html] : cases)
        EXPECT_EQ(countertopSheetHtml(message), html) << message.toStdString();
}

} // namespace
} // namespace layout
