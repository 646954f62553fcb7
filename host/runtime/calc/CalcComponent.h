#pragma once
// The calculation layer of a data module: the root of its tree, the name index
// behind calc paths, and the bracket and state a recalculation runs in. Layers
// are registered by their data module's name, so a calc path such as
// "DmNClc.soFuncExp.Total.#1" finds its element from anywhere.

#include "host/runtime/calc/CalcDef.h"

#include <QHash>

#include <atomic>

class TControlledDataModule;

class TCalcComponent final : public TCalcItem {
public:
    // Registers the layer under its name; a second live layer of one name is refused.
    TCalcComponent(QString moduleName, TControlledDataModule* module = nullptr);
    ~TCalcComponent() override;

    TControlledDataModule* Module() const { return FModule; }

    // Creates the declared items below the root and binds each declared member.
    void Build(const std::vector<TCalcDef>& items);

    // Any named item of the tree (not a column), without regard to case.
    TCalcItem* GetCalcObject(QStringView name) const;
    // An element by the part of a calc path after the module name:
    // "ceGenName", "soEmpComp.Title" (current row), "soFuncExp.Total.#1"
    // (fixed row), "soEmpComp.soSchJ.BaseOrg" (nested, through current rows),
    // "soEmpComp.soSchJ.#2.BaseOrg.#0". None when the path names nothing.
    ICalcElement* FindElement(QStringView subPath);
    ICalcElement* Element(QStringView subPath);  // raises ECalcError

    // Empties every element of the tree and of the records its files keep for
    // other modules; tables lose their rows. Nothing is marked modified.
    void ClearCalcElements();
    // Reads a data file into one of this tree's files. The file's records are
    // emptied first, so a record the file lacks reads empty. A missing file
    // raises EMissingFile; a corrupt, truncated or foreign one EBadDataFile,
    // naming the file, with every record of the file left empty.
    void LoadFile(TCalcFile* file, const QString& path);
    // Writes the file atomically: the previous file stays whole until the new
    // one is complete.
    void SaveFile(TCalcFile* file, const QString& path);

    // The client a data file was made for, kept in the file's header.
    const QString& ClientType() const { return FClientType; }
    void SetClientType(const QString& value) { FClientType = value; }
    const QString& ClientName() const { return FClientName; }
    void SetClientName(const QString& value) { FClientName = value; }

    // The layer's control state: 0 calculating, 1 switched off (loading,
    // rolling over). Calculations consult it; the engine only keeps it.
    int State() const { return FState; }
    void SetState(int state) { FState = state; }
    bool CalculationsOn() const { return FState == 0; }
    // The bracket around a whole recalculation; nests.
    void EnterCalculations() { ++FCalcDepth; }
    void ExitCalculations();
    bool InCalculations() const { return FCalcDepth > 0; }
    // Grows with every change of a value, so a page can tell whether it must refresh.
    quint64 Generation() const { return FGeneration; }
    void Touch() { ++FGeneration; }

    const std::vector<TRemoteHeader*>& RemoteHeaders() const { return FRemotes; }
    const std::vector<TRemoteHeaderBlock*>& RemoteBlocks() const { return FRemoteBlocks; }

private:
    friend class TRemoteHeader;
    friend class TRemoteHeaderBlock;
    friend void RegisterCalcLayer(TCalcComponent*);
    friend void UnregisterCalcLayer(TCalcComponent*);
    void BuildItem(TCalcItem* parent, const TCalcDef& def, TCalcHeader* header);
    void BuildColumns(TCalcItem* owner, TColumnList& list, const std::vector<TCalcDef>& defs);
    void Index(TCalcItem* item);
    ICalcElement* ResolveTablePath(TCalcSchedule* table, const QStringList& parts, QStringView subPath);
    // A layer that appears or goes away: remote records that name it are
    // attached to it, or keep its data until it comes back.
    void LayerArrived(TCalcComponent* other);
    void LayerLeaving(TCalcComponent* other);

    TControlledDataModule* FModule;
    QString FClientType;
    QString FClientName;
    int FState = 0;
    int FCalcDepth = 0;
    quint64 FGeneration = 0;
    QHash<QString, TCalcItem*> FIndex;
    QHash<QString, std::shared_ptr<ICalcElement>> FPathElements;
    std::vector<TRemoteHeader*> FRemotes;
    std::vector<TRemoteHeaderBlock*> FRemoteBlocks;
};

// Layers by data-module name, without regard to case.
TCalcComponent* FindCalcLayer(QStringView moduleName);
QList<TCalcComponent*> CalcLayers();
// An element by full calc path ("DmNClc.ceGenName"); none when unknown.
ICalcElement* FindCalcPath(QStringView path);
// The same, raising ECalcError that names the path.
ICalcElement* ResolveCalcPath(QStringView path);
