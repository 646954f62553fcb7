#pragma once
// The base of a module's e-file return: the IRS frame of a return,
//
//   <Return returnVersion="2023v5.1">
//     <ReturnHeader binaryAttachmentCnt="0"> ... </ReturnHeader>
//     <ReturnData documentCnt="3"> the documents, each with its documentId </ReturnData>
//   </Return>
//
// from the section list: the section tagged "ReturnHeader" is the header,
// every other section a document of the return data. The file written is
// told to the e-file information, where the submission finds it.

#include "host/app/efile/XmlReturn.h"

class IMEFEFileInfo;

class TxmlMEFReturn : public TxmlReturn {
public:
    TxmlMEFReturn(const QString& xmlTag, TControlledDataModule* dataObject);
    ~TxmlMEFReturn() override;

    // The information handed over (the 8868 build does), else the current one.
    IMEFEFileInfo* EFileInfo() const;
    void SetEFileInfo(IMEFEFileInfo* info) { FEFileInfo = info; }

    // The return's element with its version (FullSchemaVersion, unless the
    // return added its attributes itself), the header and the return data.
    void GenReturn() override;
    // Raises Exception when the list holds no header.
    virtual void GenReturnHeader();
    // Raises Exception when the list holds no document: the IRS takes no
    // return without forms.
    virtual void GenReturnData();
    QString GenFile(const QString& kind) override;

private:
    IMEFEFileInfo* FEFileInfo = nullptr;
};
