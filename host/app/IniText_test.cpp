#include "host/app/IniText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PlainIniTest : public ::testing::Test {
protected:
    QString Path() const { return FDir.filePath(u"Preparer.ini"_s); }

    void Write(const QByteArray& bytes) const
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir FDir;
};

// A value marked as a serialized object is read as the text it is, its INI
// escapes read as they always are: neither decoded (the second would ask Qt
// for a list of 2^31 values) nor dropped.
TEST_F(PlainIniTest, ObjectMarkedValuesReadAsTheirText)
{
    struct Case {
        const char* Line;
        QString Text;
    };
    const Case cases[] = {
        // Close to a serialized string "hi": Qt's INI reading decodes it to
        // an empty text.
        {R"x(Name=@Variant(\0\0\0\n\0\0\0\0\x4\0h\0i))x", u"@Variant(\0\0\0\n\0\0\0\0\x4\0h\0i)"_s},
        {R"x(Name=@Variant(\0\0\0\t\0\x7f\xff\xff\xff))x", u"@Variant(\0\0\0\t\0\x7f\xff\xff\xff)"_s},
        {R"x(Name=@DateTime(\0\0\0\x10\0\0%\x8a\0))x", u"@DateTime(\0\0\0\x10\0\0%\x8a\0)"_s},
        {"Name=@Rect(1 2 3 4)", u"@Rect(1 2 3 4)"_s},
        {"Name=@Point(1 2)", u"@Point(1 2)"_s},
        {R"x(Name="Riverside, @Variant(\0\0\0\t\0\x7f\xff\xff\xff)")x", u"Riverside, @Variant(\0\0\0\t\0\x7f\xff\xff\xff)"_s},
        {R"x(Name=Riverside, @Variant(\0\0\0\t\0\x7f\xff\xff\xff))x", u"Riverside, @Variant(\0\0\0\t\0\x7f\xff\xff\xff)"_s},
        // What Qt writes for a text starting with "@", and for no value.
        {"Name=@@Home office", u"@Home office"_s},
        {"Name=@Invalid()", QString()},
    };
    for (const Case& c : cases) {
        Write("[Preparer1]\r\n"_ba + c.Line + "\r\nPTIN=P01234567\r\n");
        const QSettings ini(Path(), PlainIniFormat());
        EXPECT_EQ(ini.status(), QSettings::NoError) << c.Line;
        EXPECT_EQ(IniText(ini, u"Preparer1/Name"_s), c.Text) << c.Line;
        EXPECT_EQ(IniText(ini, u"Preparer1/PTIN"_s), u"P01234567"_s) << c.Line;
    }
}

// Values and keys of every kind the program or a preparer writes: what Qt's
// own INI format wrote (the files of earlier versions) reads the same here,
// and what is written here reads back the same in both.
TEST_F(PlainIniTest, WrittenValuesReadBackInBothFormats)
{
    const QList<std::pair<QString, QVariant>> settings = {
        {u"Depreciation/ZazFormat"_s, u"Format A~Asset Type~Cost~~Life"_s},
        {u"Preparer1/Name"_s, u"Ana Núñez, CPA"_s},
        {u"Preparer1/Firm Name"_s, u"  Riverside; \"North\" = Branch  "_s},
        {u"Preparer1/Path"_s, u"C:\\Clients\\2026"_s},
        {u"Preparer1/Note"_s, u"line one\nline two\tend"_s},
        {u"Preparer1/Home"_s, u"@Home office"_s},
        {u"Preparer1/Looks like an object"_s, u"@Variant(\0\0\0\t)"_s},
        {u"Preparer1/Empty"_s, QString()},
        {u"Preparer1/Emoji"_s, u"Bank 🏦 branch"_s},
        {u"Preparer1/Sort"_s, QStringList{u"Name"_s, u"Due, Date"_s, u"@Form"_s}},
        {u"Ränge/Key"_s, u"1"_s},
        {u"General/Key"_s, u"in a section called General"_s},
        {u"TopLevel"_s, u"Y"_s},
    };
    const auto check = [&](QSettings::Format written, QSettings::Format read, const char* how) {
        QFile::remove(Path());
        {
            QSettings ini(Path(), written);
            for (const auto& [key, value] : settings)
                ini.setValue(key, value);
            ini.sync();
            ASSERT_EQ(ini.status(), QSettings::NoError) << how;
        }
        const QSettings ini(Path(), read);
        EXPECT_EQ(ini.status(), QSettings::NoError) << how;
        EXPECT_EQ(ini.allKeys().size(), settings.size()) << how;
        for (const auto& [key, value] : settings)
            EXPECT_EQ(ini.value(key), value) << how << " " << qPrintable(key);
    };
    check(QSettings::IniFormat, PlainIniFormat(), "Qt's INI read plain");
    check(PlainIniFormat(), QSettings::IniFormat, "plain read as Qt's INI");
    check(PlainIniFormat(), PlainIniFormat(), "plain read plain");
}

// A file edited by hand: comments, blanks, quotes over a line end, a line
// continued with a backslash, a stray line that is no setting (passed over
// without losing the others).
TEST_F(PlainIniTest, HandEditedLayoutReadsAsQtReadsIt)
{
    Write("; the preparer's settings\n"
          "\n"
          "  [Preparer1]  \n"
          "Name = Ana Nunez   ; trailing comment\n"
          "City=\"Spring\nfield\"\n"
          "Street=12 River \\\n Road\n"
          "[General]\n"
          "stray text\n"
          "Top=Y\n");
    const QSettings plain(Path(), PlainIniFormat());
    const QSettings qt(Path(), QSettings::IniFormat);
    EXPECT_EQ(plain.status(), QSettings::NoError);
    EXPECT_EQ(plain.allKeys(), qt.allKeys());
    for (const QString& key : qt.allKeys())
        EXPECT_EQ(plain.value(key), qt.value(key)) << qPrintable(key);
    EXPECT_EQ(IniText(plain, u"Preparer1/Name"_s), u"Ana Nunez"_s);
}

}  // namespace

// The file's own saving does what QSettings does with the same steps: the
// same keys and values after groups, arrays and removals, and a file that
// QSettings reads back the same.
TEST_F(PlainIniTest, TheCheckedSaveKeepsWhatQSettingsWouldKeep)
{
    Write("[General]\nTop=1\n\n[MGR]\nPasswordHash=x\nPassword=clear\nSort=3 desc\n\n[EMailLog]\n1\\EMail=a@b.org\n"
          "size=1\n\n[Forms]\n1=990\n2=8868\n");
    const QString copy = FDir.filePath(u"Copy.ini"_s);
    QFile::copy(Path(), copy);
    const auto steps = [](auto& ini) {
        ini.beginGroup(u"MGR"_s);
        ini.remove(u"Password"_s);
        ini.setValue(u"StateSetting"_s, u"IL"_s);
        ini.endGroup();
        ini.remove(u"Forms/2"_s);
        ini.setValue(u"Depreciation/Grid"_s, QStringList{u"a"_s, u"b, c"_s});
        const int rows = ini.beginReadArray(u"EMailLog"_s);
        ini.endArray();
        ini.beginWriteArray(u"EMailLog"_s, rows + 1);
        ini.setArrayIndex(rows);
        ini.setValue(u"EMail"_s, u"c@d.org"_s);
        ini.endArray();
        ini.beginGroup(u"Gone"_s);
        ini.setValue(u"Key"_s, u"v"_s);
        ini.remove(QString());
        ini.endGroup();
    };
    TIniFile ours(Path(), u"The settings file"_s);
    steps(ours);
    ours.Save();
    {
        QSettings theirs(copy, PlainIniFormat());
        steps(theirs);
    }
    QFile ourFile(Path());
    QFile theirFile(copy);
    ASSERT_TRUE(ourFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(theirFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(ourFile.readAll()), QString::fromUtf8(theirFile.readAll()));

    const TIniFile read(Path(), u"The settings file"_s);
    EXPECT_EQ(IniText(read, u"MGR/StateSetting"_s), u"IL"_s);
    EXPECT_EQ(read.value(u"EMailLog/2/EMail"_s).toString(), u"c@d.org"_s);
    EXPECT_EQ(read.childGroups(), (QStringList{u"Depreciation"_s, u"EMailLog"_s, u"Forms"_s, u"MGR"_s}));
}
