// The elections made with the return as e-file notes: a note only for an
// election made, its words, and whether the IRS's schema takes it.

#include "host/fedforms/efile/FedXmlElections.h"

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedReturn_fixture.h"
#include "host/runtime/calc/CalcElement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct XEL_Forms {
    XEL_Forms()
    {
        Fed.GenInfo.SetCorpInfo(u"Harbor & Sons Marina, Inc."_s, QString(), u"12-3456789"_s, {}, {});
        Fed.GenInfo.SetAddress(u"12 Dock Street"_s, u"Annapolis"_s, u"MD"_s, u"21401"_s, {}, {}, {});
    }
    TDmFed Fed;
};

// Both writers as the 1120 lists them.
QByteArray XEL_Xml()
{
    TFedReturn r([](TFedReturn& ret) {
        ret.SetupSection<TDeMinimusNote>(u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s);
        ret.SetupSection<TxmCommonElections>(u"GeneralDependencySmall"_s, QString());
    });
    return r.GenXmlBytes();
}

// Each "GeneralDependencySmall" document in order, as a document of its own.
QStringList XEL_Documents(const QByteArray& xml)
{
    const QString text = QString::fromUtf8(xml);
    const QString tag = u"GeneralDependencySmall"_s;
    QStringList documents;
    for (qsizetype start = text.indexOf(u'<' + tag + u' '); start >= 0;
         start = text.indexOf(u'<' + tag + u' ', start + 1)) {
        const qsizetype end = text.indexOf(u"</"_s + tag + u'>', start);
        QString document = text.mid(start, end - start + tag.size() + 3);
        document.insert(tag.size() + 1, u" xmlns=\"http://www.irs.gov/efile\""_s);
        documents << document;
    }
    return documents;
}

}  // namespace

TEST(FedXmlElections, OnlyAnElectionMadeIsWritten)
{
    XEL_Forms forms;
    const QString deMinimis =
        u"RegulationReferenceTxt=Treas. Reg. section 1.263(a)-1(f)|Desc=Section 1.263(a)-1(f) de minimis safe "
        u"harbor election|AttachmentInformationSmllDesc=Harbor & Sons Marina, Inc. 12 Dock Street Annapolis, MD "
        u"21401 EIN: 12-3456789 The taxpayer is making the de minimis safe harbor election under Treas. Reg. "
        u"section 1.263(a)-1(f)."_s;
    const QString realProperty =
        u"RegulationReferenceTxt=IRC section 179(f)|Desc=Section 179(f) election to treat qualified real property "
        u"as section 179 property|AttachmentInformationSmllDesc=Harbor & Sons Marina, Inc. 12 Dock Street "
        u"Annapolis, MD 21401 EIN: 12-3456789 The taxpayer elects under section 179(f) to treat qualified real "
        u"property as section 179 property. The election covers: Roof and HVAC of the marina office, placed in "
        u"service 05/01/2024"_s;
    const QString smallTaxpayer =
        u"RegulationReferenceTxt=Treas. Reg. section 1.263(a)-3(h)|Desc=Section 1.263(a)-3(h) Safe Harbor Election "
        u"for Small Taxpayers|AttachmentInformationSmllDesc=Harbor & Sons Marina, Inc. 12 Dock Street Annapolis, MD "
        u"21401 EIN: 12-3456789 The taxpayer is making the safe harbor election for small taxpayers under Treas. "
        u"Reg. section 1.263(a)-3(h) for each eligible building property described below. Eligible building "
        u"property: Marina office, 12 Dock Street, unadjusted basis $640,000"_s;
    const QString repairs =
        u"RegulationReferenceTxt=Treas. Reg. section 1.263(a)-3(n)|Desc=Section 1.263(a)-3(n) Election|"
        u"AttachmentInformationSmllDesc=Harbor & Sons Marina, Inc. 12 Dock Street Annapolis, MD 21401 EIN: "
        u"12-3456789 The taxpayer is making the election to capitalize repair and maintenance costs under Treas. "
        u"Reg. section 1.263(a)-3(n)."_s;
    struct TCase {
        const char* Name;
        QString DeMinimis, RealProperty, SmallTaxpayer = {}, Repairs = {};
        QStringList Notes;  // the documents' elections, in order
    };
    const TCase cases[] = {
        {"none made", {}, {}, {}, {}, {}},
        {"answered no", u"N"_s, u"N"_s, u"N"_s, u"N"_s, {}},
        {"de minimis", u"Y"_s, {}, {}, {}, {deMinimis}},
        {"179(f)", {}, u"Y"_s, {}, {}, {realProperty}},
        {"both", u"y"_s, u"Y"_s, {}, {}, {deMinimis, realProperty}},
        {"small taxpayers' safe harbor", {}, {}, u"Y"_s, {}, {smallTaxpayer}},
        {"repairs capitalized", {}, {}, {}, u"Y"_s, {repairs}},
        {"all four", u"Y"_s, u"Y"_s, u"Y"_s, u"Y"_s, {deMinimis, realProperty, smallTaxpayer, repairs}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        forms.Fed.ceElectDeMinimis->SetText(c.DeMinimis);
        forms.Fed.ceElect179f->SetText(c.RealProperty);
        forms.Fed.ceElect179fProperty->SetText(u"Roof and HVAC of the marina office, placed in service 05/01/2024"_s);
        forms.Fed.ceElectSmallTaxpayer->SetText(c.SmallTaxpayer);
        forms.Fed.ceElectSmallTaxpayerBuildings->SetText(u"Marina office, 12 Dock Street, unadjusted basis $640,000"_s);
        forms.Fed.ceElectCapRepairs->SetText(c.Repairs);
        const QStringList documents = XEL_Documents(XEL_Xml());
        ASSERT_EQ(documents.size(), c.Notes.size());
        for (qsizetype i = 0; i < documents.size(); ++i) {
            const QByteArray document = documents[i].toUtf8();
            QStringList leaves = XmlLeavesOf(document, u"GeneralDependencySmall"_s);
            ASSERT_GE(leaves.size(), 2);
            EXPECT_EQ(leaves.mid(0, 2),
                      (QStringList{u"BusinessName/BusinessNameLine1Txt=Harbor & Sons Marina Inc"_s,
                                   u"EIN=123456789"_s}));
            EXPECT_EQ(leaves.mid(2).join(u'|'), c.Notes[i]);
            const QString folder = IrsSchemaFolder();
            if (!folder.isEmpty())
                EXPECT_EQ(XsdErrors(document, folder + u"/CorporateIncomeTax/Common/Dependencies/"
                                                       u"GeneralDependencySmall.xsd"_s),
                          QStringList());
        }
    }
}
