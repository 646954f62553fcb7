#include "host/webservice/WsMEFReturn.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/webservice/SampleReturn_fixture.h"
#include "host/webservice/WsEFileInfo.h"

#include <QFileInfo>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The elements directly under the root, with their attributes.
QStringList Frame(const QByteArray& xml)
{
    QStringList frame;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (depth <= 3) {
                QString line = QString(depth - 1, u' ') + reader.name().toString();
                for (const QXmlStreamAttribute& a : reader.attributes())
                    line += u' ' + a.name().toString() + u'=' + a.value().toString();
                frame.append(line);
            }
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    return frame;
}

TEST(MEFReturn, TheReturnIsItsHeaderAndItsDocumentsInTheIrsFrame)
{
    TSampleReturn r({}, 2);
    const QByteArray xml = r.GenXmlBytes();
    EXPECT_EQ(XmlParseError(xml), QString());
    const QStringList frame = Frame(xml);
    ASSERT_GE(frame.size(), 4);
    EXPECT_EQ(frame[0], u"Return returnVersion=2023v5.1"_s);
    EXPECT_EQ(frame[1], u" ReturnHeader binaryAttachmentCnt=0"_s);
    EXPECT_TRUE(frame.contains(u" ReturnData documentCnt=1"_s)) << frame.join(u'\n').toStdString();
    EXPECT_TRUE(frame.contains(u"  IRS990 documentId=RetDoc1"_s)) << frame.join(u'\n').toStdString();
}

TEST(MEFReturn, AReturnTheIrsWouldRefuseIsNotWritten)
{
    TSampleFiler noHeader;
    noHeader.WriteHeader = false;
    TSampleReturn headless(noHeader);
    EXPECT_THROW(headless.GenXmlBytes(), Exception);

    TSampleReturn formless({}, -1);
    try {
        formless.GenXmlBytes();
        ADD_FAILURE() << "a return without forms was written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"The e-file return holds no form to file"_s);
    }
}

TEST(MEFReturn, TheFileWrittenIsToldToTheEFileInformation)
{
    TAppTestBed bed;
    bed.Api();
    {
        TMEFEFileInfo info(nullptr, 23);
        TSampleReturn r;
        const QString path = r.GenFile(u"xml"_s);
        EXPECT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(info.ReturnXmlFile(), path) << "the current information";
    }
    TMEFEFileInfo current(nullptr, 23);
    TMEFEFileInfo handed(nullptr, 26);
    TSampleReturn extension;
    extension.SetEFileInfo(&handed);
    extension.SetFileName(bed.Folder() + u"/8868.xml"_s);
    extension.GenFile(u"xml"_s);
    EXPECT_EQ(handed.ReturnXmlFile(), bed.Folder() + u"/8868.xml"_s);
    EXPECT_EQ(current.ReturnXmlFile(), QString()) << "the information handed over wins";
}

}  // namespace
