#include "host/fedforms/print/FedPageProbe_fixture.h"

#include "host/app/DmCommon.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TFedFormsBed::TFedFormsBed() : FCommon(std::make_unique<TDmCommon>())
{
    TestApplication();
    CreateFederalForms();
}

void TFedFormsBed::Empty(std::initializer_list<ICalcElement*> elements)
{
    for (ICalcElement* element : elements)
        element->SetText(QString());
}

TFedFormsBed::~TFedFormsBed() = default;

QString TFedFormsBed::Slot(int n) const { return FCommon->cePrint(n)->Text(); }

TFedPageProbe::TFedPageProbe(const QString& className)
{
    TestApplication();
    RegisterFedPrintPages();
    Page = CreatePrintPage(className);
}

TFedPageProbe::~TFedPageProbe()
{
    Page.reset();
    UnRegisterFedPrintPages();
}

QStringList TFedPageProbe::Problems() const
{
    if (!Page)
        return {u"no page"_s};
    QStringList problems;
    try {
        Page->BindElements();
    } catch (const std::exception& e) {
        problems << QString::fromStdString(e.what());
    }
    problems << CheckLayout(*Page) << CheckTextFits(*Page);
    return problems;
}

void TFedPageProbe::Print()
{
    FWords.clear();
    if (!Page)
        return;
    const QString pdf = FDir.filePath(u"page.pdf"_s);
    PrintPageToPdf(*Page, pdf);
    FWords = ReadPdfText(pdf).Words;
}

QString TFedPageProbe::ValueOf(const QString& calc) const
{
    if (!Page)
        return {};
    for (const TQoElement* element : Page->Elements())
        if (element->CalcNm.compare(calc, Qt::CaseInsensitive) == 0)
            return WordsInBox(FWords, 1, QRectF(element->pLeft, element->pTop, element->pWidth, element->pHeight));
    return {};
}

QString TFedPageProbe::Text() const { return PageText(FWords, 1); }

QStringList TFedPageProbe::Calcs() const
{
    QStringList calcs;
    if (Page)
        for (const TQoElement* element : Page->Elements())
            calcs << element->CalcNm;
    return calcs;
}

void ExpectFedSlots(std::span<const TFedSlotCase> cases)
{
    for (const TFedSlotCase& c : cases)
        EXPECT_EQ(DmCommon->cePrint(c.Slot)->Text(), c.Text) << c.What;
}
