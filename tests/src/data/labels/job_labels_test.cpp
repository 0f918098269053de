/*
 * Checks the catalogue texts for reminder types, reminder statuses and checklist rooms. Reminder
 * rows go through one parameterised test that picks the label function from whichever enum the row
 * fills, and rooms are compared directly in three languages.
 */
#include "data/labels/job_labels.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ReminderLabelCase {
    const char *name;
    const char *language;
    // A row fills exactly one of type and status and leaves the other as {}, an empty optional.
    std::optional<ReminderType> type;
    std::optional<ReminderStatus> status;
    const char *label;
};

class ReminderLabels : public testing::TestWithParam<ReminderLabelCase> { };

TEST_P(ReminderLabels, ComeFromTheCatalogue)
{
    const ReminderLabelCase &c = GetParam();
    const AppLocalizations l10n(QString::fromUtf8(c.language));
    // The type decides the branch. A row with neither value would dereference an empty status,
    // which is undefined behaviour, so a new row must set one of them.
    const QString label
        = c.type ? reminderTypeLabel(*c.type, l10n) : reminderStatusLabel(*c.status, l10n);
    EXPECT_EQ(label, QString::fromUtf8(c.label));
}

// A text equal to the English one can be a real translation: Portuguese keeps Follow-up while
// Spanish has Seguimiento. Likewise Atrasado is expected for Overdue in both Portuguese and
// Spanish.
INSTANTIATE_TEST_SUITE_P(Languages, ReminderLabels,
    testing::Values(
        ReminderLabelCase { "followUpEnglish", "en", ReminderType::FollowUp, {}, "Follow-up" },
        ReminderLabelCase {
            "followUpPortugueseKeepsEnglish", "pt", ReminderType::FollowUp, {}, "Follow-up" },
        ReminderLabelCase { "followUpSpanish", "es", ReminderType::FollowUp, {}, "Seguimiento" },
        ReminderLabelCase { "overduePortuguese", "pt", ReminderType::Overdue, {}, "Atrasado" },
        ReminderLabelCase { "overdueSpanish", "es", ReminderType::Overdue, {}, "Atrasado" },
        ReminderLabelCase { "measurementSpanish", "es", ReminderType::MeasurementReminder, {},
            "Recordatorio de medición" },
        ReminderLabelCase { "pendingPortuguese", "pt", {}, ReminderStatus::Pending, "Pendente" },
        ReminderLabelCase { "sentSpanish", "es", {}, ReminderStatus::Sent, "Enviado" },
        ReminderLabelCase { "cancelledEnglish", "en", {}, ReminderStatus::Cancelled, "Cancelled" },
        ReminderLabelCase { "failedSpanish", "es", {}, ReminderStatus::Failed, "Falló" }),
    [](const auto &info) { return std::string(info.param.name); });

// The room of a checklist reads in the user's language, never in one language for all.
TEST(RoomTypeLabels, FollowTheCataloguesLanguage)
{
    const AppLocalizations english(u"en"_s);
    const AppLocalizations portuguese(u"pt"_s);
    const AppLocalizations spanish(u"es"_s);
    EXPECT_EQ(roomTypeLabel(RoomType::Kitchen, english), u"Kitchen"_s);
    EXPECT_EQ(roomTypeLabel(RoomType::Kitchen, portuguese), u"Cozinha"_s);
    EXPECT_EQ(roomTypeLabel(RoomType::Kitchen, spanish), u"Cocina"_s);
    // The shown name may say more than the enumerator: Outdoor reads Outdoor area, and Bar reads
    // Bar/Área Gourmet in Portuguese. Comparing whole strings catches a label derived from the
    // enumerator's name.
    EXPECT_EQ(roomTypeLabel(RoomType::Outdoor, english), u"Outdoor area"_s);
    EXPECT_EQ(roomTypeLabel(RoomType::Bar, portuguese), u"Bar/Área Gourmet"_s);
    EXPECT_EQ(roomTypeLabel(RoomType::Other, spanish), u"Otro"_s);
}

} // namespace
