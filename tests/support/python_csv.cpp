/*
 * Writes and reads CSV files by running short Python scripts as an outside program. The writer
 * pastes its parameters into the script text, while the reader passes them as arguments.
 */
#include "support/python_csv.h"

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// A tab becomes a backslash and a t, because the text lands inside a quoted Python literal.
QString separatorText(char separator)
{
    return separator == '\t' ? u"\\t"_s : QString(QChar::fromLatin1(separator));
}

} // namespace

ProgramRun writePythonCsv(
    const QString &path, const char *encoding, char separator, const char *rows)
{
    // One arg() call fills all three places at once, so a %1 inside `rows` stays as it is.
    return runProgram(u"/usr/bin/python3"_s,
        { u"-c"_s,
            u"import csv,sys\nout=open(sys.argv[1],'w',newline='',encoding='%1')\n"
            u"w=csv.writer(out,delimiter='%2')\n%3\nout.close()\n"_s.arg(
                QString::fromLatin1(encoding), separatorText(separator), QString::fromUtf8(rows)),
            path });
}

ProgramRun readPythonCsv(const QString &path, const char *encoding, char separator, bool byHeader)
{
    // enumerate runs before blank records are dropped: with the second of three blank, the rows
    // come out as 1 and 3.
    return runProgram(u"/usr/bin/python3"_s,
        { u"-c"_s,
            u"import csv,sys,json\n"
            u"f=open(sys.argv[1],encoding=sys.argv[2],newline='')\n"
            u"if sys.argv[4]=='1':\n"
            u"  r=csv.DictReader(f,delimiter=sys.argv[3])\n"
            u"  out=[row for row in r if any((v or '').strip() for v in row.values())]\n"
            u"else:\n"
            u"  r=csv.reader(f,delimiter=sys.argv[3])\n"
            u"  out=[[i+1,row] for i,row in enumerate(r) if any(c.strip() for c in row)]\n"
            u"json.dump(out,sys.stdout)\n"_s,
            path, QString::fromLatin1(encoding), QString(QChar::fromLatin1(separator)),
            byHeader ? u"1"_s : u"0"_s });
}

} // namespace testsupport
