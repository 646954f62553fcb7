#include "host/webservice/WsMEFReturn.h"

#include "host/runtime/util/Exceptions.h"
#include "host/webservice/WsEFileInfo.h"

using namespace Qt::StringLiterals;

namespace {

const QString& HeaderTag()
{
    static const QString tag = u"ReturnHeader"_s;
    return tag;
}

}  // namespace

TxmlMEFReturn::TxmlMEFReturn(const QString& xmlTag, TControlledDataModule* dataObject) : TxmlReturn(xmlTag, dataObject)
{
}

TxmlMEFReturn::~TxmlMEFReturn() = default;

IMEFEFileInfo* TxmlMEFReturn::EFileInfo() const { return FEFileInfo ? FEFileInfo : CurrentEFileInfo(); }

void TxmlMEFReturn::GenReturn()
{
    if (!ReturnAttributesAdded() && !SchemaVersion().isEmpty())
        AddReturnAttributes(FullSchemaVersion());
    StartElement(XmlTag());
    GenReturnHeader();
    GenReturnData();
    EndElement(XmlTag());
}

void TxmlMEFReturn::GenReturnHeader()
{
    for (int i = 0; i < FormListCount(); ++i)
        if (FormListItem(i)->XmlTag() == HeaderTag()) {
            FormListItem(i)->WriteSection();
            return;
        }
    throw Exception(u"The e-file return has no return header"_s);
}

void TxmlMEFReturn::GenReturnData()
{
    int documents = 0;
    for (int i = 0; i < FormListCount(); ++i)
        if (FormListItem(i)->XmlTag() != HeaderTag())
            documents += FormListItem(i)->DocumentCount();
    if (documents == 0)
        throw Exception(u"The e-file return holds no form to file"_s);
    AddAttr(u"documentCnt"_s, QString::number(documents));
    StartElement(u"ReturnData"_s);
    for (int i = 0; i < FormListCount(); ++i)
        if (FormListItem(i)->XmlTag() != HeaderTag())
            FormListItem(i)->WriteSection();
    EndElement(u"ReturnData"_s);
}

QString TxmlMEFReturn::GenFile(const QString& kind)
{
    const QString path = TxmlReturn::GenFile(kind);
    if (IMEFEFileInfo* info = EFileInfo())
        info->SetReturnXmlFile(path);
    return path;
}
