#include "host/fedforms/pages/FmFedFormPage.h"

#include "host/fedforms/Dm3468.h"
#include "host/fedforms/Dm4136.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridTyping_fixture.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QCheckBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct TFederalForms {
    TFederalForms() { CreateFederalForms(); }
    ~TFederalForms() { FreeFederalForms(); }
};

}  // namespace

TEST(FedFormPages, EveryLineReachesAnElementOfItsModule)
{
    TFederalForms forms;
    QSet<QString> classes;
    for (const TFedFormPage& page : FedFormPages()) {
        for (const QString& name : {page.ClassName, page.Alias}) {
            if (name.isEmpty())
                continue;
            EXPECT_FALSE(classes.contains(name.toLower())) << name.toStdString();
            classes.insert(name.toLower());
        }
        for (const TFedSection& section : page.Sections)
            for (const TFedLine& line : section.Lines)
                EXPECT_TRUE((line.CalcPath.isEmpty() && !line.Entered) || FindCalcPath(line.CalcPath))
                    << page.Form.toStdString() << ": " << line.CalcPath.toStdString();
    }
}

// Line numbers the preparer reads off the IRS's form: on Schedule D (Form
// 1041), line 18b is the unrecaptured section 1250 gain and line 18c the 28%
// rate gain, as the schedule prints and files them.
TEST(FedFormPages, ScheduleDOfATrustNumbersItsPartIIIAsTheForm)
{
    const TFedFormPage* page = FindFedFormPage(u"SchD1041"_s);
    ASSERT_TRUE(page);
    std::map<QString, QString> bound;
    for (const TFedSection& section : page->Sections)
        for (const TFedLine& line : section.Lines)
            if (line.Line == u"18b"_s || line.Line == u"18c"_s)
                bound[line.Line] = line.CalcPath;
    EXPECT_EQ(bound[u"18b"_s], u"DmSchD.ce1041DUnrecap1250"_s);
    EXPECT_EQ(bound[u"18c"_s], u"DmSchD.ce1041D28Rate"_s);
}

// Schedule D (Form 1120) numbers its lines as the form and its print do:
// line 13 is the like-kind exchanges' (reported through Form 4797, so it
// holds no figure), line 14 the capital gain distributions.
TEST(FedFormPages, ScheduleDOfACorporationNumbersItsLinesAsTheForm)
{
    const TFedFormPage* page = FindFedFormPage(u"SchD1120"_s);
    ASSERT_TRUE(page);
    std::map<QString, const TFedLine*> lines;
    for (const TFedSection& section : page->Sections)
        for (const TFedLine& line : section.Lines)
            if (!line.Line.isEmpty())
                lines[line.Line] = &line;
    for (const char16_t* number : {u"4", u"5", u"6", u"7", u"11", u"12", u"13", u"14", u"15"})
        EXPECT_TRUE(lines.count(QString::fromUtf16(number))) << "no line " << QString::fromUtf16(number).toStdString();
    ASSERT_TRUE(lines.count(u"14"_s));
    EXPECT_EQ(lines[u"14"_s]->CalcPath, u"DmSchD.ce1120DCapGainDist"_s);
    ASSERT_TRUE(lines.count(u"13"_s));
    EXPECT_TRUE(lines[u"13"_s]->Caption.contains(u"Form 8824"_s)) << lines[u"13"_s]->Caption.toStdString();
    EXPECT_TRUE(lines[u"13"_s]->CalcPath.isEmpty());
}

TEST(FedFormPages, EntriesAreTypedAndCalculatedFiguresOnlyShown)
{
    TestApplication();
    TFederalForms forms;
    RegisterFedFormPages();
    for (const TFedFormPage& page : FedFormPages()) {
        SCOPED_TRACE(page.ClassName.toStdString());
        const TClassFactory factory = FindClass(page.ClassName.toLower());
        ASSERT_TRUE(factory) << "registered without regard to case";
        std::unique_ptr<QWidget> made(factory(nullptr));
        auto* form = dynamic_cast<TFmFedForm*>(made.get());
        ASSERT_NE(form, nullptr);
        form->PageCreate();
        for (const TFedSection& section : page.Sections)
            for (const TFedLine& line : section.Lines) {
                if (line.YesNo || line.Box || line.CalcPath.isEmpty())
                    continue;
                // A box per choice, each giving the one element its value.
                if (!line.Choices.empty()) {
                    for (const auto& choice : line.Choices) {
                        EXPECT_NE(form->findChild<QCheckBox*>(TFmFedForm::ControlName(line) + choice.first), nullptr)
                            << line.CalcPath.toStdString() << ' ' << choice.first.toStdString();
                    }
                    continue;
                }
                auto* edit = form->findChild<TSEdit*>(TFmFedForm::ControlName(line));
                ASSERT_NE(edit, nullptr) << line.CalcPath.toStdString();
                EXPECT_EQ(edit->CalcNm(), line.CalcPath);
                EXPECT_EQ(edit->isReadOnly(), !line.Entered) << line.CalcPath.toStdString();
            }
    }
    UnRegisterFedFormPages();
}

// A list's columns the module figures (a vehicle's credit, a building's
// deduction) are shown and never typed over; the others take entries. A
// list whose rows are made elsewhere (Form 4797's property, in the
// depreciation program) is only shown: no column, no add or delete.
TEST(FedFormPages, AListsFiguredColumnsAreOnlyShown)
{
    TestApplication();
    TFederalForms forms;
    RegisterFedFormPages();
    DmFed->ReturnYear = 2024;
    int figured = 0;
    for (const TFedFormPage& page : FedFormPages()) {
        SCOPED_TRACE(page.ClassName.toStdString());
        TFmFedForm form(page);
        form.PageCreate();
        for (const TFedSection& section : page.Sections)
            for (const TFedGrid& grid : section.Grids) {
                const auto* g = form.findChild<TQoGrid*>(u"gr"_s + grid.TablePath.section(u'.', -1));
                ASSERT_NE(g, nullptr) << grid.TablePath.toStdString();
                const bool madeElsewhere = !grid.MadeIn.isEmpty();
                EXPECT_EQ(form.findChild<QWidget*>(u"bbAdd"_s + g->objectName().mid(2)) == nullptr, madeElsewhere);
                for (int column = 0; column < grid.Columns.size(); ++column) {
                    const bool shownOnly = madeElsewhere || grid.Figured.contains(grid.Columns[column]);
                    figured += shownOnly;
                    EXPECT_EQ(g->ColumnReadOnly(column), shownOnly) << grid.Columns[column].toStdString();
                }
            }
    }
    EXPECT_GT(figured, 0);
    UnRegisterFedFormPages();
}

TEST(FedFormPages, ADescriptorNamesTheFormsPageClass)
{
    QObject owner;
    TQoformInfo* info = MakeFedFormDescriptor(u"2220"_s, &owner);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->PageForm, u"TFmFed2220"_s);
    EXPECT_EQ(info->Kind, pkInput);
    EXPECT_EQ(MakeFedFormDescriptor(u"9999"_s, &owner), nullptr);
}

TEST(FedFormPages, AnAttachedPageIsInUseOnceAnEntryHoldsAFigure)
{
    TFederalForms forms;
    QObject owner;
    auto* info = new TQoformInfo(&owner);
    ASSERT_TRUE(AttachFedFormPage(info, u"8941"_s, {}));
    EXPECT_EQ(info->GetFormClass(), u"TFmFed8941"_s);
    EXPECT_FALSE(info->InUse());
    // A calculated figure alone does not put the page in use; an entry does, 0 included.
    FindCalcPath(u"Dm8941.ce8941Credit"_s)->SetText(u"75"_s);
    EXPECT_FALSE(info->InUse());
    FindCalcPath(u"Dm8941.ce8941CreditEntered"_s)->SetText(u"0"_s);
    EXPECT_TRUE(info->InUse());
}

// Form 3468 changed in 2023 from one form to a form per property: the page
// shows the part of the return's year, and the other only while it holds
// an entry, so what was typed there is seen and kept.
TEST(FedFormPages, ASectionOfOtherYearsShowsOnlyWhileItHoldsAnEntry)
{
    TestApplication();
    TFederalForms forms;
    RegisterFedFormPages();
    const struct {
        const char* Case;
        int Year;
        const char16_t* OneForm;
        bool ListRow;
        bool OneFormShown, ListShown;
    } cases[] = {
        {"2024", 2024, u"", false, false, true},
        {"2024 with a one-form entry", 2024, u"500", false, true, true},
        {"2022", 2022, u"", false, true, false},
        {"2022 with a form in the list", 2022, u"", true, true, true},
        {"no year known", 0, u"", false, true, true},
    };
    const TFedFormPage* page = FindFedFormPage(u"3468"_s);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(Dm3468, nullptr);
    TCalcSchedule* list = Dm3468->so3468;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        DmFed->ReturnYear = c.Year;
        FindCalcPath(u"Dm3468.ce3468CreditEntered"_s)->SetText(QString::fromUtf16(c.OneForm));
        list->Clear();
        if (c.ListRow)
            list->AddRow();
        TFmFedForm form(*page);
        form.PageCreate();
        form.PageTurn(nullptr);
        const auto shown = [&form](const QString& name) {
            const QWidget* w = form.findChild<QWidget*>(name);
            EXPECT_NE(w, nullptr) << name.toStdString();
            return w && !w->isHidden();
        };
        for (const QString& name : {TFmFedForm::SectionName(0), u"edce3468CreditEntered"_s})
            EXPECT_EQ(shown(name), c.OneFormShown) << name.toStdString();
        for (const QString& name : {TFmFedForm::SectionName(1), u"edce3468Credit"_s, u"grso3468"_s, u"bbAddso3468"_s})
            EXPECT_EQ(shown(name), c.ListShown) << name.toStdString();
        EXPECT_TRUE(shown(u"grso3468Buildings"_s)) << "a section of every year";
        // The page turns again to another year as the client changes.
        DmFed->ReturnYear = 2023;
        form.PageTurn(nullptr);
        EXPECT_TRUE(shown(u"grso3468"_s));
    }
    UnRegisterFedFormPages();
}

namespace {

// Form 3468's page of a return of `year`, its list of facilities empty.
struct T3468PageBed {
    explicit T3468PageBed(int year)
    {
        TestApplication();
        Forms = std::make_unique<TFederalForms>();
        RegisterFedFormPages();
        DmFed->ReturnYear = year;
        Dm3468->so3468->Clear();
        Page = FindFedFormPage(u"3468"_s);
        if (!Page)
            return;
        Form = std::make_unique<TFmFedForm>(*Page);
        Form->PageCreate();
        Form->Binding().SetupCalcLayer();
    }
    ~T3468PageBed()
    {
        if (Form)
            Form->Binding().ReleaseCalcLayer();
        Form.reset();
        UnRegisterFedFormPages();
    }
    std::unique_ptr<TFederalForms> Forms;
    const TFedFormPage* Page = nullptr;
    std::unique_ptr<TFmFedForm> Form;
};

}  // namespace

// In a return of 2023 the page shows the form of 2023 of the facility
// selected, its three parts under the year's line numbers and captions,
// and none of the parts of 2024; an entry goes to the facility selected and
// the lines the form figures are only shown.
TEST(FedFormPages, Form3468ShowsTheLinesOf2023OfTheFacilitySelected)
{
    const T3468PageBed bed(2023);
    ASSERT_NE(bed.Form, nullptr);
    TFmFedForm& form = *bed.Form;
    const TFedFormPage* page = bed.Page;
    TCalcSchedule* list = Dm3468->so3468;
    auto* add = form.findChild<QAbstractButton*>(u"bbAddso3468"_s);
    ASSERT_NE(add, nullptr);
    add->click();
    add->click();
    ASSERT_EQ(list->RowCount(), 2);
    form.PageTurn(nullptr);
    const struct {
        const char16_t* Title;
        bool Shown;
    } parts[] = {
        {u"Part I  Information Regarding the Election To Treat the Lessee", true},
        {u"Part II  Qualifying Advanced Coal Project Credit, Qualifying Gasification", true},
        {u"Part III  Rehabilitation Credit and Energy Credit", true},
        {u"Part I  Information on Qualified Property or Qualified Facility", false},
        {u"Part VI  Energy Credit Under Section 48", false},
        {u"Part VII  Rehabilitation Credit Under Section 47", false},
    };
    for (const auto& part : parts) {
        const QString title = QString::fromUtf16(part.Title);
        int found = -1;
        for (int n = 0; n < int(page->Sections.size()); ++n)
            if (page->Sections[size_t(n)].Title.startsWith(title))
                found = n;
        ASSERT_GE(found, 0) << title.toStdString();
        const QWidget* w = form.findChild<QWidget*>(TFmFedForm::SectionName(found));
        EXPECT_EQ(w && !w->isHidden(), part.Shown) << title.toStdString();
    }
    const QString basis = TDm3468::FacilityColumnOf(u"GthrmlAndSolarEgyPropBssAmt"_s, 2023);
    const QString credit = TDm3468::FacilityColumnOf(u"CalcGthrmlAndSolarEgyPropAmt"_s, 2023);
    ASSERT_EQ(basis, u"TY2023_GthrmlAndSolarEgyPropBssAmt"_s);
    auto* grid = form.findChild<TQoGrid*>(u"grso3468"_s);
    ASSERT_NE(grid, nullptr);
    grid->setCurrentCell(1, 0);
    auto* edit = form.findChild<TSEdit*>(u"ed"_s + basis);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, u"100000"_s);
    edit->MakeExit();
    EXPECT_EQ(list->GetSchItem(1, basis)->Text(), u"100000"_s);
    EXPECT_EQ(list->GetSchItem(0, basis)->Text(), QString()) << "the other facility";
    auto* figured = form.findChild<TSEdit*>(u"ed"_s + credit);
    ASSERT_NE(figured, nullptr);
    EXPECT_TRUE(figured->isReadOnly());
    // The line's number and caption as the form of 2023 gives them.
    bool captioned = false;
    for (const QLabel* label : form.findChildren<QLabel*>())
        captioned = captioned || label->text().startsWith(u"Line 12a  Energy credit: basis of property using geothermal"_s);
    EXPECT_TRUE(captioned);
}

// From 2024 the page shows the form of the facility selected in the list, a
// section per part, each line under its number: only while the list has a
// facility, so that nothing typed goes to no row, and each entry to the
// facility selected; the lines the form figures are only shown.
TEST(FedFormPages, Form3468ShowsTheLinesOfTheFacilitySelected)
{
    const T3468PageBed bed(2024);
    ASSERT_NE(bed.Form, nullptr);
    TFmFedForm& form = *bed.Form;
    const TFedFormPage* page = bed.Page;
    TCalcSchedule* list = Dm3468->so3468;
    form.PageTurn(nullptr);
    const QString basis = TDm3468::FacilityColumn(2, u"1a"_s);
    const QString credit = TDm3468::FacilityColumn(2, u"1b"_s);
    const auto partShown = [&form, page](int part) {
        const QString title = QStringList{u"Part I "_s, u"Part II "_s, u"Part III "_s, u"Part IV "_s, u"Part V "_s,
                                          u"Part VI "_s, u"Part VII "_s}[part - 1];
        for (int n = 0; n < int(page->Sections.size()); ++n)
            if (page->Sections[size_t(n)].Title.startsWith(title)) {
                const QWidget* w = form.findChild<QWidget*>(TFmFedForm::SectionName(n));
                return w && !w->isHidden();
            }
        ADD_FAILURE() << "no part " << part;
        return false;
    };
    for (int part = 1; part <= 7; ++part)
        EXPECT_FALSE(partShown(part)) << "no facility: part " << part;
    auto* add = form.findChild<QAbstractButton*>(u"bbAddso3468"_s);
    ASSERT_NE(add, nullptr);
    add->click();
    add->click();
    ASSERT_EQ(list->RowCount(), 2);
    for (int part = 1; part <= 7; ++part)
        EXPECT_TRUE(partShown(part)) << "part " << part;
    auto* grid = form.findChild<TQoGrid*>(u"grso3468"_s);
    ASSERT_NE(grid, nullptr);
    grid->setCurrentCell(0, 0);
    auto* edit = form.findChild<TSEdit*>(u"ed"_s + basis);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, u"100000"_s);
    edit->MakeExit();
    EXPECT_EQ(list->GetSchItem(0, basis)->Text(), u"100000"_s);
    EXPECT_EQ(list->GetSchItem(1, basis)->Text(), QString()) << "the other facility";
    auto* figured = form.findChild<TSEdit*>(u"ed"_s + credit);
    ASSERT_NE(figured, nullptr);
    EXPECT_TRUE(figured->isReadOnly());
}

// From 2024 Part I line 13's further lessors are listed under it for the
// facility selected in the list: selecting another facility shows its own,
// the amounts right-aligned with separators; 2023's form has no such list.
TEST(FedFormPages, Form3468ListsTheFurtherLessorsOfTheFacilitySelected)
{
    const T3468PageBed bed(2024);
    ASSERT_NE(bed.Form, nullptr);
    TFmFedForm& form = *bed.Form;
    form.PageTurn(nullptr);
    auto* add = form.findChild<QAbstractButton*>(u"bbAddso3468"_s);
    auto* facilities = form.findChild<TQoGrid*>(u"grso3468"_s);
    auto* lessors = form.findChild<TQoGrid*>(u"grLessors"_s);
    auto* addLessor = form.findChild<QAbstractButton*>(u"bbAddLessors"_s);
    ASSERT_TRUE(add && facilities && lessors && addLessor);
    EXPECT_EQ(lessors->Schedule(), nullptr) << "no facility, no lessors";
    add->click();
    add->click();
    Dm3468->so3468->GetSchItem(0, u"PropertyDesc"_s)->SetText(u"Solar array"_s);
    Dm3468->so3468->GetSchItem(1, u"PropertyDesc"_s)->SetText(u"Turbines"_s);
    TCalcSchedule* second = Dm3468->FacilityLessors(1);
    second->EnsureRow(0);
    second->GetSchItem(0, u"LessorName"_s)->SetText(u"Wind Partners"_s);
    second->GetSchItem(0, u"LessorCity"_s)->SetText(u"Tucson"_s);
    second->GetSchItem(0, u"LessorAcquiredAmt"_s)->SetText(u"1250000"_s);
    facilities->setCurrentCell(0, 0);
    EXPECT_EQ(lessors->Schedule(), Dm3468->FacilityLessors(0));
    addLessor->click();
    EXPECT_EQ(Dm3468->FacilityLessors(0)->RowCount(), 1);
    EXPECT_EQ(second->RowCount(), 1) << "the other facility's untouched";
    facilities->setCurrentCell(1, 0);
    ASSERT_EQ(lessors->Schedule(), second);
    const int amount = int(TDm3468::LessorColumns().indexOf(u"LessorAcquiredAmt"_s));
    ASSERT_NE(lessors->item(0, amount), nullptr);
    EXPECT_EQ(lessors->item(0, 0)->text(), u"Wind Partners"_s);
    EXPECT_EQ(lessors->item(0, amount)->text(), u"1,250,000"_s);
    EXPECT_EQ(lessors->item(0, amount)->textAlignment() & Qt::AlignRight, Qt::AlignRight);
    // The list under Part I, for the eye.
    if (const QString picture = qEnvironmentVariable("FM3468_PNG"); !picture.isEmpty()) {
        form.resize(1400, form.sizeHint().height());
        form.show();
        QCoreApplication::processEvents();
        const int top = facilities->mapTo(&form, QPoint()).y() - 40;
        const int bottom = addLessor->mapTo(&form, QPoint()).y() + addLessor->height() + 8;
        form.grab(QRect(0, std::max(top, 0), form.width(), bottom - std::max(top, 0))).save(picture);
    }
}

// Form 4136's registration numbers run to the 20 capitals and digits of the
// IRS's type: typed on the page, each is kept whole and shows whole.
TEST(FedFormPages, Form4136TakesAndShowsARegistrationNumberWhole)
{
    TestApplication();
    TFederalForms forms;
    RegisterFedFormPages();
    const TFedFormPage* page = FindFedFormPage(u"4136"_s);
    ASSERT_NE(page, nullptr);
    TFmFedForm form(*page);
    form.PageCreate();
    form.Binding().SetupCalcLayer();
    const auto release = qScopeGuard([&form] { form.Binding().ReleaseCalcLayer(); });
    form.PageTurn(nullptr);
    form.show();
    const QString number = u"UV123456789012345678"_s;
    for (const QString& line : {u"6"_s, u"7"_s, u"8"_s, u"10"_s, u"12"_s, u"13"_s, u"15"_s}) {
        SCOPED_TRACE(line.toStdString());
        auto* edit = form.findChild<TSEdit*>(TFmFedForm::ControlName({line, {}, u"Dm4136.ce4136RegNum"_s + line}));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, number + u"9"_s);
        edit->MakeExit();
        EXPECT_EQ(Dm4136->RegNumOf(line)->Text().toStdString(), number.toStdString()) << "kept whole, no more";
        EXPECT_GE(edit->contentsRect().width(), edit->fontMetrics().horizontalAdvance(number))
            << "shown whole";
    }
    form.hide();
    UnRegisterFedFormPages();
}

// Every caption of a long page reads whole where the page is shown: in its
// sheet at the width the main window gives it (with the side list and
// without), each wrapped caption as tall as its text at the width it is
// given, and no caption over the next.
TEST(FedFormPages, EveryCaptionReadsWholeOnTheSheet)
{
    TestApplication();
    TFederalForms forms;
    RegisterFedFormPages();
    const auto done = qScopeGuard([] { UnRegisterFedFormPages(); });
    const struct {
        const char16_t* Form;
        int Year;
    } pages[] = {{u"3468", 2023}, {u"3468", 2024}, {u"8916A", 2023}, {u"8916A", 2024}};
    for (const auto& p : pages) {
        DmFed->ReturnYear = p.Year;
        Dm3468->so3468->Clear();
        const TFedFormPage* page = FindFedFormPage(QString::fromUtf16(p.Form));
        ASSERT_NE(page, nullptr);
        auto* form = new TFmFedForm(*page);
        form->PageCreate();
        form->Binding().SetupCalcLayer();
        // A facility, so that Form 3468's parts are shown.
        if (auto* add = form->findChild<QAbstractButton*>(u"bbAddso3468"_s))
            add->click();
        form->PageTurn(nullptr);
        TQoTabSheet sheet(nullptr, form, true);
        // The sheet deletes the form: the layer is released before it goes.
        const auto release = qScopeGuard([form] { form->Binding().ReleaseCalcLayer(); });
        sheet.show();
        for (const int width : {800, 1000}) {
            SCOPED_TRACE(QString::fromUtf16(p.Form).toStdString() + " of " + std::to_string(p.Year) + " at " +
                         std::to_string(width));
            sheet.resize(width, 560);
            QCoreApplication::processEvents();
            std::vector<QLabel*> captions;
            for (QLabel* label : form->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    captions.push_back(label);
            std::sort(captions.begin(), captions.end(),
                      [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
            int cut = 0;
            for (size_t n = 0; n < captions.size(); ++n) {
                const QLabel* label = captions[n];
                if (label->wordWrap() && label->height() < label->heightForWidth(label->width()) && ++cut <= 3)
                    ADD_FAILURE() << "cut: \"" << label->text().toStdString() << "\" is " << label->width() << " x "
                                  << label->height() << ", its text takes " << label->heightForWidth(label->width());
                if (n + 1 < captions.size() && label->geometry().intersects(captions[n + 1]->geometry()))
                    ADD_FAILURE() << "\"" << label->text().toStdString() << "\" over \""
                                  << captions[n + 1]->text().toStdString() << "\"";
            }
            EXPECT_EQ(cut, 0) << "captions cut";
        }
    }
}

// Tab in a list goes from entry to entry: from a row's last entry column it
// passes the columns the form figures by and goes on to the next row's first
// column, and Shift+Tab comes back the same way; from the last row's last
// entry it leaves the list, never resting on a figured cell.
TEST(FedFormPages, TabInAListPassesTheFiguredColumnsBy)
{
    TestApplication();
    TFederalForms forms;
    RegisterFedFormPages();
    const auto done = qScopeGuard([] { UnRegisterFedFormPages(); });
    DmFed->ReturnYear = 2024;
    const TFedFormPage* page = FindFedFormPage(u"4684"_s);
    ASSERT_NE(page, nullptr);
    TFmFedForm form(*page);
    form.PageCreate();
    form.Binding().SetupCalcLayer();
    const auto release = qScopeGuard([&form] { form.Binding().ReleaseCalcLayer(); });
    auto* addCasualty = form.findChild<QAbstractButton*>(u"bbAddso4684"_s);
    auto* addProperty = form.findChild<QAbstractButton*>(u"bbAddProperties"_s);
    ASSERT_TRUE(addCasualty && addProperty);
    addCasualty->click();
    addCasualty->click();
    form.findChild<TQoGrid*>(u"grso4684"_s)->setCurrentCell(0, 0);
    addProperty->click();
    addProperty->click();
    form.PageTurn(nullptr);
    form.resize(1400, 900);
    ShowActive(&form);
    const struct {
        const char* Grid;
        int LastEntry;
        const char16_t* Typed;
    } lists[] = {
        // Description .. Totally destroyed, then lines 25 to 27 figured.
        {"grProperties", 6, u"N"},
        // Casualty .. Income-producing, then the gain and loss figured.
        {"grso4684", 2, u"N"},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.Grid);
        auto* grid = form.findChild<TQoGrid*>(QString::fromLatin1(list.Grid));
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->rowCount(), 2);
        ASSERT_TRUE(grid->ColumnReadOnly(list.LastEntry + 1));
        const auto at = [grid] { return std::make_pair(grid->currentRow(), grid->currentColumn()); };
        grid->setFocus(Qt::OtherFocusReason);
        grid->setCurrentCell(0, list.LastEntry);
        EXPECT_TRUE(TypeThenTab(QString::fromUtf16(list.Typed)).isEmpty());
        EXPECT_EQ(at(), std::make_pair(1, 0)) << "typed in the last entry, Tab goes on to the next row";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(at(), std::make_pair(0, list.LastEntry)) << "Shift+Tab comes back to the last entry";
        PressKeyOnFocus(Qt::Key_Tab);
        EXPECT_EQ(at(), std::make_pair(1, 0)) << "not typed in, the same";
        grid->setCurrentCell(1, list.LastEntry);
        PressKeyOnFocus(Qt::Key_Tab);
        EXPECT_FALSE(grid->hasFocus() && grid->ColumnReadOnly(grid->currentColumn()))
            << "on the figured column " << grid->currentColumn();
    }
}
