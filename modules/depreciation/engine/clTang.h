#pragma once
// Tangible-property locations: which of the two tangible personal property
// programs (program 0 Florida, program 2 Georgia) the host's program set
// holds, the client's business locations read from those programs' location
// files, and the Florida return lines an asset can be put on. Assets keep the
// location's file id (or its number) in "TangLoc" and the line in "TangLine".
//
// The engine has no widgets: a combo box is filled from a TComboFill, which
// says whether the box is enabled and which items it holds.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ICalcElement;

inline constexpr int TangProgramFL = 0;
inline constexpr int TangProgramGA = 2;

// One business location of a tangible-property program, as its location file has it.
struct TTangHostLocation {
    QString Name;
    // The host's file id or location index, without the state code.
    QString FileID;
};

// What the locations ask of the host.
class ITangHost {
public:
    virtual ~ITangHost() = default;
    // The program is in the host's program set.
    virtual bool HasProgram(int program) = 0;
    // The client's locations in that program's location file, in order.
    virtual std::vector<TTangHostLocation> Locations(int program) = 0;
    // The client archive holds the client's data file of that program.
    virtual bool ClientDataFileInArchive(int program) = 0;
    // The preparer's home state setting ("FL", "GA", another state or empty).
    virtual QString StateSetting() = 0;
    // The host's application asks that "ceWhichTang" be left as it is.
    virtual bool KeepWhichTang() = 0;
};

struct TComboFill {
    bool Enabled = false;
    QStringList Items;
};

class TTangLoc {
public:
    // Empties the list and reads the client's locations of the programs
    // present; when "ceWhichTang" is empty, gives it the state the client uses.
    void ReadTangibleLocations(ITangHost& host, bool hasFL, bool hasGA, ICalcElement* ceWhichTang);
    void Clear() { FRows.clear(); }
    int Count() const { return int(FRows.size()); }

    // The names, one a line (carriage returns between them).
    QString GetLocationNames() const;
    // Rows whose file id starts with the state code.
    int GetNumLocs(QStringView state) const;
    // The name of the row whose file id is the text, else of the n-th row
    // for a whole number n from 1 to Count; else empty.
    QString GetName(const QString& indexOrFileID) const;
    // The file id at a 0-based position; empty past the end.
    QString GetFileID(int listIndex) const;
    // The file id of the named location when there is more than one; else empty.
    QString GetLocIndex(const QString& locName) const;
    // With more than one location the box is enabled and offers them: a box
    // that keeps item codes gets "\t0" then "name\tfile id" per location,
    // another an empty item then one name per location. Otherwise it is empty.
    TComboFill SetupComboBox(bool keepsItemCodes) const;

private:
    struct TRow {
        QString Name;
        QString FileID;
    };
    std::vector<TRow> FRows;
};

class TTangLine {
public:
    // "text\tcode" per Florida return line, in return order.
    static const QStringList& Lines();
    // Enabled, with a blank item and the Florida lines, only when the Florida program is present.
    static TComboFill SetupComboBox(bool floridaPresent);
};

class TTangProgram {
public:
    // Reads the host's program set once.
    explicit TTangProgram(ITangHost& host);

    TTangLoc& Loc() { return FLoc; }
    const TTangLoc& Loc() const { return FLoc; }
    const TTangLine& Line() const { return FLine; }
    bool HasProgram() const { return FHasFL || FHasGA; }
    bool IsFLInstalled() const { return FHasFL; }
    bool IsGAInstalled() const { return FHasGA; }

    // Empties the location list (a client is initialised or closed).
    void Initialize() { FLoc.Clear(); }
    void ReadTangibleLocations(ICalcElement* ceWhichTang);
    TComboFill SetupLineComboBox() const { return TTangLine::SetupComboBox(FHasFL); }

private:
    ITangHost& FHost;
    TTangLoc FLoc;
    TTangLine FLine;
    bool FHasFL = false;
    bool FHasGA = false;
};
