#pragma once
// The manufacturer's return (CONTINEN), the demo corporation that files
// Schedule M-3, listed and written as the module lists and writes it, with
// stand-ins for documents whose writers the return does not list yet.

#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/DmCCalc.h"

#include <QRegularExpression>
#include <QSet>

#include <initializer_list>
#include <utility>

class Xml1120M3Return final : public T1120xmlReturn {
public:
    // `attached`: "TAG" or "TAG|name", listed after the return's sections.
    explicit Xml1120M3Return(const QStringList& attached = {})
        : T1120xmlReturn(QStringLiteral("Return"), DmCClc), FAttached(attached)
    {
        SetReturnYear(2024);
    }
    // The sections alone: the return header has no writer here.
    void GenReturn() override { TxmlReturn::GenReturn(); }
    void GenFormList() override
    {
        T1120xmlReturn::GenFormList();
        Xml1120FormStandIns(*this, FAttached);
    }

private:
    QStringList FAttached;
};

class Xml1120M3Bed {
public:
    Xml1120FormBed Form{QStringLiteral("CONTINEN")};
    TDmCClc& C = *DmCClc;

    // The return computed again, as after each entry of the preparer.
    void Settle()
    {
        C.CalculateAllSchedules(nullptr);
        C.RecalcAll();
    }

    QByteArray Xml(const QStringList& attached = {})
    {
        Xml1120M3Return r(attached);
        return r.GenXmlBytes();
    }

    QStringList Leaves(const QString& tag, const QStringList& attached = {})
    {
        return Xml1120FormBed::LeavesOf(Xml(attached), tag);
    }

    // The tags of the sections the return keeps, in order, once each.
    QStringList Kept(const QStringList& attached = {})
    {
        Xml1120M3Return r(attached);
        r.RegenList();
        QStringList tags;
        r.ForEachSection([&tags](TxmForm* section) {
            if (!tags.contains(section->XmlTag()))
                tags << section->XmlTag();
        });
        return tags;
    }

    // "page control: message" of each problem the checks of the sections
    // of class T find.
    template <class T>
    QStringList Problems(const QStringList& attached = {})
    {
        Xml1120M3Return r(attached);
        r.RegenList();
        r.Errors().Clear();
        r.ForEachSection([](TxmForm* section) {
            if (dynamic_cast<T*>(section))
                section->CheckForErrors();
        });
        return Xml1120FormMessages(r);
    }

    // Appends a row to a list, its cells by column name.
    static void Row(TCalcSchedule* table, std::initializer_list<std::pair<const char16_t*, const char16_t*>> cells)
    {
        const int row = table->AddRow();
        for (const auto& [column, text] : cells)
            table->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(text));
    }
};

// The first `tag` element of the M-3 family against the IRS types, and the
// one attribute of the schedule besides references, a text of 20
// characters at most.
inline QStringList Xml1120M3TypeErrors(const QByteArray& xml, const QString& tag)
{
    static const QRegularExpression other(QStringLiteral(" methodOfAccountingOtherDesc=\"([^\"]*)\""));
    QStringList problems;
    for (auto it = other.globalMatch(QString::fromUtf8(xml)); it.hasNext();)
        if (const QString desc = it.next().captured(1); desc.size() > 20 || desc != desc.trimmed())
            problems << QStringLiteral("methodOfAccountingOtherDesc \"") + desc + QStringLiteral("\" is no text of 20");
    return problems + Xml1120FormTypeErrors(xml, tag);
}
