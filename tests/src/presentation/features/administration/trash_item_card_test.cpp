#include "l10n/app_localizations.h"
#include "presentation/features/administration/trash/trash_item_card.h"
#include "presentation/features/administration/trash/trash_kinds.h"

#include <QLabel>
#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trashitemcardtest {

using Json = nlohmann::ordered_json;

struct MetaCase {
    const char *name;
    const char *language;
    const char *country;
    Json item;
    QString line;
};

// The meta line tells how long ago and by whom, in the user's language, and nothing of what
// the record does not tell.
TEST(TrashMetaLine, TellsWhenAndByWhomItWasDeleted)
{
    const QDateTime now(QDate(2027, 1, 3), QTime(10, 0), Qt::UTC);
    const Json by { { "id", "12" }, { "name", "Joana Araújo" } };
    const MetaCase cases[] {
        { "both", "en", "US",
            Json { { "id", "1" }, { "deleted_at", "2027-01-03T07:00:00Z" }, { "deleted_by", by } },
            u"3 hours ago · Deleted by Joana Araújo"_s },
        { "bothInPortuguese", "pt", "BR",
            Json { { "id", "1" }, { "deleted_at", "2027-01-03T07:00:00Z" }, { "deleted_by", by } },
            u"há 3 horas · Excluído por Joana Araújo"_s },
        { "whoAlone", "es", "ES", Json { { "id", "1" }, { "deleted_by", by } },
            u"Eliminado por Joana Araújo"_s },
        { "neither", "en", "US", Json { { "id", "1" }, { "deleted_by", nullptr } }, QString() },
    };
    for (const MetaCase &c : cases) {
        const AppLocalizations l10n { QString::fromLatin1(c.language),
            QString::fromLatin1(c.country) };
        EXPECT_EQ(trashMetaLine(l10n, TrashItem::fromJson(c.item), now), c.line) << c.name;
    }
}

// A record without a title shows the dash, and one that tells neither when nor by whom has no
// meta line at all.
TEST(TrashItemCard, ShowsTheDashAndNoEmptyMetaLine)
{
    const AppLocalizations l10n { u"en"_s };
    const TrashItem item = TrashItem::fromJson(Json { { "id", "7" }, { "title", "  " } });
    const TrashItemCard card(l10n, item, trashKinds().at(trashTabIndex(TrashEntityType::invoices)),
        QDateTime(QDate(2027, 1, 3), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(card.findChild<QLabel *>(u"trashItemTitle"_s)->text(), u"—"_s);
    EXPECT_EQ(card.findChild<QWidget *>(u"trashItemMeta"_s), nullptr);
    EXPECT_EQ(card.findChild<QWidget *>(u"trashItemSubtitle"_s), nullptr);
}

} // namespace trashitemcardtest
