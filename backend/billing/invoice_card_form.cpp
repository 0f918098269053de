/*
 * Builds a card form and the inline script that submits it, as one string of HTML. The script
 * makes two requests in turn, card for token and then token for charge, and a failure in either
 * ends in the same catch, which shows the message and lets the reader try again. Words shown in
 * the markup go through escapeHtml, and values placed inside the script go through scriptText.
 */
#include "backend/billing/invoice_card_form.h"

#include "backend/server/html_text.h"
#include "backend/server/json_text.h"

namespace backend {

namespace {

// `text` as a script's string literal: JSON, with no "</" that would end the script.
std::string scriptText(const std::string &text)
{
    // JSON supplies the quotes and escapes; "</script>" becomes "<\/script>", which JavaScript
    // reads back as the same text.
    return replaceAll(Json(text).dump(), "</", "<\\/");
}

// Only the label is escaped. The other values stand in attributes without quotes, so they must be
// plain words with no spaces. The script reads the fields by `name`, so a renamed field has to
// change there too.
std::string cardField(const std::string &name, const std::string &label, const std::string &size,
    const std::string &autocomplete)
{
    return "<label>" + escapeHtml(label) + " <input name=" + name
        + " inputmode=numeric required size=" + size + " autocomplete=" + autocomplete
        + "></label> ";
}

} // namespace

std::string invoiceCardForm(
    const MailReader &reader, const std::string &tokensUrl, const std::string &charged)
{
    // Used when a refused request brings no message of its own.
    const std::string failed = reader.say({ "The payment could not be made.",
        "Não foi possível fazer o pagamento.", "No se pudo realizar el pago." });
    const std::string paid
        = reader.say({ "Paid. Thank you!", "Pago. Obrigado!", "Pagado. ¡Gracias!" });
    const std::string working = reader.say({ "Processing…", "Processando…", "Procesando…" });
    // The button is disabled during the requests, so a second click cannot start another charge,
    // and it is enabled again only after a failure. Success removes the fields and the button.
    // Everything but digits is dropped from the card number, so it may be typed with spaces.
    return "<h2>"
        + escapeHtml(reader.say({ "Pay by card", "Pagar com cartão", "Pagar con tarjeta" }))
        + "</h2><form id=card>"
        + cardField("number",
            reader.say({ "Card number", "Número do cartão", "Número de tarjeta" }), "19",
            "cc-number")
        + cardField("month", reader.say({ "Month", "Mês", "Mes" }), "2", "cc-exp-month")
        + cardField("year", reader.say({ "Year", "Ano", "Año" }), "4", "cc-exp-year")
        + cardField("cvc",
            reader.say({ "Security code", "Código de segurança", "Código de seguridad" }), "4",
            "cc-csc")
        + "<p><button>" + escapeHtml(reader.say({ "Pay ", "Pagar ", "Pagar " }) + charged)
        + "</button></p><p id=said role=status></p></form><script>"
          "document.getElementById('card').addEventListener('submit',async function(e){"
          "e.preventDefault();const f=e.target,said=document.getElementById('said'),"
          "button=f.querySelector('button');button.disabled=true;said.textContent="
        + scriptText(working) + ";try{const t=await fetch(" + scriptText(tokensUrl)
        + ",{method:'POST',headers:{'Content-Type':'application/json'},body:JSON.stringify("
          "{card:{number:f.number.value.replace(/\\D/g,''),expMonth:f.month.value,"
          "expYear:f.year.value,cvc:f.cvc.value}})});const token=await t.json();"
          "if(!t.ok)throw new Error(token.errors&&token.errors[0]&&token.errors[0].message||"
        + scriptText(failed)
        + ");const c=await fetch(location.pathname+'/card',{method:'POST',headers:{"
          "'Content-Type':'application/json',Accept:'application/json'},body:JSON.stringify("
          "{card_token:token.value})});const charge=await c.json();"
          "if(!c.ok)throw new Error(charge.message||"
        + scriptText(failed)
        + ");f.querySelectorAll('label,button').forEach(function(n){n.remove();});"
          "said.textContent="
        + scriptText(paid)
        + ";}catch(error){said.textContent=error.message;button.disabled=false;}});</script>";
}

} // namespace backend
