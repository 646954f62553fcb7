#pragma once
// The federal Form 4562's activities and the accessor over their bridge.
//
// A client files one Form 4562 per activity that carries its own: the return
// itself and each Schedule C, E, F, Form 2106, Form 4835 or Schedule A
// activity. The Form 4562 module keeps one bridge table per activity, one row
// (an entry) per form of that activity; the accessor addresses the fields and
// lists of one current entry. Also the Section 179 dollar limits by tax year.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>

class ICalcElement;
class TCalcSchedule;
class Tdm4562;

// Held in one byte. 7 (actNone) is no activity: it has no bridge table.
enum T4562Activity : quint8 { actReturn, actSchC, actSchE, actSchF, act2106, act4835, actSchA, actNone };
// The activities that have a bridge table, 0 to 6.
inline constexpr int BridgeActivityCount = 7;

// A set of activities 0 to 7, bit n for activity n.
class T4562Activities {
public:
    constexpr T4562Activities() = default;
    constexpr T4562Activities(std::initializer_list<int> activities)
    {
        for (int a : activities)
            Include(a);
    }
    constexpr bool Contains(int a) const { return a >= 0 && a <= actNone && (FBits & (1u << unsigned(a))) != 0; }
    constexpr void Include(int a)
    {
        if (a >= 0 && a <= actNone)
            FBits = quint8(FBits | (1u << unsigned(a)));
    }
    constexpr void Clear() { FBits = 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr quint8 Bits() const { return FBits; }
    friend constexpr bool operator==(T4562Activities, T4562Activities) = default;

private:
    quint8 FBits = 0;
};

// The Section 179 dollar limit of a tax year (Form 4562 line 1). Years
// before the table answer its first year, years after it its last year.
qint64 GetSec179MaxValue(int taxYear);
// The cost of Section 179 property placed in service above which the dollar
// limit is reduced dollar for dollar (line 3), by tax year like the limit.
qint64 Get4562Threshhold(int taxYear);
// Line 5: the dollar limit less the cost above the threshold, never below 0.
qint64 Sec179DollarLimitation(qint64 maxDollarLimit, qint64 costOfSec179Property, qint64 threshold);

// Columns of a bridge entry's nested lists, by name.
namespace Bridge4562 {
inline constexpr char16_t soSec179[] = u"soSec179";          // Section 179 property
inline constexpr char16_t soListed179[] = u"soListed179";    // listed property used more than 50 %
inline constexpr char16_t soListed[] = u"soListed";          // listed property used 50 % or less
inline constexpr char16_t soAutoUse[] = u"soAutoUse";        // vehicle use
inline constexpr char16_t soAmort[] = u"soAmort";            // amortization
inline constexpr char16_t soBonusElect[] = u"soBonusElect";  // elections out of the special allowance
}  // namespace Bridge4562

class TBridgeAccess {
public:
    // Over the seven activity bridge tables of the module, in activity order.
    explicit TBridgeAccess(Tdm4562& dm);
    virtual ~TBridgeAccess();
    TBridgeAccess(const TBridgeAccess&) = delete;
    TBridgeAccess& operator=(const TBridgeAccess&) = delete;

    Tdm4562& Dm4562() const { return FDm; }

    // The activities the client's return type allows.
    T4562Activities GetClientActivities() const;
    // The bridge table of an activity; none for 7 or an unknown activity.
    TCalcSchedule* GetBridgeSch(int activity) const;
    // The activity's schedule name as the preparer sees it ("Sch C", "8825", "1120S").
    QString GetScheduleName(int activity) const;

    // The current entry: an activity and the row of its bridge table.
    void SetCurrAct(int activity);
    void SetCurrIndex4562(int index);
    int CurrAct() const { return FCurrAct; }
    int CurrIndex4562() const { return FCurrIndex; }
    // A field of the current entry; raises when the entry does not exist.
    ICalcElement* GetField(QStringView name) const;
    // Lists of the current entry.
    TCalcSchedule* GetsoSec179() const { return CurrentList(Bridge4562::soSec179); }
    TCalcSchedule* GetsoListed179() const { return CurrentList(Bridge4562::soListed179); }
    TCalcSchedule* GetsoListed() const { return CurrentList(Bridge4562::soListed); }
    TCalcSchedule* GetsoAutoUse() const { return CurrentList(Bridge4562::soAutoUse); }
    TCalcSchedule* GetsoAmort() const { return CurrentList(Bridge4562::soAmort); }

private:
    TCalcSchedule* CurrentList(QStringView name) const;
    Tdm4562& FDm;
    int FCurrAct = actReturn;
    int FCurrIndex = 0;
};
