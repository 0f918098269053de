/*
 * Answers a chat message from fixed tables and patterns, keeping no state between calls.
 * scriptedAnswer() brings the message into two forms, one that keeps its case and one folded and
 * stripped of closing punctuation, then tries the new-client request, the screens and the help
 * phrases in turn; the first match answers. Each helper returns nothing when the message is not
 * its own, and a general text closes the chain. A client is only proposed here: the caller stores
 * the proposal and creates the client after confirmation.
 */
#include "backend/support/support_assistant.h"

#include "backend/server/json_text.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// A screen the assistant can open, by the words that name it in each language.
struct Screen {
    // The indexes of words match those of labels, so a word found at index 2 is answered with the
    // label at index 2. The words are compared with a case-folded phrase and must stay in lower
    // case, accents included.
    std::array<const char16_t *, 3> words; // English, Portuguese, Spanish
    std::array<const char *, 3> labels;
    const char *route;
};

const std::array<Screen, 4> kScreens { {
    { { u"calendar", u"calendário", u"calendario" }, { "Calendar", "Calendário", "Calendario" },
        "/calendar" },
    { { u"clients", u"clientes", u"clientes" }, { "Clients", "Clientes", "Clientes" }, "/clients" },
    { { u"invoices", u"faturas", u"facturas" }, { "Invoices", "Faturas", "Facturas" },
        "/invoices" },
    { { u"quotes", u"orçamentos", u"presupuestos" }, { "Quotes", "Orçamentos", "Presupuestos" },
        "/quotes" },
} };

// "open calendar", "abrir o calendário", "abre las facturas": a verb, an article, the screen.
const QRegularExpression kOpenScreen(u"^(?:open|show|abrir|abra|abre|mostrar)\\s+"
                                     u"(?:(?:the|o|a|os|as|el|la|los|las)\\s+)?(\\S+)$"_s);
// Matched against the text before case folding, hence the case-insensitive option: the captured
// name has to keep its capitals.
const QRegularExpression kNewClient(u"^(?:new client|create client|novo cliente|criar cliente|"
                                    u"nuevo cliente|crear cliente)\\s+(.+)$"_s,
    QRegularExpression::CaseInsensitiveOption);

// The help text, with a list, bold words and a link, in the language its phrases are in.
struct Help {
    // Compared as a whole with the folded phrase: "Help!" matches, "help me" does not.
    std::array<const char16_t *, 2> phrases;
    const char *text;
};

const std::array<Help, 3> kHelp { {
    { { u"help", u"what can you do" },
        "Here is what I can do for you:\n\n"
        "- **Open a screen**: say \"open calendar\".\n"
        "- **Add a client**: say \"new client\" and the name; I ask before I create it.\n"
        "- **Answer questions** about quotes, orders and invoices.\n\n"
        "The [help centre](https://help.torvanel.app) has step-by-step guides." },
    { { u"ajuda", u"o que você pode fazer" },
        "Veja o que posso fazer por você:\n\n"
        "- **Abrir uma tela**: diga \"abrir calendário\".\n"
        "- **Cadastrar um cliente**: diga \"novo cliente\" e o nome; eu peço confirmação antes.\n"
        "- **Responder dúvidas** sobre orçamentos, pedidos e faturas.\n\n"
        "A [central de ajuda](https://help.torvanel.app) tem guias passo a passo." },
    { { u"ayuda", u"qué puedes hacer" },
        "Esto es lo que puedo hacer por usted:\n\n"
        "- **Abrir una pantalla**: diga \"abrir calendario\".\n"
        "- **Agregar un cliente**: diga \"nuevo cliente\" y el nombre; pido confirmación antes.\n"
        "- **Responder preguntas** sobre presupuestos, pedidos y facturas.\n\n"
        "El [centro de ayuda](https://help.torvanel.app) tiene guías paso a paso." },
} };

std::optional<AssistantAnswer> helpAnswer(const QString &phrase)
{
    for (const Help &help : kHelp) {
        for (const char16_t *words : help.phrases) {
            if (phrase == QString::fromUtf16(words))
                return AssistantAnswer { help.text, nullptr, std::nullopt };
        }
    }
    return std::nullopt;
}

std::optional<AssistantAnswer> screenAnswer(const QString &phrase)
{
    const QRegularExpressionMatch open = kOpenScreen.match(phrase);
    if (!open.hasMatch())
        return std::nullopt;
    const QString word = open.captured(1);
    // "Abre las facturas!" arrives as "abre las facturas", captures "facturas", and gives the
    // label "Facturas" with the route /invoices. A word that two languages share, such as
    // "clientes", stops at the first of them.
    for (const Screen &screen : kScreens) {
        for (std::size_t language = 0; language < screen.words.size(); ++language) {
            if (word != QString::fromUtf16(screen.words.at(language)))
                continue;
            const std::string label = screen.labels.at(language);
            return AssistantAnswer { "Opening " + label + ".",
                Json { { "name", "open_app_screen" },
                    { "metadata", Json { { "route", screen.route }, { "label", label } } } },
                std::nullopt };
        }
    }
    return std::nullopt;
}

std::optional<AssistantAnswer> clientAnswer(const QString &trimmed)
{
    const QRegularExpressionMatch asked = kNewClient.match(trimmed);
    if (!asked.hasMatch())
        return std::nullopt;
    // The name is cut at 255 UTF-16 units, before the conversion.
    const std::string name = toStd(asked.captured(1).trimmed().left(255));
    return AssistantAnswer { "I can add **" + name + "** as a new client. Please confirm.", nullptr,
        name };
}

} // namespace

AssistantAnswer scriptedAnswer(const QString &message)
{
    // simplified() also turns inner runs of blanks and line breaks into one space, so the set
    // phrases match however they are spaced.
    const QString trimmed = message.simplified();
    const QString phrase = trimmed.toCaseFolded().remove(QRegularExpression(u"[?!.]+$"_s));
    // Takes the unfolded text, so "NEW CLIENT Blue Door!" proposes "Blue Door!", capitals and
    // closing mark kept.
    if (auto answer = clientAnswer(trimmed))
        return *answer;
    if (auto answer = screenAnswer(phrase))
        return *answer;
    if (auto answer = helpAnswer(phrase))
        return *answer;
    return { "Thanks for your message. I can open a screen for you, add a client, or explain "
             "how quotes, orders and invoices work. If something is not working, a support "
             "ticket reaches our team.",
        nullptr, std::nullopt };
}

} // namespace backend
