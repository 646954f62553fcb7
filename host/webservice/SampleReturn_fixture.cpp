#include "host/webservice/SampleReturn_fixture.h"

#include "host/app/efile/IrsTypes.h"

using namespace Qt::StringLiterals;

namespace {

class TSampleFilerFreeMe : public TxmlFreeMe {
public:
    explicit TSampleFilerFreeMe(TSampleFiler filer) : Filer(std::move(filer)) {}
    TSampleFiler Filer;
};

class TSampleHeader : public TxmForm {
public:
    const TSampleFiler& Filer() const { return static_cast<TSampleFilerFreeMe*>(DataObject())->Filer; }
    void AddOtherFormLevelAttributes() override { AddAttr(u"binaryAttachmentCnt"_s, u"0"_s); }
    void GenXML() override
    {
        const TSampleFiler& f = Filer();
        AddIt(u"ReturnTs"_s, IrsTimestamp());
        AddDate(u"TaxPeriodEndDt"_s, f.End);
        StartElement(u"OriginatorGrp"_s);
        AddIt(u"EFIN"_s, f.EFIN);
        AddIt(u"OriginatorTypeCd"_s, u"ERO"_s);
        EndElement(u"OriginatorGrp"_s);
        AddIt(u"ReturnTypeCd"_s, f.ReturnType);
        AddDate(u"TaxPeriodBeginDt"_s, f.Begin);
        StartElement(u"Filer"_s);
        AddEIN(u"EIN"_s, f.EIN);
        AddBusName(u"BusinessName"_s, f.Name);
        AddNmCtrlB(u"BusinessNameControlTxt"_s, f.Name);
        AddAddress(u"USAddress"_s, u"12 Elm St."_s, u"Dover"_s, u"DE"_s, u"19901"_s);
        EndElement(u"Filer"_s);
        AddIt(u"TaxYr"_s, QString::number(f.TaxYear));
    }
};

class TSampleForm : public TxmFormDocID {
public:
    int Lines() const { return DataObject()->Text.toInt(); }
    void GenXML() override
    {
        for (int i = 0; i < Lines(); ++i) {
            StartElement(u"OtherExpensesGrp"_s);
            AddIt(u"Desc"_s, u"Expense & fee <%1> for \u201cprogram\u201d %1"_s.arg(i));
            AddIt(u"TotalAmt"_s, u"$%1,234.50"_s.arg(i));
            AddIt(u"ProgramServicesAmt"_s, QString::number(i * 7));
            AddIt(u"ManagementAndGeneralAmt"_s, u""_s);
            AddDate(u"PaidDt"_s, u"%1/15/2023"_s.arg(i % 12 + 1));
            AddRatio(u"SharePct"_s, QString::number(i % 100));
            YesOrNo(u"RelatedPartyInd"_s, i % 2 ? u"Y"_s : u"N"_s);
            CheckYes(u"RecurringInd"_s, i % 3 == 0);
            AddBusName(u"PayeeBusinessName"_s, u"Payee No. %1, Inc."_s.arg(i));
            AddEIN(u"PayeeEIN"_s, u"98-76543%1"_s.arg(i % 100, 2, 10, QLatin1Char('0')));
            EndElement(u"OtherExpensesGrp"_s);
        }
    }
};

}  // namespace

TSampleReturn::TSampleReturn(TSampleFiler filer, int lines)
    : TxmlMEFReturn(u"Return"_s, nullptr), Filer(std::move(filer)), Lines(lines)
{
    SetReturnYear(Filer.TaxYear);
    SetSchemaVersion(u"5.1"_s);
}

void TSampleReturn::GenFormList()
{
    if (Filer.WriteHeader)
        SetupSection<TSampleHeader>(u"ReturnHeader"_s, {}, std::make_unique<TSampleFilerFreeMe>(Filer));
    if (Lines >= 0)
        SetupSection<TSampleForm>(u"IRS990"_s, {}, std::make_unique<TxmlFreeMe>(QString::number(Lines)));
}
