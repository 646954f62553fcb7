#pragma once
// Diagnostics of the asset register: what looks wrong or noteworthy,
// reported and never changed. TGeneralDiagnostics holds the messages about
// the whole register (the mid-quarter 40 percent test that the register's
// run makes, the calculation options in force, overrides on Form 4562);
// TAssetDiagnostics checks one asset in every kept book and writes a row per
// finding into the data module's diagnostics table, or, for the asset dialog
// and grid, into a plain list of lines. TZazDiagnostics hands both to the
// register's run.

#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZazTotals.h"

#include <QString>
#include <QStringList>

class IZaz4562Figures;
class IZaz4562Link;
class TCalcSchedule;
class TTangLoc;
class TZazContext;

class TGeneralDiagnostics {
public:
    explicit TGeneralDiagnostics(TZazContext& ctx) : FCtx(ctx) {}

    // Every message is followed by an empty line.
    QStringList& slDiags() { return Fsl; }
    const QStringList& slDiags() const { return Fsl; }
    int Count() const { return int(Fsl.size()); }
    void Add(const QString& message);

    // true: drops the lines that begin with "Form 4562"; false: keeps only those.
    void LoadAndClear4562Diags(bool removeForm4562);
    // The preparer's overrides on Form 4562 Part I ("Dm4562.ceBrdgOvr..."),
    // and lives that cannot be e-filed, against the module's own figures.
    void Generate4562Diags(IZaz4562Figures& figures, IZaz4562Link* activities);

private:
    TZazContext& FCtx;
    QStringList Fsl;
};

class TAssetDiagnostics {
public:
    // Findings go to the table (the data module's "soAssetDiag").
    TAssetDiagnostics(TZazContext& ctx, TCalcSchedule* table) : FCtx(ctx), FSchObj(table) {}

    // What the activity checks ask; none: the return is the only activity.
    IZaz4562Link* Activities = nullptr;
    // The client's tangible-property locations; none: no location is checked.
    const TTangLoc* Locations = nullptr;

    TCalcSchedule* SchObj() const { return FSchObj; }
    // Rows of the table, or lines of the list while the table is detached.
    int Count() const;
    // Empties the table.
    void Clear();
    // Checks the context's current asset, loaded from asset ai of group gi,
    // in the regular book and every other kept book; the asset's book is
    // put back afterwards.
    void GenerateDiagnostics(int gi, int ai);
    // The findings for one stored asset, or for a grid row in the screen
    // book, as lines (cleared when there are none); the table is untouched.
    void GetCurrent(int gi, int ai, QStringList& lines);
    void GetCurrent(int gridRow, QStringList& lines);
    void SetDateTypes();
    // Orders the table by group, description and book.
    void Sort();
    void Add(const QString& message);
    // The messages computing noted of that asset.
    void AddCalcMessages(int gi, int ai);
    // Computes the loaded asset in every kept book without writing it back,
    // so its messages are those of its present entries.
    void ComputeInMemory();

    // The book's name in messages ("regular tax", "AMT", "internal books" ...).
    static QString GetBookColumn(TBookIndex book);

private:
    void CheckAsset(const QString& tangLoc, bool allBooks);
    void GeneralChecks(const QString& tangLoc);
    void BookChecks();
    void MethodAndLifeChecks();
    void MethodChecks();
    void AmortizationChecks();
    void NonAmortizationChecks();
    void LifeChecks();

    TZazContext& FCtx;
    TCalcSchedule* FSchObj;
    bool FDetached = false;
    TDateTypes FDateTypes;
    bool FSkipDate = false;
    bool FMethodDiagnostic = false;
    int FGroupIndex = 0;
    QString FBookColumn;
    QStringList FslAsset;
};

// Both collectors, as the register's run feeds them. The Form 4562 messages
// need the federal figures (and, for the lives, the activities the asset
// checks use); without the figures none are made.
class TZazDiagnostics final : public IZazDiagnostics {
public:
    TZazDiagnostics(TZazContext& ctx, TCalcSchedule* table) : GenDiag(ctx), AssetDiag(ctx, table) {}

    TGeneralDiagnostics GenDiag;
    TAssetDiagnostics AssetDiag;
    IZaz4562Figures* Figures = nullptr;

    void LoadAndClear4562Diags(bool remove4562) override { GenDiag.LoadAndClear4562Diags(remove4562); }
    void Add(const QString& message) override { GenDiag.Add(message); }
    void Generate4562Diags() override;
    void ClearAssetDiags() override { AssetDiag.Clear(); }
    void GenerateDiagnostics(int gi, int ai) override { AssetDiag.GenerateDiagnostics(gi, ai); }
    void SortAssetDiags() override { AssetDiag.Sort(); }
};
