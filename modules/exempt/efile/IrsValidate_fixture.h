#pragma once
// Checks of a written 990-family return against the public IRS material of
// ../shared/irs-reference:
//
// - ValidateReturn2015: the whole return (header and every document) against
//   the 2015 schema package of its return type. The returns are written for
//   2020 to 2023, so the elements the IRS added after 2015 are taken out
//   first, each by name from a fixed list that says when it came; everything
//   else (names, order, types, the required elements) must pass as it is.
//   The package has no 990-N and no 8868 schemas: those say so in
//   Unavailable.
// - XPathProblems: every element the return writes under a form (its path
//   from the form's root) must be known to the IRS xpath table, and the
//   elements the table dates after 2015 must stand in the form's line order
//   among their neighbours. Elements the IRS added or renamed after 2019,
//   which the table cannot know, are left out of this check.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TIrsCheck {
    QStringList Errors;    // the schema's complaints after the later elements went
    QStringList Stripped;  // "IRS990/SubjToTaxRmnrtnExPrchtPymtInd (from 2018)": what went, once each
    QString Unavailable;   // why nothing was validated (no schema for the type, no package)
};

TIrsCheck ValidateReturn2015(const QByteArray& returnXml);

// The first `tag` document of the written return ("IRS990ScheduleA",
// "AffiliatedGroupSchedule") validated alone against its 2015 schema: `xsd`
// under the package's schema folder, "TEGE/Common/<tag>/<tag>.xsd" when
// empty. The elements named in `later`, which the IRS added after 2015, are
// taken out first with their content. Empty when all is well or when the
// package is not there; "no <tag>" when the return has no such document.
QStringList SectionSchemaErrors(const QByteArray& returnXml, const QString& tag, const QStringList& later = {},
                                const QString& xsd = {});

// The return with the elements the IRS renamed after its 2015 schemas put
// back under their 2015 names, so that the schema checks everything after
// them too; and the current names of those elements.
QByteArray With2015Names(QByteArray returnXml);
QStringList RenamedSince2015();

// Problems of the elements under the first element `formTag` ("IRS990",
// "IRS990EZ", "IRS990ScheduleO"): paths the xpath table does not know, and
// later elements out of line order. Empty when all is well.
QStringList XPathProblems(const QByteArray& returnXml, const QString& formTag);

// The text of the first element of that local name, "" when none.
QString FirstText(const QByteArray& xml, const QString& localName);
// The local names of the children of the first element `parent`, in order.
QStringList ChildNames(const QByteArray& xml, const QString& parent);
