/*
 * Checks the values an email composer opens with and the search of a body for words about an
 * attachment. The start tests override a project's or client's detail provider in a state
 * container, call composeEmailStart with an optional project id and the caller's own values, then
 * read the recipient, subject and client it returns. Containers are local to a test or a loop
 * round, so no override carries over.
 */
#include "presentation/common/email/compose_email_defaults.h"

#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"

#include "state/container.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace composedefaultstest {

TEST(ComposeEmailMention, OnlyTheTextOfTheBodyIsSearched)
{
    // Upper case and words in several languages count. The last two cases expect false: in one the
    // word sits in an alt attribute, in the other the text holds just the letters of "attach",
    // split by a tag.
    const QList<std::pair<QString, bool>> cases {
        { u"<p>The plan is attached.</p>"_s, true },
        { u"<p>Segue em ANEXO</p>"_s, true },
        { u"<p>Te envío el adjunto</p>"_s, true },
        { u"<p>in allegato</p>"_s, true },
        { u"<p>See you soon</p>"_s, false },
        { u"<p><img alt=\"attachment\" src=\"x\">Hello</p>"_s, false },
        { u"<b>att</b>ach"_s, false },
    };
    for (const auto &[html, mentions] : cases)
        EXPECT_EQ(mentionsAttachment(html), mentions) << html.toStdString();
}

Client clientNamed(const QString &id, std::optional<QString> email)
{
    Client client;
    client.id = id;
    client.name = u"Ann Lee"_s;
    client.email = std::move(email);
    return client;
}

TEST(ComposeEmailStartTest, ALoadedProjectGivesItsClientsAddressAndItsTitle)
{
    struct Case {
        const char *name;
        std::optional<QString> title;
        std::optional<QString> email;
        QString recipient;
        QString subject;
    };
    // The second case has an empty title and no email. A null and an empty QString compare equal,
    // so these checks accept either.
    const QList<Case> cases {
        { "titled", u"Smith kitchen"_s, u"ann@client.example"_s, u"ann@client.example"_s,
            u"Smith kitchen"_s },
        { "empty title", u""_s, std::nullopt, QString(), QString() },
    };
    for (const Case &item : cases) {
        state::Container container;
        Project project;
        project.id = u"p1"_s;
        project.title = item.title;
        project.client = clientNamed(u"c1"_s, item.email);
        container.overrideWithValue(projectDetailProvider(u"p1"_s), project);
        const ComposeEmailStart start = composeEmailStart(container, u"p1"_s, {});
        EXPECT_EQ(start.recipient, item.recipient) << item.name;
        EXPECT_EQ(start.subject, item.subject) << item.name;
        // ASSERT leaves the test here, before the next line dereferences a missing client.
        ASSERT_TRUE(start.client) << item.name;
        EXPECT_EQ(start.client->id, u"c1"_s);
        EXPECT_FALSE(start.clientId) << item.name;
    }
}

TEST(ComposeEmailStartTest, WhatTheCallerPassesWins)
{
    state::Container container;
    Project project;
    project.id = u"p1"_s;
    project.title = u"Smith kitchen"_s;
    project.client = clientNamed(u"c1"_s, u"ann@client.example"_s);
    container.overrideWithValue(projectDetailProvider(u"p1"_s), project);
    const ComposeEmailStart start = composeEmailStart(container, u"p1"_s,
        { .recipient = u"billing@client.example"_s, .subject = u"INV-2026-0001"_s });
    EXPECT_EQ(start.recipient, u"billing@client.example"_s);
    EXPECT_EQ(start.subject, u"INV-2026-0001"_s);
    const ComposeEmailStart blank = composeEmailStart(container, u"p1"_s, { .recipient = u""_s });
    EXPECT_EQ(blank.recipient, QString());
}

TEST(ComposeEmailStartTest, AClientAloneGivesItsAddress)
{
    state::Container container;
    container.overrideWithValue(
        clientDetailProvider(u"c1"_s), clientNamed(u"c1"_s, u"ann@client.example"_s));
    // Without a project, the caller's clientId picks the client overridden above, and the id is
    // kept in the result.
    const ComposeEmailStart start
        = composeEmailStart(container, std::nullopt, { .clientId = u"c1"_s });
    EXPECT_EQ(start.recipient, u"ann@client.example"_s);
    EXPECT_EQ(start.subject, QString());
    EXPECT_EQ(start.clientId, u"c1"_s);
}

} // namespace composedefaultstest
