// Proposes the map of a print page onto the IRS's own form: lists the page's
// elements with what the substitute layout prints beside each (the caption
// on its row, the heading of its column) and the form page's fields with the
// IRS's labels, and pairs them: a check box only with a check box, a text or
// amount only with a text field, by the words (line numbers, column letters,
// column words) the element's caption and heading share with the field's
// label, and among equals in reading order. The developer reviews the
// proposal, corrects it and commits it as data (forms/irs/maps/<year>/
// <page class>.tsv); the map's test and the printed page check it.
//
//   officialmap --load lib/libVelmo24.so TFmNz990SchB2 2025/f990sb.pdf 2 [--year 2024] > map.tsv
//   officialmap --check TFmNz990SchB2 2024      the problems of a committed map
//
// The forms folder is the program's (forms/irs beside it) unless --forms
// names another.

#include "host/runtime/print/OfficialForm.h"
#include "host/runtime/print/PrintPage.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

// The words a caption or label is matched by: line numbers ("1", "2a"),
// column letters ("(a)"), and words of three letters or more.
QSet<QString> MapWords(const QString& text)
{
    static const QRegularExpression word(u"\\([a-z]\\)|[0-9]+[a-z]?|[A-Za-z]{3,}"_s);
    static const QSet<QString> ignored{u"the"_s, u"and"_s, u"for"_s, u"line"_s, u"row"_s, u"column"_s, u"of"_s};
    QSet<QString> words;
    for (auto it = word.globalMatch(text.toLower()); it.hasNext();) {
        const QString w = it.next().captured();
        if (!ignored.contains(w))
            words.insert(w);
    }
    return words;
}

struct TMapElement {
    const TQoElement* Element = nullptr;
    QString Caption;  // on its row, left of it
    QString Heading;  // above it, over its column
    bool Box = false;
};

// What the substitute layout prints beside an element.
TMapElement Describe(const TPrintPageForm& page, const TQoElement* element)
{
    TMapElement d;
    d.Element = element;
    d.Box = element->BoolPrint != bpNone || element->OnPrintX || element->MaxLength == 1;
    const QRectF box(element->pLeft, element->pTop, element->pWidth, element->pHeight);
    double captionRight = -1, headingBottom = -1, afterLeft = 1e9;
    QString after;  // a box's caption follows it
    for (const TPrintLabel& label : page.Labels()) {
        const QRectF l(label.Left, label.Top, label.Width, label.Height);
        const bool sameRow = l.top() < box.bottom() && l.bottom() > box.top();
        if (sameRow && l.left() < box.left() && l.right() > captionRight) {
            captionRight = l.right();
            d.Caption = label.Text;
        }
        if (sameRow && l.left() >= box.right() && l.left() < afterLeft) {
            afterLeft = l.left();
            after = label.Text;
        }
        const bool sameColumn = l.left() < box.right() && l.right() > box.left();
        if (sameColumn && l.bottom() <= box.top() + 1 && l.bottom() > headingBottom && !label.Band) {
            headingBottom = l.bottom();
            d.Heading = label.Text;
        }
    }
    if (d.Box && !after.isEmpty())
        d.Caption = after;
    d.Caption.replace(u'\n', u' ');
    d.Heading.replace(u'\n', u' ');
    return d;
}

int Propose(const QString& pageClass, const QString& formFile, int formPage, const QString& year)
{
    std::unique_ptr<TPrintPageForm> page = CreatePrintPage(pageClass);
    if (!page) {
        Err() << pageClass << " is not a registered print page (is its library loaded? --load)\n";
        return 2;
    }
    const QString fieldsFile = QDir(OfficialFormsFolder()).filePath(OfficialFieldsFileOf(formFile));
    std::vector<TOfficialField> fields;
    for (const TOfficialField& field : ReadOfficialFields(fieldsFile))
        if (field.Page == formPage)
            fields.push_back(field);
    if (fields.empty()) {
        Err() << fieldsFile << " lists no field on page " << formPage << "\n";
        return 2;
    }
    std::vector<bool> taken(fields.size(), false);
    Out() << "# " << pageClass << " on " << formFile << " page " << formPage << ", for " << year
          << " returns. Proposed by tools/officialmap: review every line.\n";
    Out() << "form\t" << formFile << "\t" << formPage << "\n";
    for (const TQoElement* element : page->Elements()) {
        const TMapElement d = Describe(*page, element);
        const QSet<QString> words = MapWords(d.Caption + u' ' + d.Heading);
        int best = -1, bestScore = -1;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (taken[i] || fields[i].CheckBox != d.Box)
                continue;
            const int score = int((words & MapWords(fields[i].Label)).size());
            if (score > bestScore) {
                best = int(i);
                bestScore = score;
            }
        }
        Out() << "# " << element->objectName() << " " << element->CalcNm << " | " << d.Caption << " | "
              << d.Heading << "\n";
        if (best < 0) {
            Out() << "# " << element->objectName() << " has no field left of its kind\n";
            continue;
        }
        taken[size_t(best)] = true;
        Out() << "#   -> " << fields[size_t(best)].Label.left(100) << "\n";
        Out() << element->objectName() << "\t" << fields[size_t(best)].Name << "\n";
    }
    for (size_t i = 0; i < fields.size(); ++i)
        if (!taken[i])
            Out() << "# not tied: " << fields[i].Name << " | " << fields[i].Label.left(100) << "\n";
    return 0;
}

int Check(const QString& pageClass, const QString& year)
{
    std::unique_ptr<TPrintPageForm> page = CreatePrintPage(pageClass);
    if (!page) {
        Err() << pageClass << " is not a registered print page (is its library loaded? --load)\n";
        return 2;
    }
    const QStringList problems = CheckOfficialMap(*page, year);
    for (const QString& problem : problems)
        Out() << problem << "\n";
    return problems.isEmpty() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString year = u"2024"_s;
    bool check = false;
    std::vector<std::unique_ptr<QLibrary>> libraries;
    for (qsizetype i = 0; i < args.size();) {
        const QString arg = args[i];
        if ((arg == u"--load"_s || arg == u"--forms"_s || arg == u"--year"_s) && i + 1 < args.size()) {
            const QString value = args[i + 1];
            if (arg == u"--load"_s) {
                auto library = std::make_unique<QLibrary>(value);
                if (!library->load()) {
                    Err() << value << ": " << library->errorString() << "\n";
                    return 2;
                }
                // A module registers its page classes when it starts.
                using TInitialize = void (*)();
                if (auto initialize = reinterpret_cast<TInitialize>(library->resolve("PackageInitialize")))
                    initialize();
                libraries.push_back(std::move(library));
            } else if (arg == u"--forms"_s) {
                SetOfficialFormsFolder(value);
            } else {
                year = value;
            }
            args.remove(i, 2);
        } else if (arg == u"--check"_s) {
            check = true;
            args.remove(i);
        } else {
            ++i;
        }
    }
    int result = 2;
    if (check && args.size() == 2)
        result = Check(args[0], args[1]);
    else if (!check && args.size() == 3)
        result = Propose(args[0], args[1], args[2].toInt(), year);
    if (result != 2 || !args.isEmpty()) {
        Out().flush();
        // The modules end before the application does, as in the program.
        using TFinalize = void (*)();
        for (auto& library : libraries)
            if (auto finalize = reinterpret_cast<TFinalize>(library->resolve("PackageFinalize")))
                finalize();
        if (result != 2)
            return result;
    }
    Err() << "officialmap [--load LIB]... [--forms FOLDER] [--year YEAR] PAGECLASS FORMFILE PAGE\n"
             "officialmap [--load LIB]... [--forms FOLDER] --check PAGECLASS YEAR\n";
    return 2;
}
