/*
 * Builds the two HTML pages behind a review link, the rating form and the short outcome message,
 * in one of three languages. A word table is picked from a locale, and the page functions take
 * their texts from the table the caller hands them, then pass the finished body to htmlPage with
 * one shared style. Words, company names, project titles and addresses are escaped as they are put
 * into the body.
 */
#include "backend/reviews/review_link_page.h"

#include "backend/server/html_page.h"
#include "backend/server/html_text.h"

namespace backend {

namespace {

const char *const kReviewPageStyle
    = "body{font-family:sans-serif;max-width:560px;margin:2em auto;padding:0 1em;color:#222}"
      "fieldset{border:0;padding:0;margin:1em 0}label{margin-right:12px}"
      "textarea{width:100%;box-sizing:border-box;padding:6px}button{padding:8px 16px}";

// The strings are matched to the fields of ReviewWords by position alone. All are plain character
// pointers, so two swapped strings would still compile, and a missing one would shift the rest and
// leave the last pointer null. A new field needs its text at the same place in all three tables.
const ReviewWords kReviewEnglish { "en", "How was your experience?", "Hello",
    "Thank you for choosing", "How did we do? Rate us from 1 to 5 stars here:",
    "(in your client's invitation, the link to rate the job)", "How did we do?",
    "How was your experience with", "star", "stars", "Comment (optional)", "Send",
    "Thank you for your review!", "Would you share it on Google too?", "Review us on Google",
    "This review was already sent. Thank you!", "This link is no longer active.",
    "Please go back and choose from 1 to 5 stars." };

const ReviewWords kReviewPortuguese { "pt", "Como foi sua experiência?", "Olá",
    "Obrigado por escolher", "Como nos saímos? Avalie-nos de 1 a 5 estrelas aqui:",
    "(no convite do seu cliente, o link para avaliar o trabalho)", "Como nos saímos?",
    "Como foi sua experiência com", "estrela", "estrelas", "Comentário (opcional)", "Enviar",
    "Obrigado pela sua avaliação!", "Pode compartilhá-la no Google também?", "Avalie-nos no Google",
    "Esta avaliação já foi enviada. Obrigado!", "Este link não está mais ativo.",
    "Volte e escolha de 1 a 5 estrelas." };

const ReviewWords kReviewSpanish { "es", "¿Cómo fue su experiencia?", "Hola",
    "Gracias por elegir a", "¿Qué tal lo hicimos? Califíquenos de 1 a 5 estrellas aquí:",
    "(en la invitación de su cliente, el enlace para calificar el trabajo)", "¿Qué tal lo hicimos?",
    "¿Cómo fue su experiencia con", "estrella", "estrellas", "Comentario (opcional)", "Enviar",
    "¡Gracias por su reseña!", "¿La compartiría también en Google?", "Califíquenos en Google",
    "Esta reseña ya fue enviada. ¡Gracias!", "Este enlace ya no está activo.",
    "Vuelva y elija de 1 a 5 estrellas." };

} // namespace

// Compares only the beginning, with case: "pt", "pt-BR" and "pt_PT" give Portuguese, while "PT",
// "fr" and an empty locale give English. The reference is to a constant table, so callers may keep
// it.
const ReviewWords &reviewWordsFor(const std::string &locale)
{
    if (locale.starts_with("pt"))
        return kReviewPortuguese;
    if (locale.starts_with("es"))
        return kReviewSpanish;
    return kReviewEnglish;
}

Response reviewFormPage(const ReviewWords &words, const std::string &companyName,
    const std::string &projectTitle, const std::string &formAction)
{
    std::string body = "<h1>" + escapeHtml(words.pageTitle) + "</h1><p>"
        + escapeHtml(words.question) + " " + escapeHtml(companyName)
        + (projectTitle.empty() ? "" : " (" + escapeHtml(projectTitle) + ")") + "</p>";
    body += "<form method=\"post\" action=\"" + escapeHtml(formAction) + "\"><fieldset>";
    // `required` makes the browser ask for a choice, but ReviewRequests::rate checks the range
    // again, since a post need not come from this form.
    for (int stars = 5; stars >= 1; --stars) {
        const std::string value = std::to_string(stars);
        body += "<label><input type=\"radio\" name=\"rating\" value=\"" + value + "\" required> "
            + value + " " + escapeHtml(stars == 1 ? words.star : words.stars) + "</label>";
    }
    // The browser's limit of 5000 equals kLongestReviewComment in review_requests.cpp, above which
    // the post is refused; change the two together.
    body += "</fieldset><p><label for=\"comment\">" + escapeHtml(words.comment)
        + "</label></p><textarea id=\"comment\" name=\"comment\" rows=\"5\" maxlength=\"5000\">"
          "</textarea><p><button type=\"submit\">"
        + escapeHtml(words.send) + "</button></p></form>";
    return htmlPage(200, words.lang, words.pageTitle, kReviewPageStyle, body);
}

Response reviewOutcomePage(
    int status, const ReviewWords &words, ReviewLinkOutcome outcome, const std::string &googleLink)
{
    // Thanks is the starting value, so an outcome added to the enum without a branch here would be
    // shown as thanks.
    const char *text = words.thanks;
    if (outcome == ReviewLinkOutcome::alreadySent)
        text = words.alreadySent;
    else if (outcome == ReviewLinkOutcome::gone)
        text = words.linkGone;
    else if (outcome == ReviewLinkOutcome::ratingNeeded)
        text = words.ratingNeeded;
    std::string body
        = "<h1>" + escapeHtml(words.pageTitle) + "</h1><p>" + escapeHtml(text) + "</p>";
    // The outcome is not looked at here: a link that is passed is shown under whatever text was
    // chosen, so callers pass one only along with the thanks.
    if (!googleLink.empty()) {
        body += "<p>" + escapeHtml(words.onGoogle) + " <a href=\"" + escapeHtml(googleLink) + "\">"
            + escapeHtml(words.googleLink) + "</a></p>";
    }
    return htmlPage(status, words.lang, words.pageTitle, kReviewPageStyle, body);
}

} // namespace backend
