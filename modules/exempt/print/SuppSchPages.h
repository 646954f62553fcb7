#pragma once
// The page frame the 990's statement sets share: the set's own page header
// and continued footer installed for its first page's statement area, and
// the statement area of the continuation pages.

#include "host/app/print/SuppSch.h"

#include <QStringList>

class QString;
class TQoformInfo;

// Installs the set's page routines for the statement area of lines
// firstLine..lastLine of the first page. The routines reach the set, which
// goes when its printing returns: they are taken down when this goes, also
// when printing fails.
class TSuppSchPages {
public:
    TSuppSchPages(TObjSuppSchs& set, int firstLine, int lastLine);
    ~TSuppSchPages();
    TSuppSchPages(const TSuppSchPages&) = delete;
    TSuppSchPages& operator=(const TSuppSchPages&) = delete;
};

// From a set's SetTopLine: a continuation page's statement area starts at
// topLine (and ends at lastLine, when given), since the first page's form
// header is deeper or the form's own lines share it.
void SetContinuationLines(bool firstPage, int topLine, int lastLine = -1);

// A schedule's statement page of its own: its description the prefix and
// the page number, printed over the schedule's supplemental-information
// page class, and linked where the schedule's first print page links.
void SetStatementPage(TQoformInfo* info, const QString& prefix, const QString& pageForm, const TQoformInfo* linkFrom);

// A statement set whose items print under fixed descriptions, one per item
// index (an empty one keeps the item's own).
class TDescribedSuppSchs : public TObjSuppSchs {
public:
    explicit TDescribedSuppSchs(QStringList descriptions)
        : TObjSuppSchs(int(descriptions.size()) - 1), FDescriptions(std::move(descriptions))
    {
    }
    void SetupScheduleDescription() override;

private:
    QStringList FDescriptions;
};
