#include "support/csv_file_cases.h"

#include "support/python_csv.h"

#include <QFile>

namespace testsupport {

namespace {

const char *const kShopRows
    = "w.writerow(['Nome','E-mail','Cidade','Observações'])\n"
      "w.writerow(['Souza, Ana','ana@loja.test','São Paulo','Quer \"shaker\" em carvalho'])\n"
      "w.writerow(['Peña Muñoz','jose@loja.test','Málaga',''])\n"
      "w.writerow(['Zoë Ødegård','','Köln','Tür 36”, 2 Stück'])\n";

} // namespace

const std::vector<CsvFileCase> &csvFileCases()
{
    static const std::vector<CsvFileCase> cases {
        { "utf8", kShopRows, {}, "utf-8", ',' },
        { "utf8WithBom", kShopRows, {}, "utf-8-sig", ',' },
        // Excel's "Unicode text": UTF-16 with its mark, cells split by tabs.
        { "utf16Tabs", kShopRows, {}, "utf-16", '\t' },
        { "windows1252", kShopRows, {}, "cp1252", ',' },
        // A pt-BR or es spreadsheet's CSV: semicolons, since the comma is the decimal mark.
        { "semicolons",
            "w.writerow(['Nome','Total','Cidade'])\n"
            "w.writerow(['Ana','1.234,56','São Paulo'])\n"
            "w.writerow(['Jo; filho','99,90','Lisboa'])\n",
            {}, "utf-8", ';' },
        { "inchMarkInAnUnquotedCell", nullptr,
            "Name,Notes,City\nAna,Wants 36\" sink,Porto\nJo,\"Oak, light\",Lisboa\n"
            "Bia,12\" drawers and 9\" doors,Faro\n",
            "utf-8", ',' },
        { "recordsAcrossLinesAndBlankLines", nullptr,
            "\r\nName,Notes\r\n\r\nAna,\"first line\r\nsecond, line\"\r\n   \r\n"
            "Jo,\"\"\"quoted\"\"\"\r\nBia,\"ends\nhere\"\r\n",
            "utf-8", ',' },
        // Typed by hand: a blank or text after a closing quote stays in the cell, and the
        // record ends at its line's end all the same.
        { "blankAfterAClosingQuote", nullptr,
            "Nome,E-mail,Cidade,Notas\n\"Ana Reis\" ,ana.reis@x.test,Lisbon,first\n"
            "\"Bia Lopes\",bia.lopes@x.test,Porto,\"second\"  \n"
            "\"Caio Dias\",caio@x.test,Faro,third\n",
            "utf-8", ',' },
        { "textAfterAClosingQuote", nullptr,
            "Nome,E-mail,Cidade,Notas\n\"Ana\" Reis,ana.reis@x.test,\"Lis\"b\"on\",first\n"
            "\"Bia \"\"B\"\"\" Lopes,bia.lopes@x.test,Porto,\"36\"\" sink\"\n"
            "Caio,caio@x.test,Faro,\"third\"x,y\n",
            "utf-8", ',' },
        // The old Mac's line ends.
        { "carriageReturnLineEnds", nullptr, "Name,City\rAna,Porto\r\rJo,\"Faro\rSul\"\r", "utf-8",
            ',' },
        // Windows-1252 whose first accent comes after the part the encoding is told from.
        { "lateFirstAccent",
            "w.writerow(['Nome','E-mail','Cidade'])\n"
            "for i in range(9000):\n"
            "  w.writerow([f'Cliente {i}',f'c{i}@loja.test','São Paulo' if i>=8363 else "
            "'Porto'])\n",
            {}, "cp1252", ',' },
        // The cases other programs' CSV readers are held to.
        { "commaInQuotes", nullptr,
            "first,last,address,city,zip\nJohn,Doe,120 any st.,\"Anytown, WW\",08123\n", "utf-8",
            ',' },
        { "emptyCells", nullptr, "a,b,c\n1,\"\",\"\"\n2,3,4\n", "utf-8", ',' },
        { "emptyCellsCrlf", nullptr, "a,b,c\r\n1,\"\",\"\"\r\n2,3,4\r\n", "utf-8", ',' },
        { "escapedQuotes", nullptr, "a,b\n1,\"ha \"\"ha\"\" ha\"\n3,4\n", "utf-8", ',' },
        { "json", nullptr,
            "key,val\n1,\"{\"\"type\"\": \"\"Point\"\", \"\"coordinates\"\": [102.0, 0.5]}\"\n",
            "utf-8", ',' },
        { "newlines", nullptr, "a,b,c\n1,2,3\n\"Once upon \na time\",5,6\n7,8,9\n", "utf-8", ',' },
        { "newlinesCrlf", nullptr, "a,b,c\r\n1,2,3\r\n\"Once upon \r\na time\",5,6\r\n7,8,9\r\n",
            "utf-8", ',' },
        { "quotesAndNewlines", nullptr, "a,b\n1,\"ha \n\"\"ha\"\" \nha\"\n3,4\n", "utf-8", ',' },
        { "simple", nullptr, "a,b,c\n1,2,3\n", "utf-8", ',' },
        { "simpleCrlf", nullptr, "a,b,c\r\n1,2,3\r\n", "utf-8", ',' },
        { "utf8Letters", nullptr, "a,b,c\n1,2,3\n4,5,\xCA\xA4\n", "utf-8", ',' },
        { "noLineEndAtTheEnd", nullptr, "a,b\n1,\"two\"", "utf-8", ',' },
        // Files of a few words, which ICU's detection takes for UTF-16 or Latin-2.
        { "tinyWindows1252", nullptr, "Nome\nJos\xe9\n", "cp1252", ',' },
        { "tinyPortugueseWindows1252", nullptr, "Nome,Telem\xf3vel\nJo\xe3o,912345678\n", "cp1252",
            ',' },
        // The old Mac's line ends in a pt-PT spreadsheet: the commas of its addresses and amounts
        // outnumber the semicolons of the whole file, which is one line but for its CRs.
        { "carriageReturnSemicolons", nullptr,
            "Nome;Morada;Valor\rAna Reis;Rua das Flores, 12, 3.\xC2\xBA esq.;1.234,56\r"
            "Jo\xC3\xA3o S\xC3\xA1;Av. da Liberdade, 200, 1.\xC2\xBA;980,40\r"
            "Rui Matos;Rua do Ouro, 5, loja;12.000,00\r",
            "utf-8", ';' },
        // Excel's "Unicode text" saved without its mark.
        { "utf16WithoutMark", kShopRows, {}, "utf-16-le", '\t' },
        // The headers a Portuguese and a Spanish shop write.
        { "portugueseHeaders",
            "w.writerow(['Nome','Apelido','Telemóvel','Telefone','Morada','Localidade',"
            "'Código Postal','Distrito','NIF','E-mail','Observações'])\n"
            "w.writerow(['Ana','Reis','912 345 678','21 345 6789','Rua das Flores, 12','Porto',"
            "'4050-262','Porto','123456789','ana.reis@loja.test','Cozinha em L'])\n",
            {}, "utf-8", ';',
            R"({"Nome": "name", "Apelido": "name", "Telemóvel": "cell", "Telefone": "phone",
                "Morada": "address", "Localidade": "city", "Código Postal": "zip_code",
                "Distrito": "state", "NIF": null, "E-mail": "email",
                "Observações": "notes"})" },
        { "spanishHeaders",
            "w.writerow(['Nombre','Apellidos','Móvil','Correo electrónico','Dirección',"
            "'Localidad','Provincia','CP','Observaciones'])\n"
            "w.writerow(['Lucía','Gómez Peña','612 345 678','lucia@tienda.test',"
            "'Calle Mayor 5, 2.º','Málaga','Málaga','29001','Isla con fregadero'])\n",
            {}, "utf-8", ';',
            R"({"Nombre": "name", "Apellidos": "name", "Móvil": "phone",
                "Correo electrónico": "email", "Dirección": "address", "Localidad": "city",
                "Provincia": "state", "CP": "zip_code", "Observaciones": "notes"})" },
        { "fiftyThousandRows",
            "w.writerow(['Nome','E-mail','Telefone','Observações'])\n"
            "for i in range(50000):\n"
            "  w.writerow([f'Peña, Marcenaria {i}',f'c{i}@loja.test',f'+55 11 9{i:04d}',"
            "'Quer \"shaker\"\\nem carvalho' if i%7==0 else 'São Paulo'])\n",
            {}, "utf-8", ',' },
    };
    return cases;
}

bool writeCsvFile(const CsvFileCase &c, const QString &path)
{
    if (c.writer)
        return writePythonCsv(path, c.encoding, c.separator, c.writer).exitCode == 0;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(c.bytes) == c.bytes.size();
}

} // namespace testsupport
