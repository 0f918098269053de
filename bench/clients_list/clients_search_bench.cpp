// The stand-in's answer to the clients list's search (the first page of 50, as the list asks for
// it) in shops of 1,000, 5,000 and 20,000 clients, seeded through the stand-in's routes in this
// process: the median, p95 and longest of 30 answers to each search a user types (a surname, a
// whole name, a part of an e-mail, a part of a phone number, two letters, and a text every client
// holds), against a budget of 16 ms.

#include "in_process_shop.h"

#include "bench_timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using backend::Json;

namespace {

constexpr int kSearchRuns = 30;
constexpr double kAnswerBudgetMs = 16;
constexpr std::array<int, 3> kShopSizes { 1000, 5000, 20000 };

// A first name as shown and as an address spells it.
struct SpelledName {
    const char *shown;
    const char *address;
};

const std::array<SpelledName, 20> kGivenNames { { { "João", "joao" }, { "Ana", "ana" },
    { "Inês", "ines" }, { "José", "jose" }, { "Márcia", "marcia" }, { "Luís", "luis" },
    { "Beatriz", "beatriz" }, { "Raúl", "raul" }, { "Sofía", "sofia" }, { "Tomás", "tomas" },
    { "Helena", "helena" }, { "Otávio", "otavio" }, { "Ramón", "ramon" }, { "Zoë", "zoe" },
    { "Caio", "caio" }, { "Débora", "debora" }, { "Emily", "emily" }, { "Fábio", "fabio" },
    { "Gael", "gael" }, { "Noémia", "noemia" } } };
const std::array<SpelledName, 25> kSurnames { { { "Conceição", "conceicao" }, { "Silva", "silva" },
    { "Carvalho", "carvalho" }, { "Núñez", "nunez" }, { "Gonçalves", "goncalves" },
    { "Araújo", "araujo" }, { "Oliveira", "oliveira" }, { "Peña", "pena" },
    { "Ribeiro", "ribeiro" }, { "Müller", "muller" }, { "Fernández", "fernandez" },
    { "Lopes", "lopes" }, { "Azevedo", "azevedo" }, { "Castro", "castro" },
    { "Martínez", "martinez" }, { "Brandão", "brandao" }, { "Ortega", "ortega" },
    { "Moreira", "moreira" }, { "Sánchez", "sanchez" }, { "Teixeira", "teixeira" },
    { "Mendes", "mendes" }, { "Domínguez", "dominguez" }, { "Freitas", "freitas" },
    { "Quintana", "quintana" }, { "Barros", "barros" } } };
const std::array<const char *, 6> kClientCities { "São Paulo", "Campinas", "Curitiba",
    "Ribeirão Preto", "Guadalajara", "Bogotá" };
const std::array<const char *, 4> kMailDomains { "example.com", "marcenaria.example",
    "cocinas.example", "obra.example" };

// The i-th client as a shop's owner keys it in: names repeat across the shop, each address and
// phone number is its own.
Json clientBody(int i)
{
    const SpelledName &first = kGivenNames.at(std::size_t(i) % kGivenNames.size());
    const SpelledName &surname
        = kSurnames.at(std::size_t(i / int(kGivenNames.size())) % kSurnames.size());
    const unsigned digits = 10'000'000u + (unsigned(i) * 7'919u) % 90'000'000u;
    const std::string phone = std::to_string(digits);
    return Json { { "name", std::string(first.shown) + " " + surname.shown },
        { "email",
            std::string(first.address) + "." + surname.address + "." + std::to_string(i) + "@"
                + kMailDomains.at(std::size_t(i) % kMailDomains.size()) },
        { "phone", "+55 11 9" + phone.substr(0, 4) + "-" + phone.substr(4) },
        { "city", kClientCities.at(std::size_t(i) % kClientCities.size()) },
        { "status", "active" } };
}

// What a user types into the list's search box.
struct TypedSearch {
    const char *what;
    const char *text;
};

const std::array<TypedSearch, 6> kTypedSearches { { { "a surname", "Gonçalves" },
    { "a whole name", "Inês Carvalho" }, { "a part of an e-mail", "jose.silva.2" },
    { "a part of a phone", "9123" }, { "two letters", "Ra" },
    { "what every client holds", "example" } } };

void benchShop(int clients)
{
    QTemporaryDir folder;
    backendload::InProcessShop shop(folder.path());
    shop.token = QByteArray::fromStdString(
        shop.send("POST", u"/auth/register"_s,
                Json { { "name", "Owner" }, { "email", "owner@example.com" },
                    { "password", "owner-pass-1" }, { "password_confirmation", "owner-pass-1" } })
            .value("token", std::string()));
    shop.send("POST", u"/companies"_s, Json { { "name", "Marcenaria Aurora" } });
    QElapsedTimer seeding;
    seeding.start();
    for (int i = 0; i < clients; ++i)
        shop.send("POST", u"/clients"_s, clientBody(i));
    std::printf("%d clients seeded in %.1f s\n", clients, double(seeding.elapsed()) / 1000);

    for (const TypedSearch &typed : kTypedSearches) {
        const QString path = u"/clients?per_page=50&page=1&search="_s
            + QString::fromUtf8(QUrl::toPercentEncoding(QString::fromUtf8(typed.text)));
        long long found = 0;
        std::vector<double> answers;
        for (int run = 0; run < kSearchRuns; ++run) {
            QElapsedTimer clock;
            clock.start();
            const Json body = shop.call("GET", path, Json());
            answers.push_back(double(clock.nsecsElapsed()) / 1e6);
            found = body.value("meta", Json::object()).value("total", 0LL);
        }
        const double p95 = bench::percentile(answers, 0.95);
        std::printf("  %-24s %-16s %6lld found: median %6.2f ms, p95 %6.2f ms, longest %6.2f ms"
                    "  %s\n",
            typed.what, ("\"" + std::string(typed.text) + "\"").c_str(), found,
            bench::percentile(answers, 0.5), p95, bench::percentile(answers, 1.0),
            p95 <= kAnswerBudgetMs ? "ok" : "MISSED");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    for (const int clients : kShopSizes)
        benchShop(clients);
    return 0;
}
