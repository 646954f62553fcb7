// The files a preparer's work is kept in, saved on a disk with a few KiB
// left: each save that does not fit says the disk is full, naming the file,
// and leaves the old file byte for byte.

#include "host/app/FirmInfo.h"
#include "host/app/IniText.h"
#include "host/app/PrivateFiles.h"
#include "host/app/PrmFile.h"
#include "host/runtime/archive/FullDisk_fixture.h"
#include "host/runtime/archive/SafeWrite.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Kept sections of other programs make the file larger than the room left.
QByteArray Padding(bool large)
{
    if (!large)
        return {};
    QByteArray text = "\n[Notes]\n";
    for (int i = 0; i < 300; ++i)
        text += "Line" + QByteArray::number(i) + "=" + QByteArray(72, 'n') + "\n";
    return text;
}

struct TKind {
    QString file;
    QString what;
    QByteArray old;
    std::function<void(const QString& folder)> save;
};

}  // namespace

TEST(FullDiskSaves, EveryKindOfSettingsFileStaysWholeAndTheDiskIsNamedFull)
{
    QTemporaryDir dir;
    const QString disk = dir.filePath(u"small disk"_s);
    for (const bool large : {false, true}) {
        const QByteArray prm = "[Client]\nName=Harbor Marine Fund\nClientType=E\nFYEndMonth=12\n\n[Forms]\n1=990\n"
                               + Padding(large);
        // The clear password of an older version is kept as a hash at the
        // sign-in, a save the preparer never asked for.
        const QByteArray preparer = "[MGR]\nPreparerName=Pat Lee\nPassword=secret\n" + Padding(large);
        const QByteArray secrets = "[EMail]\nPassword=mail secret\n" + Padding(large);
        const std::vector<TKind> kinds = {
            {u"HARBORMA.prm"_s, PrmFileWhat, prm,
             [](const QString& folder) {
                 TPrmFile client;
                 client.Load(folder + u"/HARBORMA"_s);
                 client.City = u"Portland"_s;
                 client.Save();
             }},
            {u"Preparer.ini"_s, SettingsFileWhat, preparer,
             [](const QString& folder) {
                 TFirmInfo firm;
                 firm.Load(folder + u"/Preparer.ini"_s, u"MGR"_s);
                 firm.FirmName = u"Lee & Co."_s;
                 firm.Save(folder + u"/Preparer.ini"_s);
             }},
            {u"Preparer.secrets"_s, u"The secrets file"_s, secrets,
             [](const QString& folder) {
                 TSecretStore(folder + u"/Preparer.ini"_s).SetValue(u"EMail/Password"_s, u"a new secret"_s);
             }},
        };
        for (const TKind& kind : kinds) {
            for (const int freeKiB : {0, 4, 8, 16, 32, 64}) {
                SCOPED_TRACE(testing::Message() << kind.file.toStdString() << " of " << kind.old.size() << " bytes at "
                                                << freeKiB << " KiB free");
                const QString path = disk + u'/' + kind.file;
                const std::optional<QString> answer = RunOnANearlyFullDisk(
                    disk, freeKiB * 1024,
                    [&] {
                        QFile file(path);
                        if (!file.open(QIODevice::WriteOnly) || file.write(kind.old) != kind.old.size())
                            throw Exception(u"no old file"_s);
                    },
                    [&] {
                        QString said = u"saved"_s;
                        try {
                            kind.save(disk);
                        } catch (const Exception& e) {
                            said = e.Message();
                        }
                        const QByteArray now = FileBytes(path);
                        const QString kept = now == kind.old                   ? u"old"_s
                                     : now.size() > kind.old.size() * 3 / 4 ? u"new"_s
                                                                            : u"damaged (%1 bytes)"_s.arg(now.size());
                        return said + u'\n' + kept;
                    });
                if (!answer)
                    GTEST_SKIP() << "no disk of its own can be mounted here";
                // A small file fits in the last 4 KiB, one of 25 KiB from 32 KiB free on.
                const QString expected =
                    freeKiB >= (large ? 32 : 4) ? u"saved\nnew"_s
                                  : u"%1 %2 could not be written, as the disk of its folder %3 is full. The file was left "
                                    u"as it was.\nold"_s.arg(kind.what, QDir::toNativeSeparators(path),
                                                            QDir::toNativeSeparators(disk));
                EXPECT_EQ(*answer, expected);
            }
        }
    }
}
